/*
 * Runs the challenge popup with its two reward boxes, and the second popup that shows what a box
 * gave. SetInfo supplies the player's state, from which the list, both gauges and the box clicks
 * then read. A click on a box that is full enough asks that state for the items and passes them to
 * UIChallengeCountReward, which reveals them one by one.
 */
#include "screens/rewards/quests/UIChallenge.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/effects/EffectManager.h"
#include "screens/rewards/quests/UIQuestList.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIChallenge);
QUORVI_COMPONENT(UIChallengeCountReward);

namespace {

/// The challenges that open each box.
constexpr int kSmallBox = 5, kLargeBox = 10;

// The cast avoids an integer division, which would give 0 for 3 of 5 in place of 0.6. A count
// above the target is passed on as it is: 7 of 5 gives 1.4 and the text 7/5. The target must not
// be 0.
void ShowGauge(engine::ProgressBar& bar, engine::Label& label, int nCount, int nTarget) {
    bar.SetValue(static_cast<float>(nCount) / nTarget);
    label.SetText(engine::Format("{0}/{1}", nCount, nTarget));
}

}  // namespace

void UIChallenge::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_ChallengeList", m_ChallengeList);
    fields.Add("m_progress5", m_progress5);
    fields.Add("m_label5", m_label5);
    fields.Add("m_progress10", m_progress10);
    fields.Add("m_label10", m_label10);
    fields.Operation("OnClickReward5", &UIChallenge::OnClickReward5);
    fields.Operation("OnClickReward10", &UIChallenge::OnClickReward10);
}

void UIChallenge::Init(CorvaneEventListenertQuestInfoParam rewardEvent) {
    m_ChallengeList->Init(std::move(rewardEvent));
}

void UIChallenge::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    RefreshChallengeInfo();
}

void UIChallenge::RefreshChallengeInfo() {
    // A refresh may arrive before SetInfo has supplied the player, and then does nothing.
    if (!m_getPlayerGameInfo) return;
    m_ChallengeList->SetItemData(m_getPlayerGameInfo->GetChallengeInfo());
    UpdateGuardianBoxGage();
}

void UIChallenge::UpdateGuardianBoxGage() {
    ShowGauge(*m_progress5, *m_label5, m_getPlayerGameInfo->GetCurChallengeSucess5Count(), kSmallBox);
    ShowGauge(*m_progress10, *m_label10, m_getPlayerGameInfo->GetCurChallengeSucess10Count(), kLargeBox);
}

void UIChallenge::OnClickReward5() {
    // The count is checked on the click, since the button can be pressed before the gauge is full.
    if (m_getPlayerGameInfo->GetCurChallengeSucess5Count() >= kSmallBox) OpenBox(1);
}

void UIChallenge::OnClickReward10() {
    if (m_getPlayerGameInfo->GetCurChallengeSucess10Count() >= kLargeBox) OpenBox(5);
}

void UIChallenge::OpenBox(int nRewardCount) {
    const ItemList listItem = m_getPlayerGameInfo->ChallengeSucessCountReward(nRewardCount);
    // Without items no popup opens.
    if (listItem.empty()) return;
    // The items have been fetched by now, so a popup that fails to open costs only the display.
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIChallengeCountReward>(UI_CHALLENGE_COUNT_REWARD))
        popup->SetInfo(listItem);
}

void UIChallengeCountReward::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_RewardItemIcon", m_RewardItemIcon);
}

void UIChallengeCountReward::SetInfo(const ItemList& listItem) {
    // Stops an earlier reveal, which would otherwise switch icons back on after they are hidden
    // below.
    StopRoutines();
    for (engine::Sprite* icon : m_RewardItemIcon) RUITools::SetActive(icon, false);
    RUITools::SetLabelText(m_labelDescription,
                           CorvaneDataManager::ToLocalize("$strKey_UI_Challenge_CountReward_Description",
                                                          static_cast<int>(listItem.size())));
    // A single item goes to the middle icon: 5 / 2 = 2, the third of five. It appears at once,
    // without the routine's delay.
    if (listItem.size() == 1) return ShowReward(m_RewardItemIcon.size() / 2, *listItem.front());
    StartRoutine(ShowRewards(listItem));
}

engine::Routine UIChallengeCountReward::ShowRewards(ItemList listItem) {
    // Items beyond the number of icons are not shown, though the description counts them all. The
    // wait comes first, so five items appear from 0.1 to about 0.5 seconds.
    for (size_t i = 0; i < std::min(listItem.size(), m_RewardItemIcon.size()); ++i) {
        co_await engine::Seconds(0.1f);
        ShowReward(i, *listItem[i]);
    }
}

void UIChallengeCountReward::ShowReward(size_t nSlot, const ItemInfo& itemInfo) {
    engine::Sprite* icon = m_RewardItemIcon[nSlot];
    RUITools::SetActive(icon, true);
    UIFuntion::ShowItemIcon(icon, itemInfo.GetItemData());
    EffectManager::AddEffectInPool("FX_UI_acquire_success2", &icon->GetNode());
}
