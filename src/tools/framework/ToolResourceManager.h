#pragma once

#include <string_view>

#include "foundation/resources/ResourceManager.h"
#include "foundation/singletons/Singleton.h"

namespace CorvaneTool {

/// The game's resource catalogue as the editors reach it: templates by name, and the catalogues whose folders and
/// extensions they list.
class ToolResourceManager : public Singleton<ToolResourceManager> {
public:
    /// None for an empty name or one that no folder of the catalogue holds.
    engine::Node* GetUnitPrefab(std::string_view strFileName);
    engine::Node* GetEffectPrefab(std::string_view strEffectName);

    GameResource<engine::Node>& GetUnitPrefabResource() { return Catalogue().m_UnitTemplateResource; }
    GameResource<engine::Node>& GetEffectPrefabResouce() { return Catalogue().m_EffectResource; }
    GameResource<engine::Sound>& GetAudioPrefabResource() { return Catalogue().m_AudioResource; }

protected:
    void OnInit() override { m_ResourceManager = ResourceManager::Instance(); }

private:
    /// The one taken at the start, or the game's new one should that have gone.
    ResourceManager& Catalogue();

    engine::Handle<ResourceManager> m_ResourceManager;
};

}  // namespace CorvaneTool
