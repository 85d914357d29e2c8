/*
 * Turns paths into loaded resources and templates. The constructor indexes the files of all roots
 * once, and later lookups go through that index, with `Read` fetching bytes from the root that
 * owns the file. `Load` and `LoadTemplate` put a cache in front of `Read` and turn a damaged file
 * into a log line and null. The registered kinds are a separate list, which loading does not
 * consult.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <new>

#include "engine/core/Log.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

std::vector<const ResourceKind*>& Kinds() {
    // Local to the function, so that it exists whenever a static initializer in another source
    // file registers a kind.
    static std::vector<const ResourceKind*> kinds;
    return kinds;
}

bool LiesUnder(std::string_view file, std::string_view folder) {
    // The '/' keeps folder "Sound" from matching "Soundtrack/a.ogg", whose rest is "track/a.ogg".
    return folder.empty() || (file.starts_with(folder) && file.substr(folder.size()).starts_with('/'));
}

/// An empty folder in a catalogue gives a path with a leading '/'.
std::string FileOf(std::string_view path, std::string_view extension) {
    return std::string(path.substr(path.starts_with('/'))).append(extension);
}

}  // namespace

bool RegisterResourceKind(const ResourceKind& kind) {
    // Only the address is kept, so the kind must outlive the list.
    Kinds().push_back(&kind);
    return true;
}

const std::vector<const ResourceKind*>& RegisteredResourceKinds() { return Kinds(); }

// Only files found here are ever opened, so no path can lead out of the content.
Resources::Resources(const std::vector<std::string>& roots) {
    // `emplace` refuses a file that an earlier root already gave, so the order of the roots
    // decides and `m_files` holds no duplicates.
    for (const std::string& root : roots)
        for (std::string& file : m_roots.emplace_back(root).List())
            if (m_rootOfFile.emplace(file, m_roots.size() - 1).second) m_files.push_back(std::move(file));
    // `List` returns this order, and `FindByName` settles equal names by it.
    std::sort(m_files.begin(), m_files.end());
}

std::optional<Bytes> Resources::Read(std::string_view file) const {
    const auto found = m_rootOfFile.find(file);
    return found == m_rootOfFile.end() ? std::nullopt : m_roots[found->second].Read(file);
}

std::shared_ptr<void> Resources::Load(const ResourceKind& kind, std::string_view path) {
    const std::string file = FileOf(path, kind.extension);
    // Two kinds may share an extension.
    const std::string key = Format("{0}@{1}", file, reinterpret_cast<uintptr_t>(&kind));
    if (const auto found = m_loaded.find(key); found != m_loaded.end()) return found->second;
    auto bytes = Read(file);
    if (!bytes) return nullptr;
    try {
        // The cache entry is made only after `load` returns, so a file that threw is read again at
        // the next request.
        auto resource = kind.load({FileOf(path, ""), std::move(*bytes)});
        return m_loaded[key] = std::move(resource);
    } catch (const std::bad_alloc&) {
        // Memory that runs out is no fault of the file, and nothing after it can be counted on.
        throw;
    } catch (const std::exception& error) {
        LogError("[Resources] {0} cannot be loaded: {1}", file, error.what());
        return nullptr;
    }
}

Node* Resources::LoadTemplate(std::string_view path) {
    const std::string file = FileOf(path, kTemplateExtension);
    if (const auto found = m_templates.find(file); found != m_templates.end()) return found->second;
    const auto bytes = Read(file);
    if (!bytes) return nullptr;

    // It is known before it is filled, since templates may name one another.
    Node& root = TreeBuilder::CreateTemplate(std::string(BareName(file)));
    // The entry also stays after a failure: later calls return what the handle then holds and do
    // not read the file again.
    m_templates[file] = &root;
    try {
        TreeBuilder::Fill(root, DecodeValue(*bytes));
        return &root;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        LogError("[Resources] {0} cannot be loaded: {1}", file, error.what());
        root.DestroyNow();
        return nullptr;
    }
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    for (const std::string& file : m_files)
        if (file.ends_with(extension) && LiesUnder(file, folder))
            paths.push_back(file.substr(0, file.size() - extension.size()));
    return paths;
}

std::optional<std::string> Resources::FindByName(std::string_view name, std::string_view extension,
                                                 std::string_view folder) const {
    // The leading '/' makes the whole bare name count: "/menu.ogg" ends "UI/menu.ogg" but not
    // "UI/FX_menu.ogg". A file at the top of the content has no '/', hence the second comparison
    // without it.
    const std::string ending = '/' + FileOf(name, extension);
    for (const std::string& file : m_files)
        if ((file.ends_with(ending) || file == std::string_view(ending).substr(1)) && LiesUnder(file, folder))
            return file.substr(0, file.size() - extension.size());
    return std::nullopt;
}

void Resources::ReleaseUnused() {
    // Letting go of one resource may leave another unused.
    while (std::erase_if(m_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// Drops only the cache's share; resources held elsewhere live on, and templates are untouched.
void Resources::ReleaseAll() { m_loaded.clear(); }

std::string InstalledContentFolder() { return ProgramFolder() + "/../share/quorvi/content"; }

}  // namespace engine
