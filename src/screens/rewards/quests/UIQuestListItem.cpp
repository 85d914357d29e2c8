/*
 * Fills a quest's row from its QuestInfo and passes a claim on to whoever listens. SetInfo keeps
 * the shared quest, redraws the row from it and sets the reward button by CanClaim; OnClickReward
 * asks CanClaim again before it raises OnRewardEvent. The achievement row runs the same fill
 * first, then adds its own count, hides itself once the reward is taken and puts the chain's icon
 * in place of the quest's.
 */
#include "screens/rewards/quests/UIQuestListItem.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/quests/QuestInfo.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIQuestListItem);
QUORVI_COMPONENT(UIAchievementListItem);

using namespace RUITools;
using VelmorFuntion::PositionalNumber;

void UIQuestListItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteQuestIcon", m_spriteQuestIcon);
    fields.Add("m_labelQuestName", m_labelQuestName);
    fields.Add("m_labelQuestDescription", m_labelQuestDescription);
    fields.Add("m_spriteRewardIcon", m_spriteRewardIcon);
    fields.Add("m_labelRewardCount", m_labelRewardCount);
    fields.Add("m_labelConditionCount", m_labelConditionCount);
    fields.Add("m_progressConditionCount", m_progressConditionCount);
    fields.Add("m_labelReward", m_labelReward);
    fields.Add("m_UIButtonEffect", m_UIButtonEffect);
    fields.Add("m_objRewarded", m_objRewarded);
    fields.Operation("OnClickReward", &UIQuestListItem::OnClickReward);
}

// The quest must not be null. The argument is moved from, so the code below reads it through
// m_QuestInfo.
void UIQuestListItem::SetInfo(std::shared_ptr<QuestInfo> questInfo) {
    m_QuestInfo = std::move(questInfo);
    const QuestInfo& quest = *m_QuestInfo;
    SetSprite(m_spriteQuestIcon, quest.GetQuestIconName());
    SetLabelText(m_labelQuestName, quest.GetQuestName());
    SetLabelText(m_labelQuestDescription, quest.GetQuestDescription());
    SetLabelText(m_labelConditionCount, quest.GetQuestConditionCountProgressString());
    SetFillAmount(m_progressConditionCount, quest.GetQuestProgressConditionRate());
    UIFuntion::ShowItemIcon(m_spriteRewardIcon, quest.GetQuestRewardItem());
    SetLabelText(m_labelRewardCount, PositionalNumber(quest.GetQuestRewardCount()));

    const bool bTaken = quest.IsGetedReward();
    SetActive(m_objRewarded, bTaken);
    m_spriteQuestIcon->SetGray(bTaken);
    m_labelReward->SetKey(bTaken ? "$strKey_UI_Rewarded" : "$strKey_UI_Reward");
    m_UIButtonEffect->SetEnable(CanClaim());
}

bool UIQuestListItem::IsQuestDone() const { return m_QuestInfo && m_QuestInfo->IsDone(); }
// Reads back the bar's fill, so it gives the rate as of the last SetInfo and not the quest's rate
// now.
float UIQuestListItem::IsQuestProcessRate() const { return GetFillAmount(m_progressConditionCount); }
int UIQuestListItem::GetAchievementListIndex() const {
    return m_QuestInfo ? m_QuestInfo->GetAchievementListIndex() : 0;
}
// IsQuestDone is false when there is no quest, so the second half never dereferences null.
bool UIQuestListItem::CanClaim() const { return IsQuestDone() && !m_QuestInfo->IsGetedReward(); }

void UIQuestListItem::OnClickReward() {
    if (CanClaim()) OnRewardEvent(m_QuestInfo);
}

void UIAchievementListItem::Describe(engine::Fields& fields) {
    UIQuestListItem::Describe(fields);
    fields.Add("m_labelAchievementTargetCount", m_labelAchievementTargetCount);
}

// The base takes its own copy of the pointer, so questInfo is still set for the lines below. A
// count of 3 out of 10 reads "3 / 10".
void UIAchievementListItem::SetInfo(std::shared_ptr<QuestInfo> questInfo) {
    UIQuestListItem::SetInfo(questInfo);
    SetLabelText(m_labelAchievementTargetCount, PositionalNumber(questInfo->GetAchievementCurCount()) + " / " +
                                                    PositionalNumber(questInfo->GetAchievementMaxCount()));
    if (questInfo->IsGetedReward()) SetActive(this, false);
    // Must follow the base fill, which has already set the quest's icon on the same sprite.
    // Without a matching row that icon stays.
    if (const auto* chain = CorvaneDataManager::Row<rtDataAchievementList>(GetAchievementListIndex()))
        SetSprite(m_spriteQuestIcon, chain->m_IconName);
}
