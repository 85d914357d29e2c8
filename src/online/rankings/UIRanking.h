#pragma once

#include "online/rankings/UIRankingList.h"
#include "ui/popups/UIPopUp.h"

/// The game service's leaderboard of best survival days.
class UIRanking : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_RANKING; }
    void SetLocalize() override { LocalizeLabels({"$strKey_UI_Ranking_Name"}); }

    /// Shows the rows of the last load, and starts a new one.
    void SetInfo();
    void SetRankInfo();

private:
    void OnCreated() override;
    void OnLanguageChange() override;

    std::vector<engine::Handle<UIRankingBaseItem>> m_Top3;
    engine::Handle<UIRankingBaseItem> m_MyRank;
    engine::Handle<UIRankingList> m_UIRankingList;
};
