/*
 * Declares a popup that shares ownership of one league's data and shows one of its two boards at a
 * time, as the selected tab says.
 */
#pragma once

#include "online/rankings/UIRankingList.h"
#include "ui/popups/UIPopUp.h"

class UITab;

/// A league's boards and the time that it has left.
class UILeague : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_LEAGUE; }
    // Does nothing before a league is set. The countdown needs no call here, as its text is
    // localised anew each frame.
    void SetLocalize() override { SetLeagueName(); }

    void SetInfo(std::shared_ptr<LeagueData> leagueData);
    void OnClickTab(UITab* tab);

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetLeagueName();
    void SetLeagueRankingInfo(int nBoard);
    void SetMyRankInfo();

    std::shared_ptr<LeagueData> m_leagueData;
    std::vector<engine::Handle<UIRankingBaseItem>> m_Top3;
    engine::Handle<UIRankingBaseItem> m_MyRank;
    engine::Handle<UILeagueList> m_UILeagueList;
    /// The race board's, then the goal board's.
    std::array<engine::Handle<UITab>, 2> m_UITab;
    // Null means that the next click loads its board, whichever tab it is on.
    engine::Handle<UITab> m_SelectTab;
    engine::Handle<engine::Label> m_labelRemainTime;
};
