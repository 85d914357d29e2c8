/*
 * Plays the league code against the embedded boards and checks what goes over the wire, what the
 * managers then hold and what the screens show. A BoardServer keeps the scores and outlives the
 * Entrants of a test, so a second player in a fresh world meets what the first one left there. An
 * Entrant joins the league in its own world, after which Post and Load drive the LeagueManager and
 * keep the requests this caused. The last tests do without the server: they answer from routes,
 * parse reply lines directly or go through the screens.
 */
#include <atomic>

#include "app/Game.h"
#include "data/CorvaneDataManager.h"
#include "engine/widgets/Label.h"
#include "online/leagues/BossRumbleRankManager.h"
#include "online/leagues/LeagueManager.h"
#include "online/leagues/LeagueService.h"
#include "online/leagues/LocalLeagues.h"
#include "online/rankings/UILeague.h"
#include "online/rankings/UIRanking.h"
#include "online/social/SocialManager.h"
#include "support/LoopbackServer.h"
#include "support/TestPlayer.h"
#include "support/TestScreens.h"

namespace {

using testing::ElementsAre;

/// Long in game time, because a real server answers at its own pace while frames cost next to nothing.
constexpr float kPatience = 1e5f;

// The doubled braces come out single, as Format takes {0} and {1} for the type and the end. The
// codes differ by board, so the first part of a request tells which board it went to and whether
// it reads or writes.
std::string CalendarOf(std::string_view type, std::string_view end = "2026-03-09T00:00:00") {
    return engine::Format(
        R"({{"listLeagueData": [{{"leagueType": "{0}", "strLeagueID": "spring", "strLeagueName": "Spring",
        "privateCode": "write-race", "publicCode": "read-race", "privateCodeDev": "write-dev", "privateCodeGoal": "write-goal",
        "publicCodeGoal": "read-goal", "showDateTime": "2026-03-01T00:00:00", "startDateTime": "2026-03-01T00:00:00", "endDateTime": "{1}"}}]}})",
        type, end);
}

/// The embedded boards behind a real server, which writes down what it is asked.
class BoardServer {
public:
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }
    size_t RequestCount() {
        const std::lock_guard lock(m_mutex);
        return m_requests.size();
    }
    std::string Address() const { return m_server.Address(); }

    std::atomic<bool> failsOnTheGoalBoard = false;

private:
    engine::HttpReply Answer(std::string_view path) {
        const std::lock_guard lock(m_mutex);
        m_requests.emplace_back(path);
        // The boards' clock moves by a minute with each request, from midnight on 2 March: the
        // first is answered at 00:01, the second at 00:02. Entries thus differ in time however
        // fast the test runs.
        m_now = m_now + engine::Duration::FromMinutes(1);
        // The body would pass for an entry, so a caller that looked at it and not at the status
        // would take the failure for an answer.
        if (failsOnTheGoalBoard && path.starts_with("read-goal")) return {500, "ann|1|2|3"};
        return LocalLeagues::Answer(path, m_folder, m_now);
    }

    engine::TemporaryFolder m_folder;
    engine::DateTime m_now{2026, 3, 2};
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    // Declared last, so that it starts after the members Answer uses and is destroyed before them.
    LoopbackServer m_server{[this](std::string_view path) { return Answer(path); }};
};

/// A player in a world of their own.
struct Entrant {
    Entrant(BoardServer& boardServer, const std::string& calendar, const char* id, const char* name)
        : server(boardServer) {
        PlugGame(driver.GetWorld(), {.leaderboardAddress = server.Address()});
        // The handler holds a copy of the calendar, since the argument is often a temporary that
        // is gone while the world still asks for it.
        driver.GetWorld().GetHttp().Route("embedded://content/corvane_",
                                          [calendar](std::string_view) { return engine::HttpReply{.body = calendar}; });
        engine::CreateNode("Popups").Add<PopUpManager>();
        FetchNetworkTime();
        PlayerGameInfo& player = StartNewGame();
        player.SetUniqueID(id);
        player.SetNickName(name);
        player.JoinLeague("spring");
        driver.Step(3);
    }

