// The half of `rtDataMethod` that reads table files.

#include "data/tables/fileData.h"
#include "data/tables/rtDataMethod.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/Cipher.h"
#include "engine/scene/World.h"

using rtDataEnum::Error;
using rtDataEnum::TABLE;

namespace {

// Fixes the mode for every coder call here, as these functions only read.
constexpr ENCODEDECODE kRead = ENCODEDECODE::Decode;

template <class... Args>
[[noreturn]] void Refuse(std::string_view pattern, const Args&... arguments) {
    throw engine::DataError(engine::Format(pattern, arguments...));
}

// Makes a default structure and lets it overwrite itself from the coder. A short file raises no
// exception at this point, since the coder gives zeros and sets its flag.
template <class Structure>
Structure Read(rtDataEncodeDecode& coder) {
    Structure structure;
    structure.EncodeDecode(kRead, coder);
    return structure;
}

// A length cut off by the end of the file comes back as 0 and passes this check. `DecryptData`
// notices it later through the error flag.
size_t ReadLength(rtDataDecoder& file) {
    int32_t length = 0;
    file.ReadInt(length);
    if (length < 0) Refuse("table file announces the length {0}", length);
    return static_cast<size_t>(length);
}

/// The number of elements in the section.
int ReadSectionHead(rtDataEncodeDecode& coder, BODYTYPE expected, std::string_view complaint) {
    const auto head = Read<fileDataBody>(coder);
    if (head.m_eData != expected || head.m_nCount < 0) Refuse(complaint);
    return head.m_nCount;
}

// The allocation message is the default and covers any error that has no text of its own, such as
// a negative index.
[[noreturn]] void RefuseRecord(Error error, const fileDataProto& head) {
    std::string_view pattern = "data alloc failed : table({0}), index({1})";
    if (error == Error::DuplicatedIndex) pattern = "인덱스가 이미 존재합니다.: table({0}), index({1})";
    if (error == Error::TableNotFound) pattern = "Table Not Found: table({0}), index({1})";
    Refuse(pattern, head.m_eTable, head.m_nIndex);
}

}  // namespace

// The cipher is stored in two parts around the key and the vector. With a first size of 16 and a
// total of 48, 16 bytes stand before the key and 32 after the vector. The result is empty for a
// foreign signature or a failed decryption; a malformed layout throws instead.
std::optional<engine::Bytes> rtDataMethod::DecryptData(std::string_view bytes) {
    rtDataDecoder file;
    file.SetData(bytes);
    if (file.Read(m_strSignature.size()) != m_strSignature) return std::nullopt;

    const size_t firstSize = ReadLength(file);
    const size_t totalSize = ReadLength(file);
    // Both sizes are unsigned, so without this check the subtraction for the second part could
    // wrap to a huge number.
    if (firstSize > totalSize) Refuse("table file announces {0} of {1} cipher bytes", firstSize, totalSize);
    engine::Bytes cipher(file.Read(firstSize));
    // The key and the vector are views into `bytes`, while the cipher is a copy because its two
    // parts must be joined.
    const std::string_view key = file.Read(ReadLength(file));
    const std::string_view vector = file.Read(ReadLength(file));
    cipher += file.Read(totalSize - firstSize);
    // The flag stays set once a read has failed, so one check covers all the reads above.
    if (file.m_bIsError) Refuse("table file is shorter than it announces");
    // Nothing to decrypt, or nothing to decrypt with, is told apart from a cipher that fails.
    if (cipher.empty()) Refuse("Src Data");
    if (key.empty()) Refuse("Key");
    if (vector.empty()) Refuse("Iv");

    auto plain = engine::DecryptAesCbc(cipher, key, vector);
    if (!plain) engine::LogWarning("Decrypt Error : {0}", "wrong key, vector or padding");
    return plain;
}

