#pragma once

#include <map>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "online/social/GameService.h"

/// The embedded game service: one account with its scores, achievements and slots, kept as files in a folder. Games
/// that share the folder share the account. Whether it is signed in is each game's own preference.
class LocalGameService : public GameService, public engine::System {
public:
    /// Without a folder, "Cloud" in the data folder.
    explicit LocalGameService(const std::string& strFolder = {});
    ~LocalGameService() override { WriteProgress(); }

    /// A silent attempt succeeds only when the last run ended signed in.
    void Authenticate(bool bSilent, CorvaneEventListenerBoolParam done) override;
    void SignOut() override;
    const ServiceProfile* LocalUser() const override { return m_user ? &*m_user : nullptr; }

    void ReportScore(int64_t nScore, const std::string& strLeaderBoardID) override;
    void LoadScores(const std::string& strLeaderBoardID, int nRowCount, Reply<ServiceScores> done) override;
    void LoadUsers(const std::vector<std::string>& userIDs, CorvaneEventListenerstIUserProfilesParam done) override;
    void ShowLeaderBoard(const std::string& strLeaderBoardID) override;

    void ReportProgress(const std::string& strAchievementID, double dProgress) override;
    void LoadAchievements(CorvaneEventListenerstIAchievementParam done) override;
    void ShowAchievements() override;

    void OpenSlot(const std::string& strName, Reply<ServiceSlot> done) override;
    void ReadSlot(const ServiceSlot& slot, Reply<engine::Bytes> done) override;
    void CommitSlot(const ServiceSlot& slot, const std::string& strDescription, const engine::Bytes& bytes,
                    CorvaneEventListenerBoolParam done) override;

private:
    /// The highest value reported for each id.
    using Bests = std::map<std::string, double>;

    void BeginFrame() override;
    void OnAppPause(bool) override { WriteProgress(); }

    std::optional<ServiceProfile> OpenAccount();
    Bests ReadBests(std::string_view strFile) const;
    void RaiseBests(std::string_view strFile, const Bests& reported) const;
    void WriteProgress();
    ServiceScores Scores(const std::string& strLeaderBoardID) const;
    std::vector<ServiceAchievement> Achievements();

    engine::Folder m_folder;
    std::optional<ServiceProfile> m_user;
    /// Progress comes with every kill, so it is gathered here and written now and then.
    Bests m_unwrittenProgress;
    float m_fUnwrittenTime = 0;
    /// Where an account file that could not be read now lies, until the player has been told.
    std::string m_strSetAsideAccount;
};
