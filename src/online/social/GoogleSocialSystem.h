#pragma once

#include <deque>

#include "online/social/SocialSystem.h"

/// The back end with sign-in, one leaderboard, achievements and one saved-game slot.
class GoogleSocialSystem : public SocialSystem {
public:
    static constexpr char kSlotName[] = "LastQuorviData";

    using SocialSystem::SocialSystem;

    void SocialInitialization(CorvaneEventListener loginCompleteEvent) override;
    void SocialLogin(CorvaneEventListener loginCompleteEvent) override;
    void SocialLogOut() override;
    void SocialSignInCallback(bool bSuccess) override;
    void SendLeaderBoardScore(int nScore) override;
    /// The player's own score comes with every load of the board.
    void GetMyLeaderBoardScore() override {}
    bool GetLeaderBoardScore() override;
    void GetUserProfile(const std::vector<std::string>& userIDs,
                        CorvaneEventListenerstIUserProfilesParam listener) override;
    void SaveLoadCloudData(bool bRestore, SerializerJson& gamedata,
                           CorvaneEventListenerstResultCloudDataParam resultCallBack) override;
    bool IsGoogleLoadSaveProcessDone() const override { return m_slotRequests.empty(); }
    bool IsCloudDataAuthenticated() const override { return IsSocialAuthenticated(); }
    bool IsSocialAuthenticated() const override { return m_bSocialAuthenticated && m_service.LocalUser(); }
    std::string GetLeaderBoardID() const override;

private:
    struct SlotRequest {
        /// What a read decodes into, and what a save writes.
        SerializerJson* record;
        engine::Bytes payload;
        CorvaneEventListenerstResultCloudDataParam listener;
        stResultCloudData result;
    };

    void OnScoresLoaded(const std::optional<ServiceScores>& scores);
    void StartSlotRequest();
    void OnSlotOpened(const std::optional<ServiceSlot>& slot);
    void OnSlotRead(const std::optional<engine::Bytes>& bytes);
    void EndSlotRequest(bool bSuccess);

    /// The first is running.
    std::deque<SlotRequest> m_slotRequests;
};

/// For a store that has no achievements.
class OneStoreSocialSystem : public GoogleSocialSystem {
public:
    using GoogleSocialSystem::GoogleSocialSystem;

    void SendAchievement(const std::string&, float) override {}
    void SendAchievementCount(const std::string&, int) override {}
    void GetAchievement(CorvaneEventListenerstIAchievementParam) override {}
};
