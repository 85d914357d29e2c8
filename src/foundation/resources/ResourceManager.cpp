/*
 * Answers requests for built-in resources by bare name, each kind from its own GameResource. A
 * getter hands the name to LoadResource, which looks in that catalogue's cache, then tries its
 * folders in turn and caches the first hit. A miss is not cached, so an unknown name walks the
 * folders again on the next call. The atlas searches read the cache alone, and LogOut empties the
 * caches.
 */
#include "foundation/resources/ResourceManager.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/audio/Sound.h"
#include "engine/render/Material.h"
#include "engine/widgets/Atlas.h"

using engine::Asset;
using engine::Node;

QUORVI_COMPONENT(ResourceManager);

Node* ResourceManager::GetEffectTemplate(std::string_view strName) { return m_EffectResource.LoadResource(strName); }

Node* ResourceManager::GetUnitTemplate(std::string_view strFileName) {
    return m_UnitTemplateResource.LoadResource(strFileName);
}

Node* ResourceManager::GetEquipTemplate(std::string_view strFileName) {
    return m_EquipTemplateResource.LoadResource(strFileName);
}

Node* ResourceManager::GetOtherTemplate(std::string_view strFileName) {
    return m_OtherResource.LoadResource(strFileName);
}

Node* ResourceManager::GetUITemplate(std::string_view strFileName) {
    return m_UITemplateResource.LoadResource(strFileName);
}

Asset<engine::Texture> ResourceManager::GetTexture(std::string_view strFileName) {
    return m_TextureResource.LoadResource(strFileName);
}

Asset<engine::Atlas> ResourceManager::GetAtlas(std::string_view strFileName) {
    return m_AtlasResource.LoadResource(strFileName);
}

Asset<engine::Sound> ResourceManager::GetAudioClip(std::string_view strFileName) {
    return m_AudioResource.LoadResource(strFileName);
}

Asset<engine::RawFile> ResourceManager::GetInfo(std::string_view strFileName) {
    return m_InfoResource.LoadResource(strFileName);
}

Asset<engine::AnimatorGraph> ResourceManager::GetAnimatorController(std::string_view strFileName) {
    return m_AnimatorResource.LoadResource(strFileName);
}

Asset<engine::Material> ResourceManager::GetMaterial(std::string_view strFileName) {
    return m_MaterialResource.LoadResource(strFileName);
}

std::vector<Asset<engine::Atlas>> ResourceManager::GetAllAtlasInResources() const {
    std::vector<Asset<engine::Atlas>> atlases;
    for (const auto& entry : m_AtlasResource.GetAllResource()) atlases.push_back(entry.second);
    return atlases;
}

Asset<engine::Atlas> ResourceManager::FindAtlasInSpriteName(std::string_view strSpriteName) const {
    // The map's order decides between several matches: if Icon comes before IconBig, the sprite
    // IconBig_01 gets Icon.
    for (const auto& [name, atlas] : m_AtlasResource.GetAllResource())
        if (engine::Contains(strSpriteName, name)) return atlas;
    return nullptr;
}

void ResourceManager::LogOut() {
    // The five template catalogues share one type, so one loop can take them; the others each have
    // a type of their own. AllDestroy also resets isLoadedAll, so a later AllResourceLoad fills
    // the cache anew.
    for (auto* templates : {&m_EffectResource, &m_UnitTemplateResource, &m_EquipTemplateResource, &m_OtherResource,
                            &m_UITemplateResource})
        templates->AllDestroy();
    m_TextureResource.AllDestroy();
    m_AtlasResource.AllDestroy();
    m_AudioResource.AllDestroy();
    m_InfoResource.AllDestroy();
    m_AnimatorResource.AllDestroy();
    m_MaterialResource.AllDestroy();
}
