/*
 * Drives the SocialManager through sign-in, leaderboard, cloud slot and achievements, mostly on
 * the embedded game service and once on a TroubledService. Replies come on a later frame, so the
 * tests step or wait between a request and its check; the slot's answer to a signed-out player is
 * the exception. SignIn and LoadRanks hold the order the other tests rely on: initialise, log in,
 * then ask.
 */
#include "online/TroubledService.h"
#include "online/social/SocialManager.h"
#include "player/records/GameData.h"
#include "support/FileKinds.h"
#include "support/TestScreens.h"

namespace {

class GameServices : public ScreenTest {
protected:
    void SignIn() {
        social.SocialInitialization(nullptr);
        social.SocialLogin(nullptr);
        driver.Step(2);
    }
    std::vector<int> LoadRanks(bool bSignOutMeanwhile = false) {
        // The -1 stays if the callback never runs, which tells a load that did not end from one
        // that ended with an empty board.
        std::vector<int> ranks{-1};
        EXPECT_TRUE(social.GetLeaderBoardScore([&] {
            ranks.clear();
            for (const stLeaderBoardInfo& row : social.GetLeaderBoardInfo()) ranks.push_back(row.score.rank);
        }));
        EXPECT_TRUE(IsOpen(UI_SCREEN_BLOCK));
        if (bSignOutMeanwhile) social.SocialLogOut();
        // The callback writes to the local list, so the reply has to arrive within this wait. The
        // screen block must be gone after it however the load ended.
        driver.Wait(1);
        EXPECT_FALSE(IsOpen(UI_SCREEN_BLOCK));
        return ranks;
    }

    SocialManager& social = *SocialManager::Instance();
};

TEST_F(GameServices, OnlyAPlayerWhoStayedSignedInIsSignedInSilently) {
    int nSignIns = 0;
    social.SocialInitialization([&] { ++nSignIns; });
    EXPECT_FALSE(social.IsSignInProcessDone());
    driver.Step();
    EXPECT_TRUE(social.IsSignInProcessDone());
    EXPECT_FALSE(social.IsSocialAuthenticated() || social.GetLeaderBoardScore(nullptr));

    social.SocialLogin([&] { ++nSignIns; });
    driver.Step();
    social.SocialInitialization([&] { ++nSignIns; });
    driver.Step();
    EXPECT_EQ(nSignIns, 1);

    // A second service object plays the next start of the game and asks for a silent sign-in. In
    // the first round the player never signed out and is found again; the sign-out at the end of
    // that round makes the second find nobody.
    for (const bool bSignedIn : {true, false}) {
        LocalGameService nextRun;
        nextRun.Authenticate(true, nullptr);
        driver.Step();
        EXPECT_EQ(nextRun.LocalUser() != nullptr, bSignedIn);
        social.SocialLogOut();
    }
}

TEST_F(GameServices, AnAccountFileThatCannotBeReadIsSetAsideAndTheNewAccountIsTold) {
    const engine::Folder& data = driver.GetWorld().DataFolder();
    const engine::TemporaryFolder elsewhere;
    // The files that name an id all use 2f0c, so a new account with another id shows that nothing
    // was salvaged from them. Empty bytes mark the huge file, which is planted and not written.
    const std::pair<const char*, std::string> damaged[] = {
        {"a byte that is no UTF-8", "{\"id\": \"2f0c\", \"name\": \"Knight\xff\"}"},
        {"a lone surrogate", R"({"id": "2f0c", "name": "Knight\udc80"})"},
        {"cut off", R"({"id": "2f0c", "name": )"},
        {"no map", R"(["2f0c"])"},
        {"100 GB", {}},
    };
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        for (const std::string& name : data.List("Cloud")) data.Remove(name);
        if (bytes.empty()) {
            PlantKind(data, "Cloud/account.json", FileKind::HugeSparseFile, elsewhere.Root() + "/outside");
        } else {
            ASSERT_TRUE(data.Write("Cloud/account.json", bytes));
        }
        SignIn();
        driver.Wait(1);
        ASSERT_TRUE(social.GetMyProfile());
        EXPECT_NE(social.GetMyProfile()->id, "2f0c");

        const std::vector<std::string> kept = data.List("Cloud");
        const auto keptAs =
            std::ranges::find_if(kept, [](auto& name) { return name.starts_with("Cloud/account.json.un"); });
        ASSERT_NE(keptAs, kept.end());
        // The huge file is not read back, as that would take its full size in memory.
        if (!bytes.empty()) {
            EXPECT_EQ(data.Read(*keptAs), bytes);
        }
        ASSERT_TRUE(IsOpen(UI_MESSAGEBOX_YSE)) << driver.DescribeScreen();
        EXPECT_TRUE(driver.Shows(*data.Locate(*keptAs))) << driver.DescribeScreen();
        driver.Tap("UI_MessageBoxOK/Frame/OK");
        driver.Wait(1);
        // The new account is read again as it was made, and nothing more is told.
        const std::string id = social.GetMyProfile()->id;
        social.SocialLogOut();
        SignIn();
        driver.Wait(1);
        EXPECT_EQ(social.GetMyProfile()->id, id);
        EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSE));
        social.SocialLogOut();
    }
}

