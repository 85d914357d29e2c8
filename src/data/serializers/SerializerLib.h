#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/platform/Files.h"

class Serializer;
class SerializerJson;

/// Records as bytes and as files. Nothing here throws: a failure is logged, and gives false or nothing.
///
/// After a failed load the record may be half read, so load into one that can be set up anew or thrown away.
namespace SerializerLib {

/// No save the game writes is larger; a file that is, is not read.
constexpr uint64_t kLargestRecordBytes = engine::kLargestFileBytes;

/// What became of a record file that was to be loaded.
struct FileLoad {
    enum class Outcome {
        Missing,
        Loaded,
        /// It could not be understood, and now lies at `keptAs`.
        SetAside,
        /// It could not be understood, nor moved: it stays where it was, and nothing may be written over it.
        Stuck,
    };
    Outcome outcome = Outcome::Missing;
    std::string keptAs;
    /// Of a file that was loaded: its MD5 in hexadecimal, by which the log tells which save a start found.
    std::string digest;
};

/// The bytes of a built-in resource, by its path without ".bytes".
std::optional<engine::Bytes> Load(std::string_view resourceName);
std::optional<engine::Bytes> LoadPath(const engine::Folder& folder, std::string_view path);

bool LoadToBinary(std::string_view bytes, Serializer& record, bool decrypt = true);
bool LoadToBinary(const engine::Folder& folder, std::string_view path, Serializer& record, bool decrypt = true);
/// Needs no world. The header's date is empty unless given, so that the same record gives the same bytes.
std::optional<engine::Bytes> GetBinaryData(Serializer& record, bool encrypt = true, std::string_view date = {});
/// All saving is atomic: after a failure the old file is still whole.
bool SaveToBinary(const engine::Folder& folder, std::string_view path, Serializer& record, bool encrypt = true);
bool SaveToBinary(const engine::Folder& folder, std::string_view path, std::string_view bytes, bool encrypt = true);

bool LoadToBinaryJson(std::string_view bytes, SerializerJson& record, bool decrypt = true);
/// A file that cannot be understood, is larger than any record, or is no plain file (a folder, a pipe, a link) is
/// renamed to "<path>.unreadable-<digest>", where no later save overwrites it. Renaming needs no room on the disk; a
/// file that cannot be renamed stays as it is.
FileLoad LoadRecordFile(const engine::Folder& folder, std::string_view path, SerializerJson& record,
                        bool decrypt = true);
/// Sets aside a file found unreadable, as `LoadRecordFile` does: `bytes` as they were read, or none when it could not
/// be read, and then it is known by its `size`, or as no plain file.
FileLoad SetAside(const engine::Folder& folder, std::string_view path, const std::optional<engine::Bytes>& bytes,
                  std::optional<uint64_t> size);
bool LoadToBinaryJson(const engine::Folder& folder, std::string_view path, SerializerJson& record, bool decrypt = true);
engine::Bytes GetBinaryDataJson(SerializerJson& record, bool encrypt = true);
bool SaveToBinaryJson(const engine::Folder& folder, std::string_view path, SerializerJson& record, bool encrypt = true);

/// The file cipher, keyed by the build's pass phrase.
engine::Bytes EncryptByte(std::string_view bytes);
std::optional<engine::Bytes> DecryptByte(std::string_view bytes);

}  // namespace SerializerLib
