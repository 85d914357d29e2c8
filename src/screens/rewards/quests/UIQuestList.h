#pragma once

#include "player/PlayerListeners.h"
#include "ui/lists/UIListBase.h"

/// A recycled list of quests. Those that are paid sort last, and cannot be scrolled to.
class UIQuestList : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;
    using UIListBase::Init;
    void Init(CorvaneEventListenertQuestInfoParam rewardEvent) { OnQuestRewardEvent = std::move(rewardEvent); }
    void SetItemData(const QuestList& listQuest);
    void UpdateDragList(int nStartIndex) override;
    /// A new row bears the type of the quest it first shows.
    void NameNewRow(UIListItemBase& row, int nDataIndex) override;

private:
    void UpdateList();

    QuestList m_listQuest;
    /// Shown while there is nothing to list.
    engine::Handle<engine::Node> m_objEmpty;
    CorvaneEventListenertQuestInfoParam OnQuestRewardEvent;
};

class UIChallengeList : public UIQuestList {};
class UIAchievementList : public UIQuestList {};
