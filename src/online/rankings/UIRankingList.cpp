/*
 * Feeds two ranking lists that scroll over the places below the top three. SetInfo stores the
 * entries and starts again from the top; UpdateDragList then fills the window's rows, asking
 * ShowEntry of the concrete list for content and for whether to highlight the row.
 */
#include "online/rankings/UIRankingList.h"

QUORVI_COMPONENT(UIRankingList);
QUORVI_COMPONENT(UILeagueList);

void UILowerRanks::UpdateDragList(int nStartIndex) {
    FillWindow<UIRankingItem>(nStartIndex, m_nLastRank - kTopCount, [this](UIRankingItem& row, int i) {
        // Index 0 of the window is entry 3 and place 4, because the top three are left out.
        row.SetRank(kTopCount + i + 1);
        // ShowEntry leaves the row alone past the last entry, so the row must be emptied first.
        row.SetInit();
        row.SetMyRank(ShowEntry(row, kTopCount + i));
    });
}

void UIRankingList::SetInfo(std::vector<stLeaderBoardInfo> listRankingInfo, const ServiceScore* myScore) {
    m_listRankingInfo = std::move(listRankingInfo);
    m_MyScore = myScore ? std::optional(*myScore) : std::nullopt;
    ShowFromTop();
}

bool UIRankingList::ShowEntry(UIRankingItem& row, size_t nIndex) const {
    if (nIndex >= m_listRankingInfo.size()) return false;
    row.SetInfo(m_listRankingInfo[nIndex]);
    // Without an own score no row stands out.
    return m_MyScore && m_MyScore->userID == m_listRankingInfo[nIndex].score.userID;
}

void UILeagueList::SetInfo(std::vector<stRankScore> listLeagueScore, stRankScore myLeagueScore,
                           SelectTabTypeLeague eSelectType, std::string strScore) {
    m_listLeagueScore = std::move(listLeagueScore);
    m_myLeagueScore = std::move(myLeagueScore);
    m_eSelectType = eSelectType;
    m_strScore = std::move(strScore);
    ShowFromTop();
}

void UILeagueList::ShowTop(const std::vector<engine::Handle<UIRankingBaseItem>>& rows) const {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetInit();
        if (i >= m_listLeagueScore.size()) continue;
        rows[i]->SetRank(static_cast<int>(i) + 1);
        ShowScore(*rows[i], i);
    }
}

void UILeagueList::ShowScore(UIRankingBaseItem& row, size_t nIndex) const {
    if (nIndex >= m_listLeagueScore.size()) return;
    m_eSelectType == STTL_Goal ? row.SetGoalInfo(m_listLeagueScore[nIndex])
                               : row.SetInfo(m_listLeagueScore[nIndex], m_strScore);
}

bool UILeagueList::ShowEntry(UIRankingItem& row, size_t nIndex) const {
    ShowScore(row, nIndex);
    // The web board's entries are matched by player name, not by a user ID.
    return nIndex < m_listLeagueScore.size() && m_listLeagueScore[nIndex].playerName == m_myLeagueScore.playerName;
}
