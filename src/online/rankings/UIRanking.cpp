/*
 * Draws the leaderboard rows held by the social manager on a podium, a list and a line for the
 * player. SetInfo asks for a new load and draws the rows already held; when the load answers, its
 * listener runs SetRankInfo again.
 */
#include "online/rankings/UIRanking.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "online/social/SocialManager.h"

QUORVI_COMPONENT(UIRanking);

void UIRanking::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_Top3", m_Top3);
    fields.Add("m_MyRank", m_MyRank);
    fields.Add("m_UIRankingList", m_UIRankingList);
}

void UIRanking::OnCreated() {
    UIPopUp::OnCreated();
    m_UIRankingList->Init();
}

void UIRanking::OnLanguageChange() {
    UIPopUp::OnLanguageChange();
    if (!IsOpened() || !SocialManager::Instance()) return;
    // The places of the podium that no one holds say so in the new language.
    for (const auto& place : m_Top3)
        if (place) place->SetLocalize();
    SetRankInfo();
}

void UIRanking::SetInfo() {
    SocialManager::Instance()->GetLeaderBoardScore({this, &UIRanking::SetRankInfo});
    SetRankInfo();
}

void UIRanking::SetRankInfo() {
    const SocialManager* social = SocialManager::Instance();
    const std::vector<stLeaderBoardInfo>& rows = social->GetLeaderBoardInfo();
    // Stops at the shorter of the two: with three places and two rows, the third place is left as
    // it was.
    for (size_t i = 0; i < std::min(m_Top3.size(), rows.size()); ++i) {
        m_Top3[i]->SetRank(static_cast<int>(i) + 1);
        m_Top3[i]->SetInfo(rows[i]);
    }
    const ServiceScore* myScore = social->GetMyScore();
    m_UIRankingList->SetInfo(rows, myScore);
    m_MyRank->SetInfo(social->GetMyProfile(), myScore, CorvaneDataManager::ToLocalize("$strKey_UI_Day"));
    if (!myScore) return;
    const auto myRow =
        std::ranges::find_if(rows, [&](const stLeaderBoardInfo& row) { return row.score.userID == myScore->userID; });
    // The position among the rows wins over the service's rank, so this line agrees with the list:
    // index 4 gives 5. A player who is not among the rows gets the rank in the score.
    m_MyRank->SetRank(myRow == rows.end() ? myScore->rank : static_cast<int>(myRow - rows.begin()) + 1);
}
