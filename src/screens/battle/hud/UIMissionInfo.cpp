/*
 * Drives the mission scroll from unrolling to rolling up. SetInfo stores the mission and starts
 * Unroll, and OnFrame then polls the mission, refreshing the text when its count changes and
 * starting ShowReward when it is done. ShowReward ends by raising the listener with the mission.
 * The movements go through Ease and share one fader, so only one of them may run at a time.
 */
#include "screens/battle/hud/UIMissionInfo.h"

#include "data/records/rtDataItem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/economy/GoodsText.h"
#include "player/quests/QuestInfo.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/lists/ItemSprites.h"

QUORVI_COMPONENT(UIMissionInfo);

void UIMissionInfo::Describe(engine::Fields& fields) {
    fields.Add("m_tranL", m_tranL);
    fields.Add("m_tranR", m_tranR);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_labelMissionInfo", m_labelMissionInfo);
    fields.Add("m_objClear", m_objClear);
    fields.Add("m_aniClear", m_aniClear);
    fields.Add("m_objReward", m_objReward);
    fields.Add("m_aniReward", m_aniReward);
    fields.Add("m_spriteReward", m_spriteReward);
    fields.Add("m_objRewardCount", m_objRewardCount);
    fields.Add("m_labelRewardCount", m_labelRewardCount);
}

// Old routines are stopped first: a ShowReward still waiting would read the new m_MissionInfo and
// report it as finished, and an old ease would compete for m_Fader. Clearing m_bShowReward lets
// the new mission be stamped in its turn.
void UIMissionInfo::SetInfo(std::shared_ptr<QuestInfo> missionInfo) {
    StopRoutines();
    m_MissionInfo = std::move(missionInfo);
    m_bShowReward = false;
    HideReward();
    StartRoutine(Unroll());
    UpdateMissionInfo();
}

void UIMissionInfo::UpdateMissionInfo() {
    if (!m_MissionInfo) return RUITools::SetLabelText(m_labelMissionInfo, "");
    // Remembered so that OnFrame rebuilds the text only when the count has moved.
    m_dShownCount = m_MissionInfo->GetQuestConditonCount();
    RUITools::SetLabelText(m_labelMissionInfo,
                           engine::Format("{0} : {1}/{2}", m_MissionInfo->GetQuestDescription(), m_dShownCount,
                                          m_MissionInfo->GetQuestTargetConditonCount()));
}

void UIMissionInfo::OnFrame() {
    if (!m_MissionInfo) return;
    if (m_MissionInfo->GetQuestConditonCount() != m_dShownCount) UpdateMissionInfo();
    // ShowReward raises m_bShowReward and nothing but SetInfo lowers it, so a mission that stays
    // done is stamped once.
    if (!m_bShowReward && m_MissionInfo->IsDone()) StartRoutine(ShowReward());
}

// Waits and eases in unscaled time, so the scroll opens at the same pace whatever the game's
// speed. The text stays hidden until there is room for it.
engine::Routine UIMissionInfo::Unroll() {
    RUITools::SetActive(m_labelMissionInfo, false);
    SetOpening(0);
    co_await engine::UnscaledSeconds(0.2f);
    PlayUISound("FX_scroll_open");
    EffectManager::AddEffectInPool("FX_UI_scroll_open", &GetNode());
    co_await Ease(0, 1, &UIMissionInfo::SetOpening);
    RUITools::SetActive(m_labelMissionInfo, true);
}

// Stamps the scroll, waits a second, shows the reward's icon and then its count, and rolls up.
// Without a reward item it goes from the stamp straight to rolling up, and the listener is raised
// either way.
engine::Routine UIMissionInfo::ShowReward() {
    m_bShowReward = true;
    RUITools::SetActive(m_objClear, true);
    m_aniClear->Restart();
    PlayUISound("FX_stamp");
    co_await engine::Seconds(1);

    if (const rtDataItem* rewardItem = m_MissionInfo->GetQuestRewardItem()) {
        RUITools::SetActive(m_objReward, true);
        m_aniReward->Restart();
        RUITools::SetSprite(m_spriteReward, UIFuntion::GetSpriteAtlas(m_spriteReward->GetAtlas(), rewardItem),
                            UIFuntion::GetItemIconName(rewardItem->m_strIconName, true));
        co_await engine::Seconds(0.5f);
        RUITools::SetActive(m_objRewardCount, true);
        RUITools::SetLabelText(m_labelRewardCount,
                               "+" + UIFuntion::GetMeasureString(m_MissionInfo->GetQuestRewardCount()));
        co_await Ease(0, 1, &UIMissionInfo::LiftRewardCount);
        co_await engine::Seconds(1.2f);
    }

    HideReward();
    RUITools::SetActive(m_labelMissionInfo, false);
    co_await Ease(1, 0, &UIMissionInfo::SetOpening);
    OnMissionRewardEvent(m_MissionInfo);
}

// Update runs before apply, so the step that ends the fade is still applied and the value does not
// stop short of fTo. Each ease lasts 0.2 s.
engine::Routine UIMissionInfo::Ease(float fFrom, float fTo, void (UIMissionInfo::*apply)(float)) {
    m_Fader.Start(fFrom, fTo, 0.2f, VelmorMath::easeOutCubic);
    while (m_Fader.IsDoing()) {
        m_Fader.Update(engine::UnscaledDeltaTime());
        (this->*apply)(m_Fader.GetCurValue());
        co_await engine::NextFrame();
    }
}

// Maps 0 to 1 onto rolled up to fully open. At 0.5 the ends stand at -68.5 and 137 * 0.5 = 68.5,
// and the background is 152 + 20 = 172 wide; the 20 remains when the scroll is shut.
void UIMissionInfo::SetOpening(float fOpening) {
    m_tranL->SetLocalPosition({-137 * fOpening, 0, 0});
    m_tranR->SetLocalPosition({137 * fOpening, 0, 0});
    m_spriteBG->SetWidth(static_cast<int>(304 * fOpening + 20));
}

// Because the ease starts near 0, the label drops back from the height at which the last reward
// left it.
void UIMissionInfo::LiftRewardCount(float fLift) { m_labelRewardCount->GetNode().SetLocalPosition({0, 20 * fLift, 0}); }

void UIMissionInfo::HideReward() {
    RUITools::SetActive(m_objClear, false);
    RUITools::SetActive(m_objReward, false);
    RUITools::SetActive(m_objRewardCount, false);
}
