/*
 * Drives the campsite's ranking and league buttons. A tap on the league button waits for fresh
 * network time, then either asks the player to join or opens the league popup. That popup is
 * filled at once with the league at hand and again when the ranking arrives, and the screen block
 * stays up in between. Joining restarts the player's run and leaves the campsite through the
 * loading scene.
 */
#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "online/leagues/LeagueManager.h"
#include "online/rankings/UILeague.h"
#include "online/rankings/UIRanking.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/hub/UICampsiteMode.h"
#include "ui/RUITools.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"
#include "ui/scenes/SceneManager.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

constexpr int kCampsiteStage = 1001;

/// How long those who took part can still look at a league that has ended.
constexpr double kResultHours = 6;

}  // namespace

void UICampsiteMode::OpenRank() {
    if (!CheckSocialLogin()) return;
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIRanking>(UI_RANKING)) popup->SetInfo();
}

// The button shows from the show time until the league ends, or until six hours after the end for
// a player with any joined league on record. Before the end `sinceEnd` is negative, so the hour
// test passes. Two hours after it, 2 < 6 keeps the button for one who joined, while 2 < 0 hides it
// for the rest. An unset show time hides it too.
void UICampsiteMode::UpdateLeagueButton() {
    const LeagueManager& leagues = *LeagueManager::Instance();
    const auto& joined = m_getPlayerGameInfo->GetJoinTheLeague();
    const engine::DateTime now = TimeManager::Instance()->GetCurUtcTimeZone(), show = leagues.GetLeagueShowDateTime();
    const engine::Duration sinceEnd = now - leagues.GetLeagueEndDateTime();
    SetActive(m_objLeagueParticipation, leagues.IsJoinLeague(joined));
    SetActive(m_objLeague,
              show != engine::DateTime() && now > show && sinceEnd.TotalHours() < (joined.empty() ? 0 : kResultHours));
}

void UICampsiteMode::OpenLeague() {
    if (CheckSocialLogin()) StartRoutine(EnterLeague());
}

engine::Routine UICampsiteMode::EnterLeague() {
    co_await AwaitFreshTime();
    const LeagueManager& leagues = *LeagueManager::Instance();
    if (!TimeManager::Instance()->IsLoadTimeZoneComplete()) {
        UIMessageString::Show(ToLocalize("$strKey_UI_Message_Network_Error"));
    } else if (TimeManager::Instance()->GetCurUtcTimeZone() <= leagues.GetLeagueStartDateTime()) {
        UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize("$strKey_UI_Information"),
                           ToLocalize("$strKey_UI_League_Start_Error"), ToLocalize("$strKey_UI_OK"));
    } else if (CheckSocialLogin()) {
        if (!leagues.IsJoinedLeague(m_getPlayerGameInfo->GetJoinTheLeague())) {
            AskYesNo(ToLocalize("$strKey_UI_League_Join_Description"), {this, &UICampsiteMode::JoinLeague});
        } else if (OpenLeagueRank()) {
            // Leaves without lifting the screen block, because `LeagueRankingInfoLoadDone` does
            // that once the ranking is in. The other branches fall through to the `Hide` below.
            co_return;
        }
    }
    UIScreenBlock::Hide();
}

bool UICampsiteMode::OpenLeagueRank() {
    const auto league = LeagueManager::Instance()->GetLeagueData();
    if (!league) return false;
    LeagueManager::Instance()->GetLeagueRankingInfo({this, &UICampsiteMode::LeagueRankingInfoLoadDone});
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UILeague>(UI_LEAGUE)) popup->SetInfo(league);
    UIScreenBlock::Show();
    return true;
}

// The block is lifted before the popup is looked up, so a popup closed in the meantime can't leave
// the screen locked.
void UICampsiteMode::LeagueRankingInfoLoadDone(const std::string& strLeagueID) {
    UIScreenBlock::Hide();
    if (auto* popup = OpenedPopUp<UILeague>(UI_LEAGUE))
        popup->SetInfo(LeagueManager::Instance()->GetLeagueData(strLeagueID));
}

// The league is fetched again, since it may have gone while the question was on screen; the box
// closes either way.
void UICampsiteMode::JoinLeague(UIMessageBox* box) {
    box->Close();
    const auto league = LeagueManager::Instance()->GetLeagueData();
    if (!league) return;
    PlayerGameInfo& player = *m_getPlayerGameInfo;
    player.JoinLeague(league->strLeagueID);
    // Dereferences the player's entry for this league, so `player.JoinLeague` has to come first.
    LeagueManager::Instance()->CreateLeague(*player.GetJoinTheLeague(league->strLeagueID));
    player.SetJoinLeaguePoint(1);
    player.RebirthStart();
    player.SetSurvivalModeLiveDay(1);
    player.SetCurStageIndex(kCampsiteStage);
    SceneManager::LoadScene(SceneManager::kLoadingScene);
}
