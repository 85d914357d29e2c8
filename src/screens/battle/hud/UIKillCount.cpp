/*
 * Fills a banner with the kill count, the reward and the streak's two textures, then reveals its
 * parts one after another and hides them again. SetInfo prepares everything while the parts are
 * hidden, and the ShowBanner routine does the timing.
 */
#include "screens/battle/hud/UIKillCount.h"

#include "data/CorvaneDataManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "foundation/resources/ResourceManager.h"
#include "player/economy/GoodsText.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIKillCount);

void UIKillCount::Describe(engine::Fields& fields) {
    fields.Add("m_aniKillEffectBG", m_aniKillEffectBG);
    fields.Add("m_aniKillText", m_aniKillText);
    fields.Add("m_texKillEffectBG", m_texKillEffectBG);
    fields.Add("m_texKillText", m_texKillText);
    fields.Add("m_labelKillCount", m_labelKillCount);
    fields.Add("m_labelKillReward", m_labelKillReward);
}

// The node is switched on first and its parts off, so texts and textures change out of sight
// before the routine reveals them.
void UIKillCount::SetInfo(int nKillCount, double dReward, const std::string& strKillText) {
    GetNode().SetActive(true);
    ShowParts(false);
    RUITools::SetLabelText(m_labelKillCount, ToLocalize("$strKey_UI_KillCount", nKillCount));
    RUITools::SetLabelText(m_labelKillReward,
                           ToLocalize("$strKey_UI_KillCount_Reward", UIFuntion::GetMeasureString(dReward)));
    ResourceManager* resources = ResourceManager::Instance();
    m_texKillText->SetTexture(resources->GetTexture(strKillText));
    // The background's texture name is derived from the lettering's, so one string selects both.
    m_texKillEffectBG->SetTexture(resources->GetTexture(UIFuntion::GetKillCountBGTextureName(strKillText)));
    StartRoutine(ShowBanner());
}

engine::Vec3 UIKillCount::GetPosition() const { return GetNode().Position(); }

// Switches the four parts but not the node itself, which stays active after the banner has gone.
void UIKillCount::ShowParts(bool bShow) {
    RUITools::SetActive(m_aniKillEffectBG, bShow);
    RUITools::SetActive(m_aniKillText, bShow);
    RUITools::SetActive(m_labelKillCount, bShow);
    RUITools::SetActive(m_labelKillReward, bShow);
}

// The background appears at 0 s, the lettering at 0.1, the count at 0.15 and the reward at 0.2,
// and all of them go at 2.2. Each clip is restarted when its part appears, because the same
// objects serve every streak.
engine::Routine UIKillCount::ShowBanner() {
    RUITools::SetActive(m_aniKillEffectBG, true);
    m_aniKillEffectBG->Restart();
    co_await engine::Seconds(0.1f);
    RUITools::SetActive(m_aniKillText, true);
    m_aniKillText->Restart();
    co_await engine::Seconds(0.05f);
    RUITools::SetActive(m_labelKillCount, true);
    co_await engine::Seconds(0.05f);
    RUITools::SetActive(m_labelKillReward, true);
    co_await engine::Seconds(2);
    ShowParts(false);
}
