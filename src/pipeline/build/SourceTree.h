#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/platform/Files.h"

namespace pipeline {

/// The source files of a build, read and parsed once for all its jobs. Safe to use from several threads.
class SourceTree {
public:
    /// The first folder that has a file gives it. Empty names are skipped.
    explicit SourceTree(const std::vector<std::string>& folders);

    /// The sorted paths under a folder that end so. An ending that begins with '/' is a whole file name.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;
    bool IsInFirstFolder(const std::string& path) const { return m_folderOfFile.at(path) == 0; }

    /// These two throw when there is no such file.
    engine::Bytes Read(const std::string& path) const;
    const engine::Value& Parse(const std::string& path);
    /// Empty when there is no such file.
    std::string Digest(const std::string& path);

private:
    std::vector<engine::Folder> m_folders;
    std::map<std::string, size_t> m_folderOfFile;
    std::mutex m_mutex;
    std::map<std::string, engine::Value> m_parsed;
    std::map<std::string, std::string> m_digests;
};

std::string DigestOf(std::string_view bytes);

}  // namespace pipeline
