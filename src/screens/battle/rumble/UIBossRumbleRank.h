#pragma once

#include <memory>
#include <vector>

#include "ui/popups/UIPopUp.h"

class LeagueData;
class UILeagueList;
class UIRankingBaseItem;
struct stRankScore;

/// The board of the boss rumble. Scores are shown as they are given, so the caller brings them to the screens' unit.
class UIBossRumbleRank : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLERANK; }
    void SetLocalize() override { LocalizeLabels({"$strKey_UI_BossRumble_Name"}); }

    /// May be called again, once the board has been loaded afresh.
    void SetInfo(std::shared_ptr<LeagueData> leagueData);

private:
    void SetLeagueRankingInfo(const std::vector<stRankScore>& listLeagueScore);

    std::shared_ptr<LeagueData> m_leagueData;
    std::vector<engine::Handle<UIRankingBaseItem>> m_Top3;
    engine::Handle<UIRankingBaseItem> m_MyRank;
    engine::Handle<UILeagueList> m_UILeagueList;
};
