#pragma once

#include "online/rankings/UIRankingItem.h"
#include "online/social/SocialSystem.h"
#include "ui/lists/UIListBase.h"

/// The places of a ranking below the top three, down to a last one. Places that nobody holds are shown empty.
class UILowerRanks : public UIListBase {
public:
    static constexpr int kTopCount = 3;

protected:
    explicit UILowerRanks(int nLastRank) : m_nLastRank(nLastRank) {}
    void ShowFromTop() { ShowRows(m_nLastRank - kTopCount); }
    /// Fills the row from the entry with that index, and answers whether it is the player's.
    virtual bool ShowEntry(UIRankingItem& row, size_t nIndex) const = 0;

private:
    void UpdateDragList(int nStartIndex) override;

    int m_nLastRank;
};

/// Of the game service's leaderboard.
class UIRankingList : public UILowerRanks {
public:
    UIRankingList() : UILowerRanks(25) {}
    void SetInfo(std::vector<stLeaderBoardInfo> listRankingInfo, const ServiceScore* myScore);

private:
    bool ShowEntry(UIRankingItem& row, size_t nIndex) const override;

    std::vector<stLeaderBoardInfo> m_listRankingInfo;
    std::optional<ServiceScore> m_MyScore;
};

QUORVI_ENUM(SelectTabTypeLeague, STTL_None, STTL_Goal);

/// Of a board on the web leaderboard.
class UILeagueList : public UILowerRanks {
public:
    UILeagueList() : UILowerRanks(100) {}
    /// `strScore` is the unit that follows a score.
    void SetInfo(std::vector<stRankScore> listLeagueScore, stRankScore myLeagueScore, SelectTabTypeLeague eSelectType,
                 std::string strScore);
    /// Shows the first three entries in rows of the popup's own.
    void ShowTop(const std::vector<engine::Handle<UIRankingBaseItem>>& rows) const;

private:
    bool ShowEntry(UIRankingItem& row, size_t nIndex) const override;
    void ShowScore(UIRankingBaseItem& row, size_t nIndex) const;

    std::vector<stRankScore> m_listLeagueScore;
    stRankScore m_myLeagueScore;
    std::string m_strScore;
    SelectTabTypeLeague m_eSelectType = STTL_None;
};
