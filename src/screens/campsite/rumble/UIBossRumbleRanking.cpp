/*
 * Opens the boss rumble ranking according to the state of the rank data: loaded data is shown at
 * once and refreshed by a request, loading data is waited for, and anything else gives the network
 * error. The popup gets scaled copies of the board, first the one at hand and then the one present
 * when the request reports back. The screen block stays up during both waits.
 */
#include <algorithm>

#include "engine/core/Routine.h"
#include "online/leagues/BossRumbleRankManager.h"
#include "online/leagues/LeagueData.h"
#include "player/formulas/Formulas.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/rumble/UIBossRumbleRank.h"
#include "screens/battle/rumble/UIBossRumbleResult.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/rumble/UIBossRumble.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"

namespace {

/// A copy of the board with its scores in the unit that screens show.
std::shared_ptr<LeagueData> AsShown(const LeagueData& board) {
    // Scaling works on a copy because the manager's board has to keep plain scores: they are
    // compared with the record later, and scaling in place would multiply them again at the next
    // showing. The product is formed in double, so the multiplication cannot overflow an int.
    auto shown = std::make_shared<LeagueData>(board);
    const auto scale = [](stRankScore& entry) {
        entry.score = SaturatedInt(static_cast<double>(entry.score) * kBossRumbleScoreFactor);
    };
    std::ranges::for_each(shown->listLeagueScore, scale);
    scale(shown->myLeagueScore);
    return shown;
}

}  // namespace

void UIBossRumble::OnOpenBossRumbleRank() {
    BossRumbleRankManager& ranks = *BossRumbleRankManager::Instance();
    if (ranks.IsLoadedRankData()) {
        if (m_getPlayerGameInfo->GetUniqueID() == "guest") return;
        if (!ranks.GetRankingInfo({this, &UIBossRumble::OnBossRumbleRankLoadDone})) return ShowNetworkError();
        if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBossRumbleRank>(UI_BOSSRUMBLERANK))
            popup->SetInfo(AsShown(*ranks.GetBossRumbleRankData()));
        UIScreenBlock::Show();
    } else if (ranks.IsLoadingRankData()) {
        StartRoutine(OpenRankOnceLoaded());
    } else {
        ShowNetworkError();
    }
}

engine::Routine UIBossRumble::OpenRankOnceLoaded() {
    UIScreenBlock::Show();
    co_await engine::Until([] { return !BossRumbleRankManager::Instance()->IsLoadingRankData(); });
    // The block of this wait comes off before the second try, which puts up its own for the
    // request. If loading has failed, that try ends in the network error.
    UIScreenBlock::Hide();
    OnOpenBossRumbleRank();
}

void UIBossRumble::OnBossRumbleRankLoadDone(const std::string&) {
    UIScreenBlock::Hide();
    BossRumbleRankManager& ranks = *BossRumbleRankManager::Instance();
    const auto& board = ranks.GetBossRumbleRankData();
    // The board keeps the plain score, and may be behind the record.
    const int nBest = m_getPlayerGameInfo->GetBossRumbleBestScore() / kBossRumbleScoreFactor;
    if (board->myLeagueScore.score < nBest) ranks.SetRankingScore(nBest);
    // The popup is looked up, not opened, so one closed in the meantime stays closed. The better
    // score above is sent either way.
    if (auto* popup = OpenedPopUp<UIBossRumbleRank>(UI_BOSSRUMBLERANK)) popup->SetInfo(AsShown(*board));
}
