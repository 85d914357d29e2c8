/*
 * Creates, steps and recycles the floating elements of one layer. The Add methods find a preset or
 * template, get an element through CreateText and bring it to life with SetInfo. UpdateText steps
 * the live list in each frame and moves elements that have ended to the unused list, from which
 * TakeElement serves the next request of the same kind. Followers are placed a second time when
 * the camera rig reports that it has placed the camera.
 */
#include "presentation/hud/HUDManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDCritical.h"
#include "presentation/hud/HUDPlacement.h"
#include "presentation/hud/HUDText.h"
#include "presentation/hud/HUDViewUnitGage.h"

using engine::Color;
using engine::Vec3;

QUORVI_COMPONENT(HUDManager);

void HUDManager::Describe(engine::Fields& fields) {
    fields.Add("m_HUDTextNamePrefabs", m_HUDTextNamePrefabs);
    fields.Add("m_HUDTextDamagePrefabs", m_HUDTextDamagePrefabs);
    fields.Add("m_HpGagePrefabs", m_HpGagePrefabs);
    fields.Add("m_HpGagePrefabs_1", m_HpGagePrefabs_1);
    fields.Add("m_HpGagePrefabs_2", m_HpGagePrefabs_2);
    fields.Add("m_HUDTextGoldPrefabs", m_HUDTextGoldPrefabs);
    fields.Add("m_HUDCritical", m_HUDCritical);
    fields.Add("m_Fonts", m_Fonts);
}

void HUDManager::Init(const engine::Camera* gameCamera, const engine::Camera* uiCamera) {
    m_GameCamera = gameCamera;
    m_UICamera = uiCamera;
    m_Placement = GetNode().GetAbove<HUDPlacement>();
    // Units and the camera move after this layer's own step; without this, gauges would trail a frame behind.
    auto* rig = gameCamera ? gameCamera->GetNode().GetAbove<CameraManager>() : nullptr;
    if (rig) {
        // Removing first keeps a repeated Init from leaving two subscriptions, which would place
        // the followers twice.
        rig->OnPlaced.Remove(this);
        rig->OnPlaced.Add({this, &HUDManager::PlaceFollowers});
    }
    // Joined after this layer has subscribed, so that the placement's own listener comes behind it
    // and sees followers already placed.
    if (m_Placement) m_Placement->Join(*this, rig);
}

template <class Element>
Element* HUDManager::CreateText(const PresentedUnit* unit, HUD_TYPE eHudType) {
    const HUD* source = TemplateOf(eHudType);
    // Checked on the template, before anything is taken, so that a kind of the wrong class costs
    // no element. It also justifies the static_cast at the end.
    if (!dynamic_cast<const Element*>(source)) return nullptr;
    HUD& element = TakeElement(*source);
    element.SetActive(true);
    element.Init(m_GameCamera, m_UICamera);
    // Worked out before the element joins the live list, so that it never waits for itself.
    element.SetWaitTime(CalWaitTime(unit));
    m_listText.emplace_back(&element);
    return static_cast<Element*>(&element);
}

// The kind comes from the template's own class and not from the field that holds it. If two
// templates share a kind, the first in this order wins.
const HUD* HUDManager::TemplateOf(HUD_TYPE eHudType) const {
    for (const auto* source : {&m_HUDTextDamagePrefabs, &m_HUDTextGoldPrefabs, &m_HUDCritical, &m_HUDTextNamePrefabs,
                               &m_HpGagePrefabs, &m_HpGagePrefabs_1, &m_HpGagePrefabs_2})
        if (*source && (*source)->GetHUDType() == eHudType) return *source;
    return nullptr;
}

HUD& HUDManager::TakeElement(const HUD& source) {
    const auto retired = std::ranges::find(m_listUnusedText, source.GetHUDType(), &HUD::GetHUDType);
    if (retired != m_listUnusedText.end()) {
        HUD& element = **retired;
        m_listUnusedText.erase(retired);
        // Last among its siblings, so that the newest is drawn on top.
        element.GetNode().SetParent(nullptr, engine::Keep::LocalPose);
        element.GetNode().SetParent(&GetNode(), engine::Keep::LocalPose);
        return element;
    }
    HUD& element = engine::Instantiate(source, &GetNode());
    element.GetNode().SetLayerOfTree(GetNode().GetLayer());
    // Done only for a new gauge. A recycled one is already in this list, which keeps gauges
    // through retirement.
    if (auto* gauge = dynamic_cast<HUDViewUnitGage*>(&element)) m_listUnitGage.emplace_back(gauge);
    return element;
}

