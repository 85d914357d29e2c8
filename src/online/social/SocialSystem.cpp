/*
 * Gives back ends the achievement calls they share and builds the leaderboard in two stages:
 * scores become rows without a profile, then the profiles of their users are fetched, joined to
 * the rows by user id, and the rows sorted by rank.
 */
#include "online/social/SocialSystem.h"

#include <algorithm>

void SocialSystem::SendAchievement(const std::string& strID, float fRate) {
    if (IsSocialAuthenticated()) m_service.ReportProgress(strID, fRate);
}

void SocialSystem::SendAchievementCount(const std::string& strID, int nCount) {
    if (IsSocialAuthenticated()) m_service.ReportProgress(strID, nCount);
}

void SocialSystem::GetAchievement(CorvaneEventListenerstIAchievementParam listener) {
    if (IsSocialAuthenticated()) m_service.LoadAchievements(std::move(listener));
}

void SocialSystem::callbackLeaderBoardScore(const std::vector<ServiceScore>& scores) {
    m_listLeaderBoardInfo.clear();
    std::vector<std::string> userIDs;
    for (const ServiceScore& score : scores) {
        m_listLeaderBoardInfo.push_back({score, std::nullopt});
        userIDs.push_back(score.userID);
    }
    GetUserProfile(userIDs, {this, &SocialSystem::callbackUserProfiles});
}

void SocialSystem::callbackUserProfiles(const std::vector<ServiceProfile>& profiles) {
    for (const ServiceProfile& profile : profiles)
        for (stLeaderBoardInfo& row : m_listLeaderBoardInfo)
            if (row.score.userID == profile.id) row.profile = profile;
    std::ranges::sort(m_listLeaderBoardInfo, {}, [](const stLeaderBoardInfo& row) { return row.score.rank; });
    // Set after the sort, so whoever polls the flag finds rows that are joined and in order. An
    // empty list of profiles gets here too and leaves the rows without one.
    m_bLeaderBoardProcessDone = true;
}
