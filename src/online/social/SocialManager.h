#pragma once

#include <memory>

#include "foundation/singletons/SceneSingleton.h"
#include "online/social/SocialSystem.h"

/// The one way to the platform's game service. Until `SocialInitialization` it does nothing and answers false or none.
class SocialManager : public SceneSingleton<SocialManager> {
public:
    /// Signs in silently. Here and below the listener hears only of a sign-in that this call brought about.
    void SocialInitialization(CorvaneEventListener loginCompleteEvent);
    void SocialLogin(CorvaneEventListener loginCompleteEvent);
    void SocialLogOut();
    bool IsSignInProcessDone() const { return m_SocialSystem && m_SocialSystem->IsSignInProcessDone(); }
    bool IsSocialAuthenticated() const { return m_SocialSystem && m_SocialSystem->IsSocialAuthenticated(); }
    bool IsCloudDataAuthenticated() const { return m_SocialSystem && m_SocialSystem->IsCloudDataAuthenticated(); }
    const ServiceProfile* GetMyProfile() const { return m_SocialSystem ? m_SocialSystem->GetMyProfile() : nullptr; }

    void SendLeaderBoardScore(int nScore);
    /// Loads the rows behind a blocked screen; false when signed out. During a load the listener is not taken.
    bool GetLeaderBoardScore(CorvaneEventListener callbackDone);
    /// Of the last load, by rank.
    const std::vector<stLeaderBoardInfo>& GetLeaderBoardInfo() const;
    const ServiceScore* GetMyScore() const { return m_SocialSystem ? m_SocialSystem->GetMyScore() : nullptr; }
    void ShowLeaderBoardUI();

    void SendAchievement(const std::string& strID, float fRate);
    void SendAchievementCount(const std::string& strID, int nCount);
    void GetAchievement(CorvaneEventListenerstIAchievementParam listener);
    void ShowAchievementUI();

    /// Writes the record, as it is now, to the cloud slot; or reads the slot over it, in which case it must live until
    /// the result and is good only after a success. While the slot is busy a request with a listener waits its turn,
    /// and one without is dropped.
    void SaveLoadCloudData(bool bRestore, SerializerJson& gamedata,
                           CorvaneEventListenerstResultCloudDataParam resultCallBack);
    bool IsGoogleLoadSaveProcessDone() const { return m_SocialSystem && m_SocialSystem->IsGoogleLoadSaveProcessDone(); }

private:
    engine::Routine WaitForLeaderBoard(CorvaneEventListener callbackDone);

    std::unique_ptr<SocialSystem> m_SocialSystem;
    bool m_bLeaderBoardLoading = false;
};
