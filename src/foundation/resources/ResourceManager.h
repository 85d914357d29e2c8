/*
 * Holds one catalogue for each kind of resource, with its folders given as a comma-separated list.
 * Getters fill a catalogue on demand, the Del methods go through Release to drop one entry, and
 * LogOut drops them all. An entry that was dropped is looked up by path again at the next request.
 */
#pragma once

#include "foundation/resources/GameResource.h"
#include "foundation/singletons/SceneSingleton.h"

namespace engine {
struct AnimatorGraph;
class Atlas;
class Material;
class Sound;
class Texture;
}  // namespace engine

/// The game's built-in resources by their bare names. An empty or unknown name gives none, silently.
class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    engine::Node* GetEffectTemplate(std::string_view strName);
    engine::Node* GetUnitTemplate(std::string_view strFileName);
    engine::Node* GetEquipTemplate(std::string_view strFileName);
    engine::Node* GetOtherTemplate(std::string_view strFileName);
    engine::Node* GetUITemplate(std::string_view strFileName);
    engine::Asset<engine::Texture> GetTexture(std::string_view strFileName);
    engine::Asset<engine::Atlas> GetAtlas(std::string_view strFileName);
    engine::Asset<engine::Sound> GetAudioClip(std::string_view strFileName);
    engine::Asset<engine::RawFile> GetInfo(std::string_view strFileName);
    engine::Asset<engine::AnimatorGraph> GetAnimatorController(std::string_view strFileName);
    engine::Asset<engine::Material> GetMaterial(std::string_view strFileName);

    // Loads the clip to find out, so a hit leaves it in the audio cache.
    bool IsThereAudioClip(std::string_view strFileName) { return GetAudioClip(strFileName) != nullptr; }
    /// These two look only at the atlases that were asked for before.
    std::vector<engine::Asset<engine::Atlas>> GetAllAtlasInResources() const;
    /// The first atlas whose name is a part of the sprite's.
    engine::Asset<engine::Atlas> FindAtlasInSpriteName(std::string_view strSpriteName) const;

    /// Each drops one resource from its cache.
    void DelEffectTemplate(std::string_view name) { Release(m_EffectResource, name); }
    void DelUnitTemplate(std::string_view name) { Release(m_UnitTemplateResource, name); }
    void DelEquipTemplate(std::string_view name) { Release(m_EquipTemplateResource, name); }
    void DelOtherTemplate(std::string_view name) { Release(m_OtherResource, name); }
    void DelUITemplate(std::string_view name) { Release(m_UITemplateResource, name); }
    void DelTexture(std::string_view name) { Release(m_TextureResource, name); }
    void DelAtlas(std::string_view name) { Release(m_AtlasResource, name); }
    void DelAudioClip(std::string_view name) { Release(m_AudioResource, name); }
    void DelInfo(std::string_view name) { Release(m_InfoResource, name); }
    void DelAnimatorController(std::string_view name) { Release(m_AnimatorResource, name); }
    void DelMaterial(std::string_view name) { Release(m_MaterialResource, name); }
    void ReleaseUnitResource(std::string_view name) { DelUnitTemplate(name); }
    // Unlike DelEffectTemplate it drops all effect templates, and it also lets AllResourceLoad run
    // again on them.
    void ReleaseEffectResource() { m_EffectResource.AllDestroy(); }
    /// Empties every cache.
    void LogOut();

    // The order of folders is the order of search: a name found in Effect hides the same name in
    // Effect/Hit.
    GameResource<engine::Node> m_EffectResource{
        "Effect, Effect/Other, Effect/03_Mob, Effect/Buff, Effect/Hit, Effect/UI, Effect/00_CorvaneVFX, "
        "Effect/God_skill, Effect/Hero_skill, Effect/Weapon_upgrade, Effect/Wing"};
    // ListAll reads the first folder with its subfolders, so the parent Character has to stay at
    // the front for AllResourceLoad to cover the rest.
    GameResource<engine::Node> m_UnitTemplateResource{
        "Character, Character/00_Hero, Character/01_Pet, Character/02_Mon, Character/03_Obj, Character/04_Clone"};
    // For the name Sword, LoadResource asks for Item/Sword, then Item/Weapon/Sword.
    GameResource<engine::Node> m_EquipTemplateResource{"Item, Item/Weapon"};
    GameResource<engine::Node> m_OtherResource{"Other"};
    /// The UI layer builds its index of popups by id on this one.
    GameResource<engine::Node> m_UITemplateResource{"UI, UI/Popup, UI/Parts, UI/GameMode, UI/Menu, UI/Font"};
    // The path asked for has no extension added, such as UI/Texture/Logo; the second argument only
    // fills the list for GetResourceExtensionName.
    GameResource<engine::Texture> m_TextureResource{"UI/Texture", ".png, .jpg"};
    GameResource<engine::Atlas> m_AtlasResource{"UI/Atlas"};
    GameResource<engine::Sound> m_AudioResource{
        "Sound, Sound/01_BGM, Sound/02_Effect, Sound/03_UI, Sound/04_Voice/Monster, Sound/04_Voice/hero", ".ogg, .wav"};
    // For an empty folder entry LoadResource uses the name alone as the path, without a leading
    // slash.
    GameResource<engine::RawFile> m_InfoResource{"Info, Info/Character, Info/LevelDesign, ",
                                                 ".txt, .bytes, .xml, .xml.bytes"};
    GameResource<engine::AnimatorGraph> m_AnimatorResource{"Character/Animator"};
    GameResource<engine::Material> m_MaterialResource{"CustomShader"};

private:
    // One helper serves template and asset catalogues alike, since T is deduced from the member
    // passed in.
    template <class T>
    static void Release(GameResource<T>& catalogue, std::string_view name) {
        engine::LogInfo(name);
        // An empty name is logged above but never reaches the cache.
        if (!name.empty()) catalogue.Destroy(name);
    }
};
