#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

/// The whole file; nothing when it cannot be read.
std::optional<Bytes> ReadFile(const std::string& path);

/// Replaces the file so that a crash or power cut at any moment leaves the old or the new one whole. On failure the
/// reason is logged and the old file stays.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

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

    const std::string& Root() const { return m_root; }
    bool Exists(std::string_view path) const;
    std::optional<Bytes> Read(std::string_view path) const;
    /// Atomic and durable. Missing folders on the way are made.
    bool Write(std::string_view path, std::string_view bytes) const;
    bool Remove(std::string_view path) const;
    /// The paths of all files under a subfolder, at any depth, sorted.
    std::vector<std::string> List(std::string_view subfolder = {}) const;
    /// The path for other libraries to open; nothing when it would lead outside.
    std::optional<std::string> Locate(std::string_view path) const;

private:
    std::string m_root;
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
