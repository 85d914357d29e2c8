/*
 * Shows the rest bonus and reports it to a listener when the window closes. SetInfo keeps the
 * exact figures next to the formatted texts, and CloseWindow passes on the exact ones.
 */
#include "screens/rewards/notices/UIRestBonusReward.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/economy/GoodsText.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIRestBonusReward);

using CorvaneDataManager::ToLocalize;

void UIRestBonusReward::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_labelRewardInfo", m_labelRewardInfo);
}

void UIRestBonusReward::SetInfo(PlayerGameInfo*, int nMonsterCount, double dReward,
                                CorvaneEventListenerIntDoubleParam rewardEvent) {
    m_nMonsterCount = nMonsterCount;
    m_dReward = dReward;
    OnRestBonusRewardEvent = std::move(rewardEvent);
    RUITools::SetLabelText(m_labelDescription, ToLocalize("$strKey_UI_RestBonus_Description",
                                                          VelmorFuntion::PositionalNumber(nMonsterCount)));
    // Only the text is cut to a whole number: a reward of 1234.7 is formatted from 1234, while the
    // listener gets 1234.7.
    RUITools::SetLabelText(m_labelRewardInfo, ToLocalize("$strKey_UI_RestBonus_RewardInfo",
                                                         UIFuntion::GetMeasureString(std::trunc(dReward))));
}

void UIRestBonusReward::CloseWindow() {
    UIPopUp::CloseWindow();
    // The member is emptied before the listener runs, so a second close, even one from inside the
    // listener, does not report the reward again.
    std::exchange(OnRestBonusRewardEvent, {})(m_nMonsterCount, m_dReward);
}