    // Waits twice: the server counts a request as it comes in, before the game has had the reply,
    // so the board must also report that it is free. The number counts from the last TakeRequests
    // and is the least to wait for; the exact list is left to the caller's expectation.
    std::vector<std::string> Post(int nScore, size_t requests) {
        LeagueManager::Instance()->SetLeagueScore(nScore);
        driver.WaitUntil([&] { return server.RequestCount() >= requests; }, "the requests", kPatience);
        driver.WaitUntil(
            [&] {
                return LeagueManager::Instance()
                    ->GetNode()
                    .Children()[0]
                    ->Get<LeagueBase>()
                    ->IsLoadedLeagueRankingInfo();
            },
            "the post", kPatience);
        return server.TakeRequests();
    }

    // The requests of the load are left in loadRequests. The returned data belongs to the
    // LeagueManager, so read it while the entrant lives.
    const LeagueData& Load() {
        bool done = false;
        LeagueManager::Instance()->GetLeagueRankingInfo([&](const std::string&) { done = true; });
        EXPECT_FALSE(done);
        driver.WaitUntil([&] { return done; }, "the ranking", kPatience);
        loadRequests = server.TakeRequests();
        return *LeagueManager::Instance()->GetLeagueData();
    }

    void OpenLeague() {
        PopUpManager::Instance()->OpenPopUpUI<UILeague>(UI_LEAGUE)->SetInfo(LeagueManager::Instance()->GetLeagueData());
    }

    BoardServer& server;
    std::vector<std::string> loadRequests;
    engine::Driver driver{TestSettings()};
};

// The slashes in the id are escaped as %2F, which keeps it one part of the path. In the name the
// slash and the bar, which separate parts of a path and fields of a reply, are left out: A/n|n
// becomes Ann. The dev board gets the same score with 101 and the platform's name added.
TEST(Leagues, TwoPlayersRaceAndSeeEachOtherAsPlainText) {
    BoardServer server;
    // This entrant is a temporary, so Ann's world is gone before Bob's is made and her score is
    // left on the server alone.
    EXPECT_THAT(Entrant(server, CalendarOf("League_Base"), "a/../b", "[FF0000]A/n|n 한").Post(7, 2),
                ElementsAre("write-race/add/a%2F..%2Fb/7/0/%5BFF0000%5DAnn+%ED%95%9C",
                            "write-dev/add/a%2F..%2Fb/7/101/%5BFF0000%5DAnn+%ED%95%9C%28Linux%29"));

    Entrant bob(server, CalendarOf("anything"), "bob", "Bob");
    bob.Post(5, 2);
    EXPECT_EQ(bob.Load().myLeagueScore.rank, 2);
    EXPECT_THAT(bob.loadRequests, ElementsAre("read-race/pipe-get/bob", "read-race/pipe"));
    bob.OpenLeague();
    EXPECT_TRUE(bob.driver.Shows("[FF0000]Ann 한") && bob.driver.Shows("Bob"));
    EXPECT_FALSE(bob.driver.GetLog().Contains("write-"));
}

