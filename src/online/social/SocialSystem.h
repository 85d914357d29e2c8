/*
 * Defines what a back end must supply and keeps the state that its callbacks fill: the rows, the
 * player's own score and the progress flags. Callers start an operation and then poll a flag or
 * wait for a listener. Signing in, loading scores and fetching profiles are left to the derived
 * class, while achievements and the leaderboard screen go straight to the game service.
 */
#pragma once

#include "online/social/GameService.h"
#include "player/PlayerListeners.h"

class SerializerJson;

/// A row of the leaderboard. It stays without a profile when the service knows none.
struct stLeaderBoardInfo {
    ServiceScore score;
    std::optional<ServiceProfile> profile;
};

/// A back end of `SocialManager`, which documents the operations.
class SocialSystem : public engine::Tracked {
public:
    explicit SocialSystem(GameService& service) : m_service(service) {}
    virtual ~SocialSystem() = default;

    virtual void SocialInitialization(CorvaneEventListener loginCompleteEvent) = 0;
    virtual void SocialLogin(CorvaneEventListener loginCompleteEvent) = 0;
    virtual void SocialLogOut() = 0;
    virtual void SocialSignInCallback(bool bSuccess) = 0;
    virtual void SendLeaderBoardScore(int nScore) = 0;
    virtual void GetMyLeaderBoardScore() = 0;
    virtual bool GetLeaderBoardScore() = 0;
    /// Signed out, the listener hears of no profiles.
    virtual void GetUserProfile(const std::vector<std::string>& userIDs,
                                CorvaneEventListenerstIUserProfilesParam listener) = 0;
    virtual void SendAchievement(const std::string& strID, float fRate);
    virtual void SendAchievementCount(const std::string& strID, int nCount);
    virtual void GetAchievement(CorvaneEventListenerstIAchievementParam listener);
    // The default leaves the record untouched and does not call the listener, so a back end with
    // cloud saves has to override it.
    virtual void SaveLoadCloudData(bool /*bRestore*/, SerializerJson&, CorvaneEventListenerstResultCloudDataParam) {}
    virtual const ServiceProfile* GetMyProfile() const { return m_service.LocalUser(); }
    virtual bool IsGoogleLoadSaveProcessDone() const { return false; }
    virtual bool IsCloudDataAuthenticated() const { return true; }
    virtual bool IsSocialAuthenticated() const = 0;
    virtual std::string GetLeaderBoardID() const = 0;

    void ShowLeaderBoardUI() { m_service.ShowLeaderBoard(GetLeaderBoardID()); }
    const std::vector<stLeaderBoardInfo>& GetLeaderBoardInfo() const { return m_listLeaderBoardInfo; }
    // Points into the member itself, so don't keep it across a later change of the score; null
    // while there is none.
    const ServiceScore* GetMyScore() const { return m_MyScore ? &*m_MyScore : nullptr; }
    bool IsSignInProcessDone() const { return m_bSignInProcessDone; }
    bool IsLeaderBoardProcessDone() const { return m_bLeaderBoardProcessDone; }

protected:
    void callbackLeaderBoardScore(const std::vector<ServiceScore>& scores);
    void callbackUserProfiles(const std::vector<ServiceProfile>& profiles);

    // Held by reference, so the service must outlive the back end.
    GameService& m_service;
    std::vector<stLeaderBoardInfo> m_listLeaderBoardInfo;
    std::optional<ServiceScore> m_MyScore;
    // The leaderboard flag starts as true because no load is under way yet; `callbackUserProfiles`
    // sets it again at the end of one.
    bool m_bSocialAuthenticated = false, m_bSignInProcessDone = false, m_bLeaderBoardProcessDone = true;
    CorvaneEventListener OnLoginCompleteEvent;
};
