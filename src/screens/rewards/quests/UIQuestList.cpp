/*
 * Keeps a copy of the quests and shows those still open in a scrolling list, with a notice when
 * there are none. SetItemData sets the row count through UpdateList, and UpdateDragList fills the
 * rows in view.
 */
#include "screens/rewards/quests/UIQuestList.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "player/quests/QuestInfo.h"
#include "screens/rewards/quests/UIQuestListItem.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIChallengeList);
QUORVI_COMPONENT(UIAchievementList);

void UIQuestList::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_objEmpty", m_objEmpty);
}

void UIQuestList::SetItemData(const QuestList& listQuest) {
    m_listQuest = listQuest;
    UpdateList();
}

void UIQuestList::UpdateList() {
    // A finished quest stays open until its reward is taken. ShowRows gets just the count, and
    // rows take quests by index, so open quests must come first: with 5 open out of 8, they have
    // to be quests 0 to 4.
    const auto nOpen = std::ranges::count_if(
        m_listQuest, [](const auto& quest) { return !quest->IsDone() || !quest->IsGetedReward(); });
    ShowRows(static_cast<int>(nOpen));
    RUITools::SetActive(m_objEmpty, nOpen == 0);
}

void UIQuestList::UpdateDragList(int nStartIndex) {
    FillWindow<UIQuestListItem>(nStartIndex, m_listQuest.size(), [this](UIQuestListItem& row, int i) {
        row.SetEvent(OnQuestRewardEvent);
        row.SetInfo(m_listQuest[i]);
    });
}

// Names the row's node after its quest type. The index must lie within m_listQuest.
void UIQuestList::NameNewRow(UIListItemBase& row, int nDataIndex) {
    row.GetNode().SetName(engine::ToText(m_listQuest[nDataIndex]->GetQuestType()));
}