// The goal is 1000. Ann's 999 stays on the race board; 1001 takes her off it and onto the goal
// board as 1000, while the dev board is told 1001. After that a higher score causes two reads and
// no write, even when the goal board fails and cannot say whether she is on it.
TEST(Leagues, TheGoalIsReachedOnceAndItsBoardIsInOrderOfArrival) {
    BoardServer server;
    const std::string calendar = CalendarOf("League_Goal");
    {
        Entrant ann(server, calendar, "ann", "Ann");
        ann.Post(999, 2);
        EXPECT_THAT(ann.Post(1001, 5),
                    ElementsAre("read-race/pipe-get/ann", "write-race/delete/ann", "read-goal/pipe-get/ann",
                                "write-goal/add/ann/1000/0/Ann", "write-dev/add/ann/1001/101/Ann%28Linux%29"));
        for (const bool fails : {false, true}) {
            server.failsOnTheGoalBoard = fails;
            EXPECT_THAT(ann.Post(1002, 2), ElementsAre("read-race/pipe-get/ann", "read-goal/pipe-get/ann"));
        }
        // The goal board still fails here, as the loop's last round left it, and its list must
        // then be empty.
        EXPECT_THAT(ann.Load().GetLeagueScore(1), testing::IsEmpty());
        server.failsOnTheGoalBoard = false;
    }
    Entrant bob(server, calendar, "bob", "Bob");
    // Four requests and not five, as Bob has no entry on the race board that would have to be
    // deleted.
    bob.Post(1000, 4);
    EXPECT_THAT(bob.Load().GetLeagueScore(1),
                ElementsAre(testing::Field(&stRankScore::strUID, "Ann"), testing::Field(&stRankScore::strUID, "Bob")));
    EXPECT_THAT(bob.loadRequests,
                ElementsAre("read-race/pipe-get/bob", "read-race/pipe", "read-goal/pipe-get/bob", "read-goal/pipe"));
    bob.OpenLeague();
    bob.driver.Tap("GoalTab");
    EXPECT_TRUE(bob.driver.Shows("GOAL") && bob.driver.Shows("Ann") && bob.driver.Shows("(Utc)"));
}

// The first letter of the id serves as the score: 97 for ann, 98 for bob. The guest comes first,
// while the board is empty, so an entry posted for it would show in the size checked at the end.
TEST(Leagues, OnlyASignedInPlayerPostsBossRumbleScores) {
    BoardServer server;
    for (const char* id : {"guest", "ann", "bob"}) {
        Entrant entrant(server, CalendarOf("League_Goal"), id, id);
        BossRumbleRankManager::Instance()->SetRankingScore(id[0]);
        entrant.driver.WaitUntil([&] { return id[0] == 'g' || server.RequestCount() == 2; }, "the post", kPatience);
        if (id[0] != 'g') {
            EXPECT_THAT(server.TakeRequests(),
                        ElementsAre(engine::Format("write-race/add/{0}/{1}/0/{0}", id, int{id[0]}),
                                    engine::Format("write-dev/add/{0}/{1}/101/{0}%28Linux%29", id, int{id[0]})));
        }
        EXPECT_EQ(entrant.Load().listLeagueScore.size(), id[0] == 'g' ? 0u : id[0] == 'a' ? 1u : 2u);
    }
}

TEST(Leagues, AnEndedLeagueStaysSixHoursAndABadCalendarNamesNoLeague) {
    BoardServer server;
    // With six hours added these ends become 12:01 and 12:00, and just the first is still current,
    // so the test's clock stands at noon or within the minute after it. The last calendar is valid
    // JSON whose entries are no maps.
    const std::pair<std::string, bool> cases[] = {{CalendarOf("", "2026-03-02T06:01:00"), true},
                                                  {CalendarOf("", "2026-03-02T06:00:00"), false},
                                                  {"<html>", false},
                                                  {R"({"listLeagueData": [1, []]})", false}};
    for (const auto& [calendar, current] : cases) {
        Entrant entrant(server, calendar, "ann", "Ann");
        EXPECT_EQ(LeagueManager::Instance()->GetLeagueData() != nullptr, current) << calendar;
        // Even without a league this must be true and the callback below must run, or whoever
        // waits for them would wait for ever.
        EXPECT_TRUE(BossRumbleRankManager::Instance()->IsLoadedRankData());
        bool answered = false;
        LeagueManager::Instance()->GetLeagueRankingInfo([&](const std::string&) { answered = true; });
        entrant.driver.WaitUntil([&] { return answered; }, "an answer", kPatience);
    }
}

