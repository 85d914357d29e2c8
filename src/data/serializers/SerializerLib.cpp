/*
 * Moves records between memory, bytes and files, in two formats: binary fields behind a
 * `fileDataHeader`, and indented JSON without a header. Saving encodes, encrypts if asked, then
 * writes; loading reads and goes through `Decode`, which decrypts and turns a `DataError` into a
 * logged false. The flag for encryption must be the same both ways, as the bytes are not examined
 * for it. A JSON file that fails to load is moved aside before the load returns, so that a later
 * save can use its path.
 */
#include "data/serializers/SerializerLib.h"

#include "BuildSettings.h"
#include "data/serializers/Security.h"
#include "data/serializers/Serializer.h"
#include "data/serializers/SerializerJson.h"
#include "data/tables/fileData.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

using engine::Bytes;
using engine::Folder;
namespace Security = SecurityTool::Security;

namespace SerializerLib {
namespace {

/// How many things of one kind or size are kept beside a file before another of them stays where it lies.
constexpr int kMostKeptOfAKind = 100;

// MD5 gives 16 bytes, the two 8-byte keys that two-key Triple-DES takes. Another pass phrase makes
// another key, and files written under the old one no longer decrypt to their records.
Bytes FileKey() { return Security::MakeMD5Hash(BuildSettings::kFilePassPhrase); }

std::optional<Bytes> WarnIfMissing(std::optional<Bytes> bytes, std::string_view name) {
    if (!bytes) engine::LogWarning("File is null - Path :{0}", name);
    return bytes;
}

/// Hands the plain bytes to the decoder, and turns whatever is wrong with them into false.
template <class Decoder>
bool Decode(std::string_view bytes, bool decrypt, const Decoder& decode) try {
    if (!decrypt) return decode(bytes);
    const std::optional<Bytes> plain = DecryptByte(bytes);
    // Thrown so that it meets the same handler as the decoder's own errors and is logged there.
    // The decoder gets a view of `plain`, which lives only until this function returns, so it must
    // copy what it keeps.
    if (!plain) throw engine::DataError("The record cannot be decrypted.");
    return decode(*plain);
} catch (const engine::DataError& error) {
    engine::LogError(error.what());
    return false;
}

}  // namespace

std::optional<Bytes> Load(std::string_view resourceName) {
    const std::string file = std::string(resourceName).append(engine::RawFile::kExtension);
    return WarnIfMissing(engine::TheWorld().GetResources().Read(file), resourceName);
}

std::optional<Bytes> LoadPath(const Folder& folder, std::string_view path) {
    return WarnIfMissing(folder.Read(path), path);
}

bool LoadToBinary(std::string_view bytes, Serializer& record, bool decrypt) {
    return Decode(bytes, decrypt, [&record](std::string_view plain) {
        rtDataEncodeDecode coder;
        coder.SetDecodeBuffer(plain);
        fileDataHeader header;
        // Header and fields share one buffer, and decoding the header brings the coder to the
        // first field. A failure in either ends at the throw below.
        if (header.EncodeDecode(ENCODEDECODE::Decode, coder)) {
            header.CheckVersion();
            if (record.EncodeDecode(ENCODEDECODE::Decode, coder) && !coder.HasError()) return true;
        }
        throw engine::DataError("The record is cut off or damaged.");
    });
}

bool LoadToBinary(const Folder& folder, std::string_view path, Serializer& record, bool decrypt) {
    const std::optional<Bytes> bytes = LoadPath(folder, path);
    return bytes && LoadToBinary(*bytes, record, decrypt);
}

std::optional<Bytes> GetBinaryData(Serializer& record, bool encrypt, std::string_view date) {
    rtDataEncodeDecode coder;
    fileDataHeader header;
    header.m_strDate = date;
    // The header goes in first, as `LoadToBinary` expects it.
    header.EncodeDecode(ENCODEDECODE::Encode, coder);
    if (!record.EncodeDecode(ENCODEDECODE::Encode, coder) || coder.HasError()) {
        engine::LogError("The record holds a text or list that is too long to be written.");
        return std::nullopt;
    }
    return encrypt ? EncryptByte(coder.GetEncodeInfo()) : coder.GetEncodeInfo();
}

bool SaveToBinary(const Folder& folder, std::string_view path, Serializer& record, bool encrypt) {
    // The time goes into the header, so two saves of an unchanged record at different seconds
    // differ in their bytes.
    const std::string now = engine::TheWorld().GetClock().LocalNow().ToText("yyyy-MM-dd HH:mm:ss");
    const std::optional<Bytes> bytes = GetBinaryData(record, encrypt, now);
    return bytes && folder.Write(path, *bytes);
}

// Adds no header. Bytes that `GetBinaryData` has already encrypted need `encrypt` false here, or
// they are encrypted twice.
bool SaveToBinary(const Folder& folder, std::string_view path, std::string_view bytes, bool encrypt) {
    return encrypt ? folder.Write(path, EncryptByte(bytes)) : folder.Write(path, bytes);
}

bool LoadToBinaryJson(std::string_view bytes, SerializerJson& record, bool decrypt) {
    return Decode(bytes, decrypt, [&record](std::string_view text) { return record.StartJsonDecode(text); });
}

FileLoad LoadRecordFile(const Folder& folder, std::string_view path, SerializerJson& record, bool decrypt) {
    using Outcome = FileLoad::Outcome;
    const std::optional<uint64_t> size = folder.Size(path);
    if (!folder.Holds(path)) WarnIfMissing(std::nullopt, path);
    // An empty file counts as missing: it is not set aside, and the next save may replace it. An
    // absent size does not equal 0, so something that is there but has no size goes on to
    // `SetAside`.
    if (!folder.Holds(path) || size == 0) return {};
    const std::optional<Bytes> bytes = folder.Read(path, kLargestRecordBytes);
    // The digest is taken of the bytes as they lie on the disk, before decryption.
    if (bytes && LoadToBinaryJson(*bytes, record, decrypt))
        return {.outcome = Outcome::Loaded, .digest = engine::ToHex(engine::Md5(*bytes))};
    return SetAside(folder, path, bytes, size);
}

FileLoad SetAside(const Folder& folder, std::string_view path, const std::optional<Bytes>& bytes,
                  std::optional<uint64_t> size) {
    using Outcome = FileLoad::Outcome;
    // A file too large to be read is known by its size alone, and what is no plain file by that.
    const Bytes digest = engine::Md5(bytes  ? *bytes
                                     : size ? engine::Format("{0} bytes", *size)
                                            : std::string("not a plain file"));
    std::string copy = engine::Format("{0}.unreadable-{1}", path, engine::ToHex(digest).substr(0, 8));
    // Equal contents give an equal name, so a file already kept needs no second copy and the
    // original is just removed. The test of `bytes` matters: two absent values compare equal, and
    // an unread file would be deleted although no copy exists.
    const bool keptAlready = bytes && folder.Read(copy, kLargestRecordBytes) == bytes;
    // What is named by its kind or size alone may find one of its kind kept there from an earlier start: it is kept
    // beside that one, rather than left where it lies with nothing saved over it again.
    for (int n = 2; !bytes && folder.Holds(copy) && n <= kMostKeptOfAKind; ++n)
        copy = engine::Format("{0}.unreadable-{1}-{2}", path, engine::ToHex(digest).substr(0, 8), n);
    // Without bytes, the names tried are the bare one, then those ending in -2 up to -100. Whether
    // the last is free is left to `MoveAside`, as it is for a file known by its contents.
    if (keptAlready ? folder.Remove(path) : folder.MoveAside(path, copy)) {
        engine::LogWarning("{0} cannot be read. It is kept as {1}.", path, copy);
        return {.outcome = Outcome::SetAside, .keptAs = std::move(copy)};
    }
    engine::LogError("{0} cannot be read, nor set aside. It stays as it is, and the game is not saved over it.", path);
    // The save functions here do not know of this outcome; the caller has to hold back its own
    // saves to the path.
    return {.outcome = Outcome::Stuck};
}

bool LoadToBinaryJson(const Folder& folder, std::string_view path, SerializerJson& record, bool decrypt) {
    // Missing, set aside and stuck all become false. A caller that will save to the same path
    // needs `LoadRecordFile` to tell them apart.
    return LoadRecordFile(folder, path, record, decrypt).outcome == FileLoad::Outcome::Loaded;
}

Bytes GetBinaryDataJson(SerializerJson& record, bool encrypt) {
    // `GetJsonString` prints the object last encoded or decoded, so the record has to be encoded
    // anew first.
    record.StartJsonEncode();
    return encrypt ? EncryptByte(record.GetJsonString()) : record.GetJsonString();
}

bool SaveToBinaryJson(const Folder& folder, std::string_view path, SerializerJson& record, bool encrypt) {
    const Bytes bytes = GetBinaryDataJson(record, encrypt);
    // Measured after encryption, since `LoadRecordFile` applies the same limit to the file's
    // bytes. A record of exactly the limit is still written.
    if (bytes.size() > kLargestRecordBytes) {
        engine::LogError("{0} would hold {1} bytes, more than a record may; it is not written.", path, bytes.size());
        return false;
    }
    return folder.Write(path, bytes);
}

// Encrypting takes the result for granted, because the key has the right size by its making;
// decrypting passes an empty result on, because the bytes may be anything.
Bytes EncryptByte(std::string_view bytes) { return Security::Encrypt3DEString(bytes, FileKey()).value(); }
std::optional<Bytes> DecryptByte(std::string_view bytes) { return Security::Decrypt3DEString(bytes, FileKey()); }

}  // namespace SerializerLib