// Spaces out the numbers of one unit. The clock of a number stands at 0 while it waits, so waiting
// numbers count, as do those shown for no more than 0.1 s. With frames of 0.02 s, three numbers
// added together get 0, 0.1 and 0.18: the second has already used up 0.02 in its first update when
// the third is added. Numbers without a unit take turns among themselves.
float HUDManager::CalWaitTime(const PresentedUnit* unit) const {
    constexpr float kGap = 0.1f;
    float wait = 0;
    for (const HUD* element : m_listText) {
        const auto* number = element->GetUnit() == unit ? dynamic_cast<const HUDTextDamage*>(element) : nullptr;
        if (number && number->GetElapsedTime() <= kGap) wait = std::max(wait, number->GetWaitTime() + kGap);
    }
    return wait;
}

// The answer points into m_Fonts, and HUDText keeps that pointer and compares it by address. The
// vector must therefore not be resized or reordered while elements use it. Of presets with the
// same key, the first is found.
const FontData* HUDManager::GetFontData(std::string_view strKey) const {
    const auto found = std::ranges::find(m_Fonts, strKey, &FontData::m_Key);
    return found == m_Fonts.end() ? nullptr : &*found;
}

void HUDManager::AddText(PresentedUnit* unit, std::string_view strKey, std::string_view strText, const Vec3& vTargetPos,
                         HUD_TYPE hudType) {
    const FontData* style = GetFontData(strKey);
    // The preset is looked up first, so an unknown key takes no element out of the unused list.
    if (auto* text = style ? CreateText<HUDText>(unit, hudType) : nullptr)
        text->SetInfo(unit, strText, *style, vTargetPos, engine::kWhite, false);
}

void HUDManager::AddViewName(PresentedUnit* unit, std::string_view strKey, const Color& colorName) {
    if (unit) AddViewName(unit, unit->GetUnitViewName(), strKey, colorName);
}

void HUDManager::AddViewName(PresentedUnit* unit, std::string_view strViewName, std::string_view strKey,
                             const Color& colorName) {
    constexpr Color kRed{1, 0, 0, 1};
    const FontData* style = unit ? GetFontData(strKey) : nullptr;
    // The position only serves the start; as a follower, the name is moved over the unit's head
    // within the same call.
    if (auto* name = style ? CreateText<HUDText>(unit, HUD_NAME) : nullptr)
        name->SetInfo(unit, strViewName, *style, unit->GetPosition(), unit->GetUnitType() == UT_PK ? kRed : colorName,
                      true);
}

void HUDManager::AddUnitGage(PresentedUnit* unit, HUD_TYPE eGageType) {
    if (auto* gauge = unit ? CreateText<HUDViewUnitGage>(unit, eGageType) : nullptr)
        gauge->SetInfo(unit, unit->GetPosition(), true);
}

void HUDManager::SetHpGage(const PresentedUnit* unit, float fHpRate) {
    const auto first = std::ranges::find_if(
        m_listUnitGage, [unit](const HUDViewUnitGage* gauge) { return unit && gauge->GetUnit() == unit; });
    if (first != m_listUnitGage.end()) (*first)->SetHpGage(fHpRate);
}

void HUDManager::AddCritical(PresentedUnit* unit, const Vec3& vTargetPos) {
    if (auto* mark = CreateText<HUDCritical>(unit, HUD_Critical)) mark->SetInfo(unit, vTargetPos);
}

void HUDManager::OnLanguageChangeMode() {
    // Retired elements can be left out, because a text is translated anew when SetInfo brings it
    // back.
    for (HUD* element : m_listText) element->OnLanguageChangeMode();
}

void HUDManager::UpdateText() {
    // From the last to the first, so that of those that end together the newest is the first to be used again.
    for (size_t i = m_listText.size(); i-- > 0;) {
        // A copy of the handle, since the entry in the list is erased below while the element is
        // still needed. Going backwards also keeps the erase from shifting entries that are yet to
        // be visited.
        const engine::Handle<HUD> element = m_listText[i];
        element->OnUpdate();
        if (element->IsActive()) continue;
        element->SetActive(false);
        m_listUnusedText.push_back(element);
        m_listText.erase(m_listText.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void HUDManager::PlaceFollowers() {
    for (HUD* element : m_listText)
        if (element->IsFollow()) element->OnUpdate();
}
