/*
 * Fills a popup with one league's podium, list, own rank and countdown. SetInfo stores the league
 * and selects the first tab, which loads that tab's board; OnClickTab later changes boards, and
 * OnFrame rewrites the time left. They share m_leagueData: SetMyRankInfo and SetLeagueRankingInfo
 * use it untested, so they may be called only after a check that it is set.
 */
#include "online/rankings/UILeague.h"

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/controls/UITab.h"

QUORVI_COMPONENT(UILeague);

using CorvaneDataManager::ToLocalize;

void UILeague::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_Top3", m_Top3);
    fields.Add("m_MyRank", m_MyRank);
    fields.Add("m_UILeagueList", m_UILeagueList);
    fields.Add("m_UITab", m_UITab);
    fields.Add("m_labelRemainTime", m_labelRemainTime);
    fields.Operation("OnClickTab", &UILeague::OnClickTab);
}

void UILeague::OnCreated() {
    UIPopUp::OnCreated();
    m_UILeagueList->Init();
}

void UILeague::SetInfo(std::shared_ptr<LeagueData> leagueData) {
    m_leagueData = std::move(leagueData);
    // A null league still replaces the old one: the countdown stops, and the texts shown last
    // stay.
    if (!m_leagueData) return;
    SetLeagueName();
    // A race league has no goal board, and its entries' dates mean nothing.
    RUITools::SetEnable(m_UITab[1]->m_btnTab.Get(), m_leagueData->GetRankingCount() > 1);
    // Makes the click below count as a change. Otherwise a popup left on the first tab would
    // return early and keep the former league's rows.
    m_SelectTab = nullptr;
    OnClickTab(m_UITab[0]);
    SetMyRankInfo();
}

void UILeague::SetLeagueName() {
    if (m_leagueData) RUITools::SetLabelText(m_labelLocalize.at(0), ToLocalize(m_leagueData->strLeagueName));
}

void UILeague::SetMyRankInfo() {
    PlayerGameInfo* player = PlayerGameInfo::Instance();
    const int nLocalScore = player->GetJoinLeaguePoint();
    stRankScore& mine = m_leagueData->myLeagueScore;
    // The local points stand in only while the league's own entry has 0. As mine is a reference,
    // this changes the shared league data too.
    if (mine.score == 0 && nLocalScore > 0) mine.score = nLocalScore;

    m_MyRank->SetInfo(mine, ToLocalize("$strKey_UI_Day"));
    m_MyRank->SetRank(mine.rank);
    // Replaces the "-" that an unranked entry has just been given. With a local score of 1 the "-"
    // stays; with 2 it becomes "1000+".
    if (mine.rank == stRankScore::kUnranked && nLocalScore > 1) m_MyRank->SetRank("1000+");
    if (mine.rank == stRankScore::kAtGoal) m_MyRank->SetGoalInfo(mine);
}

void UILeague::OnClickTab(UITab* tab) {
    // The clicked tab is stored as it is compared, so a second click on it loads nothing. Without
    // a league the exchange is not reached.
    if (!m_leagueData || std::exchange(m_SelectTab, tab) == tab) return;
    for (UITab* other : m_UITab) other->SetSelect(other == tab);
    SetLeagueRankingInfo(tab == m_UITab[1] ? 1 : 0);
}

void UILeague::SetLeagueRankingInfo(int nBoard) {
    m_UILeagueList->SetInfo(m_leagueData->GetLeagueScore(nBoard), m_leagueData->myLeagueScore,
                            nBoard == 1 ? STTL_Goal : STTL_None, ToLocalize("$strKey_UI_Day"));
    m_UILeagueList->ShowTop(m_Top3);
}

void UILeague::OnFrame() {
    constexpr VelmorFuntion::RemainTimeView kAllFields{
        .bViewDay = true, .bViewHours = true, .bViewMinutes = true, .bViewSeconds = true, .bForceViewChecked = true};
    if (!m_leagueData) return;
    const engine::Duration left = m_leagueData->endDateTime - TimeManager::Instance()->GetCurUtcTimeZone();
    // Only a negative rest counts as ended; at exactly 0 the remaining time is still shown.
    RUITools::SetLabelText(m_labelRemainTime, left.ticks < 0 ? ToLocalize("$strKey_UI_League_End")
                                                             : ToLocalize("$strKey_UI_RemainTime") + " : " +
                                                                   VelmorFuntion::FormatRemainTime(left, kAllFields));
}
