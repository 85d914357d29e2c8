/*
 * Lists every folder once, in the constructor, and from then on finds files through that index.
 * The index does not change afterwards, so List and Read take no lock; the mutex guards only the
 * remembered results of Parse and Digest.
 */
#include "pipeline/build/SourceTree.h"

#include "engine/platform/Cipher.h"
#include "pipeline/build/Yaml.h"

namespace pipeline {
namespace {

/// The work is done outside the lock, so at worst it is done twice.
template <class T, class Work>
const T& Remembered(std::mutex& mutex, std::map<std::string, T>& known, const std::string& path, const Work& work) {
    std::unique_lock lock(mutex);
    // The reference outlives the lock because map entries do not move and none is ever erased.
    if (const auto found = known.find(path); found != known.end()) return found->second;
    lock.unlock();
    T result = work();
    lock.lock();
    // If another thread was faster, emplace keeps its entry and drops this result, so all callers
    // share one object.
    return known.emplace(path, std::move(result)).first->second;
}

}  // namespace

std::string DigestOf(std::string_view bytes) { return engine::ToHex(engine::Md5(bytes)); }

SourceTree::SourceTree(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        // emplace does not replace an existing path, which is how the earlier folder wins.
        for (std::string& path : m_folders.emplace_back(folder).List())
            m_folderOfFile.emplace(std::move(path), m_folders.size() - 1);
    }
}

std::vector<std::string> SourceTree::List(std::string_view folder, std::string_view ending) const {
    // The added slash keeps "Sound" from matching "Sounds/a".
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (const auto& [path, index] : m_folderOfFile)
        if (path.starts_with(prefix) &&
            (path.ends_with(ending) || (ending.starts_with('/') && path == ending.substr(1))))
            paths.push_back(path);
    return paths;
}

engine::Bytes SourceTree::Read(const std::string& path) const {
    const auto found = m_folderOfFile.find(path);
    auto bytes = found == m_folderOfFile.end() ? std::nullopt : m_folders[found->second].Read(path);
    if (!bytes) throw engine::DataError("there is no source " + path);
    return std::move(*bytes);
}

const engine::Value& SourceTree::Parse(const std::string& path) {
    return Remembered(m_mutex, m_parsed, path, [&] { return ParseYaml(Read(path), path); });
}

std::string SourceTree::Digest(const std::string& path) {
    // A missing file is remembered too, as an empty text.
    return Remembered(m_mutex, m_digests, path,
                      [&] { return m_folderOfFile.contains(path) ? DigestOf(Read(path)) : std::string(); });
}

}  // namespace pipeline
