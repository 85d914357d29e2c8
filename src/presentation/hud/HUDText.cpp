/*
 * Fills a label with localized text in a preset's style and moves it in one of two ways. A number
 * waits for its turn, then follows the preset's curves until its duration is over, whatever
 * becomes of its unit. A name relies on the base class to follow its unit and to end with it.
 */
#include "presentation/hud/HUDText.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

using engine::Vec3;

QUORVI_COMPONENT(HUDTextDamage);
QUORVI_COMPONENT(HUDTextGold);
QUORVI_COMPONENT(HUDTextViewUnitName);

void HUDText::Describe(engine::Fields& fields) { fields.Add("m_UILabel", m_UILabel); }

void HUDText::SetInfo(PresentedUnit* unit, std::string_view strText, const FontData& fontData, const Vec3& vStartPos,
                      const engine::Color& color, bool bFollow) {
    // Compares addresses, so a recycled element that gets the same preset again skips the styling.
    if (std::exchange(m_FontData, &fontData) != &fontData) {
        m_UILabel->GetNode().SetName(engine::Format("Label - {0}", fontData.m_Key));
        fontData.ApplyTo(*m_UILabel);
    }
    // The text stands at the element's own place, whatever offset its template gives it.
    m_UILabel->GetNode().SetLocalPosition({});
    // The untranslated text is kept, so that a change of language can translate it again.
    m_strOrgText = strText;
    m_fOrgFontSize = static_cast<float>(fontData.m_FontSize);
    OnLanguageChangeMode();
    m_UILabel->SetColor(color);
    // Last, because it runs OnUpdate, which for a number already reads the preset and font size
    // and replaces the colour.
    HUD::SetInfo(unit, vStartPos, bFollow);
}

void HUDText::OnLanguageChangeMode() { m_UILabel->SetText(CorvaneDataManager::ToLocalize(m_strOrgText)); }

void HUDTextDamage::SetInfo(PresentedUnit* unit, std::string_view strText, const FontData& fontData,
                            const Vec3& vStartPos, const engine::Color& color, bool bFollow) {
    m_fElapsedTime = 0;
    HUDText::SetInfo(unit, strText, fontData, vStartPos, color, bFollow);
}

void HUDTextDamage::OnUpdate() {
    const bool due = UpdateWaitTime();
    Show(due);
    // The clock stands still during the wait, so the curves start from 0 once the number appears.
    if (!due) return;
    UpdateFollowVisible();

    m_fElapsedTime += engine::DeltaTime();
    const FontData& style = *m_FontData;
    const Vec3 base = m_bFollow && m_Unit ? CalcFollowPosition(GetFollowUnitPosition()) : m_vStartPosition;
    Place(base + Vec3(style.m_OffsetCurveScale * style.m_OffsetCurve.Evaluate(m_fElapsedTime), 0));
    m_UILabel->SetColor(style.m_DefaultColor.WithAlpha(style.m_AlphaCurve.Evaluate(m_fElapsedTime)));
    const float scale = style.m_ScaleCurve.Evaluate(m_fElapsedTime) * style.m_ScaleCurveScale;
    // The size is cut to a whole number: a scale of 1.3 on size 16 gives 20.
    m_UILabel->SetFontSize(static_cast<int>(scale * m_fOrgFontSize));
    if (m_fElapsedTime > style.m_Duration) m_bActive = false;
}

void HUDTextViewUnitName::OnUpdate() {
    constexpr float kAboveHead = 20;
    HUD::OnUpdate();
    // The base update has just set the place anew from the followed unit, so the 20 units do not
    // add up from frame to frame.
    if (m_bActive) Place(GetPlace() + engine::kUp * kAboveHead);
}
