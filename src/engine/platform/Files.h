#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

/// No file that the game writes is larger, and a folder's files are read only up to this size.
constexpr uint64_t kLargestFileBytes = 32 << 20;

/// The whole file; nothing when it cannot be read, is not a plain file (a pipe, a device or a folder, which are never
/// waited on), or holds more than `mostBytes`, which is then not read at all. With `followLink` false, a link is not
/// read either.
std::optional<Bytes> ReadFile(const std::string& path, uint64_t mostBytes = UINT64_MAX, bool followLink = true);

/// The size of a plain file, or of the one that a link leads to; nothing for a folder or no file.
std::optional<uint64_t> FileSize(const std::string& path);

/// Replaces the file so that a crash or power cut at any moment leaves the old or the new one whole. On failure the
/// reason is logged, left in errno, and the old file stays. The new bytes go first to a file of their own, made for
/// this write.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Adds the bytes at the end of the file, which is made if need be; a link there is not followed. Answers the new
/// size, or nothing with the reason logged.
std::optional<uint64_t> AppendToFile(const std::string& path, std::string_view bytes);

/// Renames the file, which needs no room on the disk; fails rather than replace a file at `to`.
bool MoveFileAside(const std::string& from, const std::string& to);

/// Removes what writes of that file left behind when the program was killed in the middle of them.
void RemoveUnfinishedWrites(const std::string& path);

/// Whether a relative path stays inside the folder it is joined to.
bool StaysInside(std::string_view path);

/// The folder that holds the running program.
std::string ProgramFolder();

/// "Goblin" for "Character/Goblin.prefab".
std::string_view BareName(std::string_view path);

/// A folder whose files are named by relative paths, with or without a leading '/'. No path leads out of it.
class Folder {
public:
    explicit Folder(std::string root) : m_root(std::move(root)) {}
    /// One held to the folder now at that path, as the game's data folder is to the one that it locked: once that is
    /// deleted, renamed or replaced by another of its name, nothing more is written, moved or removed there, and no
    /// write makes it again. Without a folder there, a plain one.
    static Folder HeldTo(std::string root);

    const std::string& Root() const { return m_root; }
    /// Whether a plain file is there, or a link to one.
    bool Exists(std::string_view path) const;
    /// Whether anything is there under that name: a file of any kind, a folder, or a link, even one to nothing.
    bool Holds(std::string_view path) const;
    /// Only a plain file is read, never through a link, since the folder's files are written in place of links.
    std::optional<Bytes> Read(std::string_view path, uint64_t mostBytes = kLargestFileBytes) const;
    std::optional<uint64_t> Size(std::string_view path) const;
    /// Atomic and durable. Missing folders on the way are made. On failure errno says why.
    bool Write(std::string_view path, std::string_view bytes) const;
    std::optional<uint64_t> Append(std::string_view path, std::string_view bytes) const;
    bool MoveAside(std::string_view from, std::string_view to) const;
    void RemoveUnfinishedWrites(std::string_view path) const;
    /// The same for every file in the folder itself, for one who writes there alone, as the game does in its locked
    /// data folder.
    void RemoveAllUnfinishedWrites() const;
    bool Remove(std::string_view path) const;
    /// The paths of all files under a subfolder, at any depth, sorted.
    std::vector<std::string> List(std::string_view subfolder = {}) const;
    /// The path for other libraries to open; nothing when it would lead outside.
    std::optional<std::string> Locate(std::string_view path) const;
    /// A folder inside this one, made when first written, and held to the same folder as this one is.
    Folder Subfolder(std::string_view name) const;
    /// Whether the folder that this one was held to still stands at its path; true for one that was held to none.
    bool IsStillThere() const;

private:
    /// The folder as it was found, kept open so that its number is not given to another while this one lives.
    struct Identity {
        Identity(std::string path, int descriptor);
        ~Identity();
        Identity(const Identity&) = delete;
        Identity& operator=(const Identity&) = delete;

        std::string path;
        int descriptor;
    };
    Folder(std::string root, std::shared_ptr<const Identity> held) : m_root(std::move(root)), m_held(std::move(held)) {}
    /// Logs why nothing may be written there, unless all is well.
    bool MayWrite(std::string_view path) const;

    std::string m_root;
    std::shared_ptr<const Identity> m_held;
};

/// A new empty folder that is removed with everything in it.
class TemporaryFolder : public Folder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};

/// Keeps a second copy of the program out of a data folder, for as long as it lives.
class FolderLock {
public:
    /// Makes the folder if need be. Throws one clear line when it cannot be written or is in use.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace engine
