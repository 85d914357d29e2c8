/*
 * Fills the board from shared league data, the player's own row first and then the list, which
 * also supplies the top three. The data is kept in a member because SetLeagueRankingInfo reads the
 * player's score from it.
 */
#include "screens/battle/rumble/UIBossRumbleRank.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "online/leagues/LeagueData.h"
#include "online/rankings/UIRankingItem.h"
#include "online/rankings/UIRankingList.h"
#include "player/state/PlayerGameInfo.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIBossRumbleRank);

void UIBossRumbleRank::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_Top3", m_Top3);
    fields.Add("m_MyRank", m_MyRank);
    fields.Add("m_UILeagueList", m_UILeagueList);
}

void UIBossRumbleRank::SetInfo(std::shared_ptr<LeagueData> leagueData) {
    m_leagueData = std::move(leagueData);
    // Null drops the kept data but leaves the rows as they were.
    if (!m_leagueData) return;
    const stRankScore& mine = m_leagueData->myLeagueScore;
    m_MyRank->SetInfo(mine, ToLocalize("$strKey_UI_Score"));
    m_MyRank->SetRank(mine.rank);
    // Has to follow the numeric SetRank, whose text it replaces for an unranked player with a
    // league point of 2 or more.
    if (mine.rank == stRankScore::kUnranked && PlayerGameInfo::Instance()->GetJoinLeaguePoint() > 1)
        m_MyRank->SetRank("1000+");
    SetLeagueRankingInfo(m_leagueData->listLeagueScore);
}

void UIBossRumbleRank::SetLeagueRankingInfo(const std::vector<stRankScore>& listLeagueScore) {
    m_UILeagueList->SetInfo(listLeagueScore, m_leagueData->myLeagueScore, STTL_None, ToLocalize("$strKey_UI_Score"));
    m_UILeagueList->ShowTop(m_Top3);
}