TEST(Leagues, ACalendarThatIsNoJSONLeavesTheLastInPlaceAndOnlyAFailedFetchIsWarnedOf) {
    BoardServer server;
    Entrant entrant(server, CalendarOf("League_Base"), "ann", "Ann");
    struct Case {
        engine::HttpReply reply;
        bool bDone, bWarned;
    };
    // A reply that arrives but is no calendar still counts as done, without a warning; a failed
    // one warns and does not call back.
    const Case cases[] = {{{200, "<html>"}, true, false}, {{500, "{}"}, false, true}};
    for (const auto& [reply, bDone, bWarned] : cases) {
        entrant.driver.GetWorld().GetHttp().Route("embedded://content/corvane_",
                                                  [reply](std::string_view) { return reply; });
        entrant.driver.GetLog().Clear();
        bool done = false;
        LeagueManager::Instance()->Init([&] { done = true; });
        entrant.driver.Step(10);
        EXPECT_EQ(done, bDone) << reply.status;
        EXPECT_EQ(entrant.driver.GetLog().Contains("Patch Fail ("), bWarned) << reply.status;
        EXPECT_NE(LeagueManager::Instance()->GetLeagueData("spring"), nullptr) << reply.status;
    }
}

TEST(Leagues, ARaceBoardTellsOfItsRankingWhileStillBusyAndAGoalBoardOnceFree) {
    BoardServer server;
    for (const auto& [type, bIdle] : {std::pair("League_Base", false), {"League_Goal", true}}) {
        Entrant entrant(server, CalendarOf(type), "ann", "Ann");
        const LeagueBase& board = *LeagueManager::Instance()->GetNode().Children()[0]->Get<LeagueBase>();
        std::optional<bool> idleWhenTold;
        LeagueManager::Instance()->GetLeagueRankingInfo(
            [&](const std::string&) { idleWhenTold = board.IsLoadedLeagueRankingInfo(); });
        entrant.driver.WaitUntil([&] { return idleWhenTold.has_value(); }, "the ranking", kPatience);
        EXPECT_EQ(idleWhenTold, bIdle) << type;
        // The race board has to be free by now as well, although it was busy within the callback.
        EXPECT_TRUE(board.IsLoadedLeagueRankingInfo()) << type;
    }
}

TEST(Leagues, EveryLineOfABoardIsAnEntryEvenOneThatNamesNoPoster) {
    engine::Driver driver{TestSettings()};
    PlugGame(driver.GetWorld());
    LeagueService::Get();
    engine::Http& http = driver.GetWorld().GetHttp();
    http.Route("embedded://content/corvane_",
               [](std::string_view) { return engine::HttpReply{.body = CalendarOf("League_Base")}; });
    http.Route("embedded://leaderboard/", [](std::string_view path) {
        // Two blank lines, one with a carriage return, are skipped, while the entry with an empty
        // first field still counts. A request for the player's own entry does not end in /pipe and
        // gets an empty body, so there is none.
        return engine::HttpReply{.body = path.ends_with("/pipe") ? "ann|5|0|Ann||0\r\n\r\n\n|3|0|Nobody||1\n" : ""};
    });
    FetchNetworkTime();
    PlayerGameInfo& player = StartNewGame();
    player.SetUniqueID("ann");
    player.JoinLeague("spring");
    driver.Step(3);

    bool done = false;
    LeagueManager::Instance()->GetLeagueRankingInfo([&](const std::string&) { done = true; });
    driver.WaitUntil([&] { return done; }, "the ranking", kPatience);
    std::vector<std::string> names;
    for (const stRankScore& entry : LeagueManager::Instance()->GetLeagueData()->listLeagueScore)
        names.push_back(entry.strUID);
    EXPECT_THAT(names, ElementsAre("Ann", "Nobody"));
}