TEST_F(GameServices, TheBoardHoldsOnlyTheBestScoreThatWasPlayed) {
    SignIn();
    EXPECT_TRUE(LoadRanks().empty());
    // The best score is neither the first nor the last, so keeping either of those would fail.
    for (const int nDay : {3, 1200, 8}) social.SendLeaderBoardScore(nDay);
    ASSERT_THAT(LoadRanks(), testing::ElementsAre(1));
    EXPECT_EQ(social.GetMyScore()->formattedValue, "1,200");
    EXPECT_EQ(social.GetLeaderBoardInfo()[0].profile->userName, social.GetMyProfile()->userName);

    social.ShowLeaderBoardUI();
    Inspect("ServiceBoard");
    EXPECT_TRUE(driver.Shows("1,200"));
}

TEST_F(GameServices, ALoadEndsAfterAFailureOrASignOut) {
    // Put in place before the sign-in, so that the player signs in to this service. Its scores are
    // unset at first, which makes the first load fail.
    auto& service = driver.GetWorld().Provide<GameService>(std::make_unique<TroubledService>());
    SignIn();
    EXPECT_TRUE(LoadRanks().empty());
    // The rows are given out of order and must come back sorted by rank, even though the player
    // signs out before the reply.
    service.scores = ServiceScores{{}, {{"b", 2, "5"}, {"a", 1, "9"}}};
    EXPECT_THAT(LoadRanks(true), testing::ElementsAre(1, 2));
}

TEST_F(GameServices, TheSlotAnswersASignedOutPlayerAtOnceWithAFailure) {
    social.SocialInitialization(nullptr);
    driver.Step();
    GameData record;
    record.Init();
    std::vector<std::tuple<bool, bool, bool>> results;
    // No frame is stepped between these calls and the check, so the callback has to run within the
    // call. The first flag repeats whether a restore was asked for.
    for (const bool bRestore : {true, false})
        social.SaveLoadCloudData(bRestore, record, [&](stResultCloudData result) {
            results.emplace_back(result.m_bRestore, result.m_bSuccess, result.m_bIsHaveData);
        });
    EXPECT_EQ(results, (decltype(results){{true, false, false}, {false, false, false}}));
    EXPECT_TRUE(social.IsGoogleLoadSaveProcessDone());
}

TEST_F(GameServices, AchievementsKeepTheirBestProgressAndIgnoreAPlayerWhoIsSignedOut) {
    // Sent before the sign-in, so it must be lost: had it been kept, the best progress below would
    // be 90 and not 40.
    social.SendAchievementCount("level_30", 90);
    SignIn();
    for (const int nPercent : {40, 25}) social.SendAchievementCount("level_30", nPercent);
    social.SendAchievement("level_10", 100);
    std::vector<std::pair<double, bool>> progress;
    social.GetAchievement([&](const std::vector<ServiceAchievement>& all) {
        for (const ServiceAchievement& one : all) progress.emplace_back(one.percentCompleted, one.completed);
    });
    driver.Step();
    EXPECT_EQ(progress, (decltype(progress){{100, true}, {40, false}}));

    InEveryLanguage([&] {
        social.ShowAchievementUI();
        Inspect("ServiceAchievements");
    });
    EXPECT_TRUE(driver.Shows("40%"));
}

}  // namespace
