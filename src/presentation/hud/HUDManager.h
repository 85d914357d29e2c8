#pragma once

#include <string_view>
#include <vector>

#include "presentation/hud/FontData.h"
#include "presentation/hud/HUD.h"

class HUDPlacement;
class HUDViewUnitGage;

/// One layer of floating numbers, names and gauges. `strKey` names a preset. An unknown preset, or a kind without a
/// template, shows nothing.
class HUDManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const engine::Camera* gameCamera, const engine::Camera* uiCamera);

    /// A number, in its preset's colour, that rises from a point of the world. Those of one unit take turns.
    void AddText(PresentedUnit* unit, std::string_view strKey, std::string_view strText, const engine::Vec3& vTargetPos,
                 HUD_TYPE hudType);
    /// Names and gauges follow their unit until it dies or is hidden. An opponent hero's name is always red.
    void AddViewName(PresentedUnit* unit, std::string_view strKey, const engine::Color& colorName);
    void AddViewName(PresentedUnit* unit, std::string_view strViewName, std::string_view strKey,
                     const engine::Color& colorName);
    void AddUnitGage(PresentedUnit* unit, HUD_TYPE eGageType);
    void SetHpGage(const PresentedUnit* unit, float fHpRate);
    void AddCritical(PresentedUnit* unit, const engine::Vec3& vTargetPos);
    void OnLanguageChangeMode();
    /// Alive, shown or waiting.
    const std::vector<engine::Handle<HUD>>& GetLiveElements() const { return m_listText; }

private:
    void OnFrame() override { UpdateText(); }
    void UpdateText();
    void PlaceFollowers();

    /// A retired or new element of that kind, now in the live list; none when that kind is no `Element`.
    template <class Element>
    Element* CreateText(const PresentedUnit* unit, HUD_TYPE eHudType);
    const HUD* TemplateOf(HUD_TYPE eHudType) const;
    HUD& TakeElement(const HUD& source);
    float CalWaitTime(const PresentedUnit* unit) const;
    const FontData* GetFontData(std::string_view strKey) const;

    engine::Handle<HUD> m_HUDTextNamePrefabs, m_HUDTextDamagePrefabs, m_HpGagePrefabs, m_HpGagePrefabs_1,
        m_HpGagePrefabs_2, m_HUDTextGoldPrefabs, m_HUDCritical;
    std::vector<FontData> m_Fonts;

    engine::Handle<const engine::Camera> m_GameCamera, m_UICamera;
    /// Shared with the other layers of the screen; without one, names and gauges keep the depths of their templates.
    engine::Handle<HUDPlacement> m_Placement;
    std::vector<engine::Handle<HUD>> m_listText, m_listUnusedText;
    /// Live and retired.
    std::vector<engine::Handle<HUDViewUnitGage>> m_listUnitGage;
};
