/*
 * Sorts the title table into owned, shown and hidden maps, with a fourth map holding all of them.
 * Init empties the maps and starts a routine that files one row a frame, so the maps fill up
 * gradually. AddTitleNameItem later moves a filed title to the owned map.
 */
#include "player/items/TitleNameManager.h"

#include "data/CorvaneDataManager.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(TitleNameManager);

namespace {

bool IsHidden(const rtDataTitleName& title) {
    // The answer is that of the frame in which the title is filed; the next Init asks again.
    if (title.m_ShowConditionType == SCT_Achieve)
        return !QuestManager::Instance()->CheckAchievementDone(title.m_ShowConditionValue);
    return title.m_ShowConditionType == SCT_Dont;
}

}  // namespace

void TitleNameManager::Init(const PlayerGameInfo* gameInfo) {
    // An earlier run must end before the maps are emptied, or it would go on filing beside the new
    // one.
    StopRoutines();
    for (Titles* titles : {&m_dicTitleNameData, &m_dicTitleNameGet, &m_dicTitleNameConfirm, &m_dicTitleNameUnConfirm})
        titles->clear();
    StartRoutine(SetTitleNameList(gameInfo));
}

// The pointer is used again after each wait, so the game info has to outlive the routine.
engine::Routine TitleNameManager::SetTitleNameList(const PlayerGameInfo* gameInfo) {
    // The table is looked up anew each frame, as newer tables may have replaced it.
    for (int i = 0; const rtDataTitleName* title = CorvaneDataManager::Rows<rtDataTitleName>().At(i); ++i) {
        File(gameInfo, *title);
        co_await engine::NextFrame();
    }
}

void TitleNameManager::File(const PlayerGameInfo* gameInfo, const rtDataTitleName& title) {
    const auto file = [&](Titles& titles, TitleNameStateType state) {
        titles.Add(title.Index, {state, &title});
        m_dicTitleNameData.Add(title.Index, {state, &title});
    };
    if (IsHaveTitleName(gameInfo, title.Index)) {
        file(m_dicTitleNameGet, TNST_GET);
    } else if (IsHidden(title)) {
        file(m_dicTitleNameUnConfirm, TNST_UNCONFIRM);
    } else {
        file(m_dicTitleNameConfirm, TNST_CONFIRM);
    }
}

void TitleNameManager::AddTitleNameItem(int nIndex) {
    stTitleNameInfo* title = m_dicTitleNameData.Find(nIndex);
    // A title not filed yet is left to the routine, which looks up ownership itself when it gets
    // there.
    if (!title) return;
    // Changes the entry inside the full map first, so that the copy added to the owned map carries
    // the new state.
    title->m_eTitleNameStateType = TNST_GET;
    m_dicTitleNameGet.Add(nIndex, *title);
    m_dicTitleNameConfirm.Remove(nIndex);
    m_dicTitleNameUnConfirm.Remove(nIndex);
}

bool TitleNameManager::IsHaveTitleName(const PlayerGameInfo* gameInfo, int nIndex) {
    return gameInfo->IsExistTitleName(nIndex);
}
