#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

/// Where one kind of resource is looked for.
class GameResourceFolders {
public:
    /// Both are lists separated by commas.
    explicit GameResourceFolders(std::string_view pathName, std::string_view extension = {});

    const std::vector<std::string>& GetResourcePathName() const { return m_listPathName; }
    /// For tools that list files; loading never uses it.
    const std::vector<std::string>& GetResourceExtensionName() const { return m_listExtension; }

protected:
    std::vector<std::string> m_listPathName, m_listExtension;
};

/// Loads resources of one kind by their bare names, and keeps them. `GameResource<engine::Node>` holds templates.
template <class T>
class GameResource : public GameResourceFolders {
    static constexpr bool kTemplates = std::is_same_v<T, engine::Node>;

public:
    using Pointer = std::conditional_t<kTemplates, T*, engine::Asset<T>>;
    using GameResourceFolders::GameResourceFolders;

    /// From the first folder that has it. An empty or unknown name gives none, silently.
    Pointer LoadResource(std::string_view strFileName) {
        if (strFileName.empty()) return nullptr;
        if (const Pointer* cached = m_Resource.Find(strFileName)) return *cached;
        for (const std::string& folder : m_listPathName) {
            if (Pointer found = ResourceLoad(engine::Format(folder.empty() ? "{1}" : "{0}/{1}", folder, strFileName))) {
                AddResource(strFileName, found);
                return found;
            }
        }
        return nullptr;
    }

    static Pointer ResourceLoad(std::string_view strPathAndFileName) {
        if constexpr (kTemplates) {
            return engine::TheWorld().GetResources().LoadTemplate(strPathAndFileName);
        } else {
            return engine::TheWorld().GetResources().Load<T>(strPathAndFileName);
        }
    }

    /// The paths of all resources of this kind in the first folder and its subfolders.
    std::vector<std::string> ListAll() const {
        if (m_listPathName.empty()) return {};
        if constexpr (kTemplates) {
            return engine::TheWorld().GetResources().List(m_listPathName[0], engine::Resources::kTemplateExtension);
        } else {
            return engine::TheWorld().GetResources().List(m_listPathName[0], T::kExtension);
        }
    }

    /// Caches all of `ListAll`, once.
    void AllResourceLoad() {
        if (std::exchange(isLoadedAll, true)) return;
        for (const std::string& path : ListAll())
            if (Pointer found = ResourceLoad(path)) AddResource(engine::BareName(path), found);
    }

    /// An existing entry stays.
    void AddResource(std::string_view key, Pointer resource) { m_Resource.Add(key, std::move(resource)); }
    /// Only from the cache.
    Pointer GetResource(std::string_view key) const {
        const Pointer* cached = m_Resource.Find(key);
        return cached ? *cached : nullptr;
    }
    bool ContainsKey(std::string_view key) const { return m_Resource.Contains(key); }
    int GetCount() const { return static_cast<int>(m_Resource.size()); }
    const engine::OrderedMap<std::string, Pointer>& GetAllResource() const { return m_Resource; }
    std::vector<std::string> GetResourceNames() const {
        std::vector<std::string> names;
        for (const auto& entry : m_Resource) names.push_back(entry.first);
        return names;
    }

    /// These only let go: whoever still holds a resource keeps it.
    void Destroy(std::string_view strName) {
        engine::LogInfo("Destroy {0}", strName);
        m_Resource.Remove(strName);
    }
    void AllDestroy() {
        isLoadedAll = false;
        for (const auto& entry : m_Resource) engine::LogInfo("ALL Destroy {0}", entry.first);
        m_Resource.clear();
    }

private:
    engine::OrderedMap<std::string, Pointer> m_Resource;
    bool isLoadedAll = false;
};
