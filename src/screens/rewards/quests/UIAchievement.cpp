/*
 * Passes the achievement popup's listener and quests on to its list, which does the showing; a
 * refresh fetches the chains from the player's state and goes the same way.
 */
#include "screens/rewards/quests/UIAchievement.h"

#include "engine/scene/Fields.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/rewards/quests/UIQuestList.h"

QUORVI_COMPONENT(UIAchievement);

void UIAchievement::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_AchievementList", m_AchievementList);
}

void UIAchievement::Init(CorvaneEventListenertQuestInfoParam rewardEvent) {
    m_AchievementList->Init(std::move(rewardEvent));
}
void UIAchievement::SetInfo(const QuestList& listQuest) { m_AchievementList->SetItemData(listQuest); }
void UIAchievement::RefreshQuestInfo() { SetInfo(PlayerGameInfo::Instance()->GetAchievemneInfo()); }