// False means that `DecryptData` gave nothing; other bad content throws. Once the main file is
// loaded, another call for it returns true without looking at the bytes, whereas language files
// can still be added.
bool rtDataMethod::LoadFromBinary(std::string_view bytes, bool isLanguage) {
    if (m_isLoaded && !isLanguage) return true;
    const auto note = [this](std::string_view step) {
        const std::string now = engine::TheWorld().GetClock().LocalNow().ToText("yyyy-MM-dd HH:mm:ss");
        m_listStrLog.push_back(engine::Format("TemplateLoad - {0}, {1} ", now, step));
    };

    note("Begin");
    const auto plain = DecryptData(bytes);
    if (!plain) return false;
    note("Decrypt End");

    rtDataEncodeDecode coder;
    // The coder only views `plain`, which therefore has to live until the footer is read.
    coder.SetDecodeBuffer(*plain);
    // Fields carry no names or types in the file, so the version must match before any record is
    // interpreted.
    Read<fileDataHeader>(coder).CheckVersion();
    note("Header End");

    // The file is read into a store of its own, so that a failure leaves nothing behind.
    rtDataMethod loaded;
    // Takes over allocators that were added to this store after its construction.
    loaded.m_dicAlloc = m_dicAlloc;
    loaded.ReadRecords(coder, *this);
    note("Body End");
    const int links = ReadSectionHead(coder, Link, "link not exist!!");
    note(engine::Format(" Link({0}) Header End", links));
    loaded.ReadLinks(coder, links);
    if (coder.HasError()) Refuse("table file ends before its last link");
    note("Link End");
    Read<fileDataFooter>(coder);

    // Runs before `Adopt`, so a duplicated key throws while this store is still unchanged.
    if (!isLanguage) loaded.PreProcessData();
    Adopt(loaded, isLanguage);
    note("PreProcessData End");
    return true;
}

void rtDataMethod::ReadRecords(rtDataEncodeDecode& coder, const rtDataMethod& destination) {
    for (int left = ReadSectionHead(coder, Body, "body not exist!!"); left > 0; --left) {
        const auto head = Read<fileDataProto>(coder);
        // `Alloc` sees only the records of this file, so the store that will adopt them is asked
        // separately.
        if (destination.IsTaken(head.m_eTable, head.m_nIndex)) RefuseRecord(Error::DuplicatedIndex, head);
        Error error{};
        // The record must exist before its fields are read, because its class decides which fields
        // follow.
        rtData* record = Alloc(head.m_eTable, head.m_nIndex, error);
        if (!record) RefuseRecord(error, head);
        record->EncodeDecode(kRead, coder);
    }
}

// Links come after all records, so a target may stand anywhere in the file. Both ends are looked
// up in this store, which holds the records of this file alone.
void rtDataMethod::ReadLinks(rtDataEncodeDecode& coder, int count) {
    for (int i = 0; i < count; ++i) {
        const auto link = Read<fileDataLinkShip>(coder);
        rtData* owner = Find(static_cast<int32_t>(link.m_eTable), link.m_nIndex);
        if (!owner) Refuse("link ship not exist !! : table({0}), index({1})", link.m_eTable, link.m_nIndex);
        for (int t = 0; t < link.m_sCount; ++t) {
            // Each target is read even if the owner does not take it, which keeps the coder
            // aligned with the next link.
            const auto target = Read<fileDataLinkAnchor>(coder);
            owner->AppendLinkData(link.m_strLinkname, GetData(target.m_eTable, target.m_nIndex));
        }
    }
}

void rtDataMethod::Adopt(rtDataMethod& loaded, bool isLanguage) {
    // Walks the tables rather than `m_dicProto`, where a record of a group is held under two keys.
    // Sharing the pointers keeps links between records valid after `loaded` is gone.
    for (const auto& [table, records] : loaded.m_dicTable)
        for (const auto& [index, record] : records)
            Enter(loaded.m_dicProto.at(Macro::MakeLong(static_cast<int32_t>(table), index)));
    // A language file leaves the derived maps alone and does not count as the main file, which can
    // still be loaded after it.
    if (isLanguage) return;
    m_dicKeyValueStore = std::move(loaded.m_dicKeyValueStore);
    m_dicStringFilter = std::move(loaded.m_dicStringFilter);
    m_isLoaded = true;
}