TEST(Leagues, ReplyLinesMayBeShortOrBroken) {
    // The place counts from zero, so 4 becomes rank 5, and strUID holds the fourth field, the
    // name, not the id. A score that is no number becomes 0, a missing place gives rank -1 and an
    // unreadable date the default one.
    const stRankScore whole = stRankScore::Parse("ann|12|3|Ann|2026-03-02T10:00:00|4\r\n"),
                      bare = stRankScore::Parse("ann|x|||someday");
    EXPECT_EQ(std::tuple(whole.score, whole.seconds, whole.strUID, whole.dateRecord.Hour(), whole.rank),
              std::tuple(12, 3, "Ann", 10, 5));
    EXPECT_EQ(std::tuple(bare.score, bare.rank, bare.dateRecord), std::tuple(0, -1, engine::DateTime()));
    EXPECT_FALSE(stRankScore::Parse("\n").IsFound());
}

using Rankings = ScreenTest;

TEST_F(Rankings, WithNoServerALeagueIsOnAndBothBoardsShowWhatWasPlayed) {
    FetchNetworkTime();
    driver.Step(3);
    LeagueManager& leagues = *LeagueManager::Instance();
    player.JoinLeague(leagues.GetLeagueData()->strLeagueID);
    player.InitLeague();
    ASSERT_TRUE(leagues.IsJoinLeague(player.GetJoinTheLeague()));
    // Sign-in and league are settled before the day is set, so that the one call of
    // SetSurvivalModeLiveDay can reach both boards.
    SocialManager::Instance()->SocialInitialization({});
    driver.Wait(1);
    SocialManager::Instance()->SocialLogin({});
    driver.Wait(1);
    player.SetSurvivalModeLiveDay(23);
    driver.Wait(1);
    leagues.GetLeagueRankingInfo({});
    driver.Wait(1);

    InEveryLanguage([&] {
        // A score and its unit word, with a blank between.
        const std::string day = "23 " + CorvaneDataManager::ToLocalize("$strKey_UI_Day");
        Open<UILeague>(UI_LEAGUE).SetInfo(leagues.GetLeagueData());
        Inspect("League");
        EXPECT_TRUE(driver.Shows(day)) << day;
        EXPECT_TRUE(driver.Shows(CorvaneDataManager::ToLocalize("$strKey_UI_RemainTime") + " : "));
        driver.Tap("Close");
        driver.Wait(0.5f);

        Open<UIRanking>(UI_RANKING).SetInfo();
        Inspect("Ranking");
        EXPECT_TRUE(driver.Shows(day)) << day;
        driver.Tap("Close");
    });
}

// The player's row comes from myLeagueScore and is not looked up in the list: Bob shows place 2,
// from a 1 that counts from zero, although the list holds Ann alone and the second row stays
// blank.
TEST_F(Rankings, ThePlayersRowShowsTheBoardsEntryAsItIs) {
    const auto league = std::make_shared<LeagueData>();
    league->endDateTime = engine::TheWorld().GetClock().UtcNow();
    league->listLeagueScore = {stRankScore::Parse("ann|12|3|Ann||0")};
    const std::string day = CorvaneDataManager::ToLocalize("$strKey_UI_Day");
    const auto textOf = [this](std::string_view target) {
        return driver.WaitFor(target, 0).Get<engine::Label>()->PlainText();
    };
    struct Case {
        std::string entry, name, score, place;
    };
    // Off the board the entry has no name, and no score while nothing was played in the league.
    const Case cases[] = {{"", "", "0 " + day, "-"}, {"bob|7|1|Bob||1", "Bob", "7 " + day, "2"}};
    for (const auto& [entry, name, score, place] : cases) {
        league->myLeagueScore = stRankScore::Parse(entry);
        Open<UILeague>(UI_LEAGUE).SetInfo(league);
        EXPECT_EQ(textOf("Mine/Name"), name) << entry;
        EXPECT_EQ(textOf("Mine/Score"), score) << entry;
        EXPECT_EQ(textOf("Mine/Place"), place) << entry;
        EXPECT_EQ(textOf("First/Score"), "12 " + day);
        EXPECT_EQ(textOf("Second/Name"), "---");
        EXPECT_EQ(textOf("Second/Place"), "-");
        driver.Tap("Close");
        driver.Wait(0.5f);
    }
}

}  // namespace
