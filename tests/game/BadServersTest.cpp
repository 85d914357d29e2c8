/*
 * Plays the game against servers that are silent, down or talking nonsense, and checks that
 * screens can still be left and that the save stays within bounds. A test writes a save, launches,
 * and points one service at a loopback server. The content server's address is set before the
 * launch, while those of the time and league services are set in the running world. Handlers run
 * on another thread than the game, so what they share with a test is atomic or outlives the
 * server.
 */
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <thread>

#include "BuildSettings.h"
#include "PlayedGame.h"
#include "data/time/TimeManager.h"
#include "data/time/TimeService.h"
#include "online/leagues/BossRumbleRankManager.h"
#include "online/leagues/LeagueService.h"
#include "online/leagues/LocalLeagues.h"
#include "support/LoopbackServer.h"

namespace {

using engine::Duration;
using engine::HttpReply;
using namespace std::string_literals;

/// A well-formed answer of the time service, for noon of 2 March of that year.
HttpReply TimeOfYear(int year) {
    // Doubled braces come out as single ones, and {0} is the year. The weekday stays Monday
    // whatever the year, which is right for 2026.
    return {200, engine::Format(R"({{"dayofweek": 1, "dayofweekName": "Monday", "year": {0}, "month": 3, "day": 2, )"
                                R"("hours": 12, "minutes": 0, "seconds": 0, "millis": 0}})",
                                year)};
}

/// Accepts every request and answers none for as long as it lives.
class SilentServer {
public:
    // This runs before the members are destroyed, so a handler still waiting is let go before the
    // server ends.
    ~SilentServer() { m_end.count_down(); }

    std::string Address() const { return m_server.Address(); }
    bool WasAsked() const { return m_asked; }

private:
    // The latch and the flag are declared before the server, so they exist before its first
    // request and outlast its last.
    std::latch m_end{1};
    std::atomic<bool> m_asked = false;
    const LoopbackServer m_server{[this](std::string_view) {
        // Set before the wait, so that WasAsked is true while the request still hangs.
        m_asked = true;
        m_end.wait();
        return HttpReply{};
    }};
};

class BadServers : public PlayedGame {
protected:
    /// The network runs on real time, so the frames keep to it.
    void WaitOnNetwork(const std::function<bool()>& condition, std::string_view what) {
        game->WaitUntil(
            [&] {
                // Without this pause the frames would run as fast as the machine allows, and the
                // limit of 120 could be used up before a real connection has given up.
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                return condition();
            },
            what, 120);
    }
    void TapWhenFree(std::string_view target) {
        // A screen may be covered while its request is under way. A block that is never lifted
        // makes this wait fail, which is what these tests look for.
        WaitOnNetwork([&] { return game->CanTap(target); }, target);
        game->Tap(target);
    }

    /// To the campsite as a player who has entered this week's league.
    void Arrive(const char* id) {
        // The id is the one that the nonsense replies name, so their lines concern this very
        // player.
        WriteSave([&](PlayerGameInfo& record) {
            record.SetUniqueID(id);
            record.JoinLeague("league-2026-03-02");
        });
        ReachCampsite();
    }
    void OpenPopUp(std::string_view button, UI_ID id) {
        game->Tap(button);
        game->WaitUntil([id] { return IsOpen(id); }, button);
        game->Wait(1);
    }
    void VisitLeague() {
        OpenPopUp("League", UI_LEAGUE);
        // The window opens at once, but its close button may be out of reach until the request has
        // ended.
        TapWhenFree("UI_League/Close");
    }
    void VisitRumbleRanking() {
        game->Tap("Camp/Rumble");
        OpenPopUp("RumbleRanking", UI_BOSSRUMBLERANK);
        TapWhenFree("UI_BossRumbleRank/Close");
        // Leaving the page brings the campsite back, where ExpectFreeHub looks for its button.
        game->Tap("RumblePage/Leave");
    }
    void ExpectFreeHub() {
        game->Wait(1);
        // The button can be tapped only if no window or block is left above the campsite.
        EXPECT_TRUE(game->CanTap("Camp/Rumble")) << game->DescribeScreen();
    }
};

TEST_F(BadServers, ASilentContentServerDoesNotKeepThePlayerFromTheCampsite) {
    const SilentServer server;
    // Set before the launch, as the content is asked for before the title can be left.
    m_contentServer = server.Address();
    WriteSave();
    Launch();
    TapWhenFree("GameStart");
    // Both halves are needed: the server was really asked, and the game gave up on it instead of
    // getting an answer.
    EXPECT_TRUE(server.WasAsked() && game->GetLog().Contains("Patch Fail ("));
    WaitOnNetwork([&] { return game->CanTap("Camp/Rumble"); }, "the campsite");
}

TEST_F(BadServers, ALeaderboardThatIsDownOrTalksNonsenseBlocksNoScreen) {
    const auto visitBoth = [&](const std::string& address) {
        LeagueService::Get().SetAddress(address);
        VisitLeague();
        VisitRumbleRanking();
        ExpectFreeHub();
    };
    Arrive("ann");
    // Port 1 of this machine stands for a server that is down, as nothing is expected to listen
    // there.
    visitBoth("http://127.0.0.1:1/");
    // In turn: an error whose body looks valid; a sign-in page with braces and a colour tag that
    // must not be taken as formatting; bytes that are not valid UTF-8, where the s suffix keeps
    // what follows the zero byte; numbers at both ends of 32 bits with an impossible date; and two
    // mebibytes without a line break.
    const HttpReply replies[] = {{500, "ann|1|2|3"},
                                 {200, "<html>\n<b>{0} [FF0000]Sign in</b>\n</html>"},
                                 {200, "\xff\xfe\0|\xc3|\n||||||||\n\xf0|1|1|\xf0\x9f|\xff|0"s},
                                 {200, "ann|2147483647|-1|A|9999-99-99|2147483647\nb|-2147483648|x|B||-2147483648"},
                                 {200, std::string(2 << 20, 'x')}};
    for (const HttpReply& reply : replies) {
        // The last body is over two million characters long, so the trace takes just the
        // beginning.
        SCOPED_TRACE(reply.body.substr(0, 20));
        // Declared before the server, whose handler counts in it until the server is gone.
        std::atomic<int> requests = 0;
        const LoopbackServer server([&](std::string_view) {
            ++requests;
            return reply;
        });
        visitBoth(server.Address());
        // Fewer requests would mean that a screen opened without having met the bad reply.
        EXPECT_GE(requests, 2);
    }
}

TEST_F(BadServers, ASilentLeaderboardLetsGoOfTheLeague) {
    const SilentServer server;
    Arrive("ann");
    LeagueService::Get().SetAddress(server.Address());
    // The server holds its answer until the end of the test, so the close button can come free
    // only because the game itself stops waiting.
    VisitLeague();
    ExpectFreeHub();
    EXPECT_TRUE(server.WasAsked());
}

TEST_F(BadServers, ASilentLeaderboardLetsGoOfTheRumbleRanking) {
    const SilentServer server;
    Arrive("ann");
    LeagueService::Get().SetAddress(server.Address());
    VisitRumbleRanking();
    ExpectFreeHub();
    EXPECT_TRUE(server.WasAsked());
}

TEST_F(BadServers, WithDefaultSettingsNothingLeavesTheMachineAndNoSecretIsLogged) {
    std::vector<std::string> asked;
    WriteSave([](PlayerGameInfo& record) {
        record.SetUniqueID("ann");
        record.JoinLeague("league-2026-03-02");
    });
    // Launch is used instead of ReachCampsite so that the route can be put in place before the
    // title is touched.
    Launch();
    // Put first, this route would take every request for a web address.
    game->GetWorld().GetHttp().Route("http", [&](std::string_view address) {
        // The address is noted and answered with an empty reply, so a request would show up below
        // without leaving the machine.
        asked.emplace_back(address);
        return HttpReply{};
    });
    TouchTitle();
    game->WaitForScene("Map_Campsite");
    game->Wait(1);
    VisitLeague();
    VisitRumbleRanking();
    // A new score is one more occasion on which something could be sent; the wait after it gives a
    // late request time to appear.
    BossRumbleRankManager::Instance()->SetRankingScore(12);
    game->Wait(5);
    ExpectFreeHub();
    EXPECT_THAT(asked, testing::IsEmpty());
    EXPECT_FALSE(game->GetLog().Contains(BuildSettings::kFilePassPhrase));
}

TEST_F(BadServers, ATimeFarAheadOrBehindHoldsTheDailyRewardBackOneDayAtMost) {
    const engine::DateTime today = m_settings.wallClock;
    // One year far ahead, one far behind, and the true one, which must lead to the same result.
    for (const int year : {9999, 1, 2026}) {
        SCOPED_TRACE(year);
        // The visits of the round before have moved the clock on two days.
        m_settings.wallClock = today;
        WriteSave();
        {
            // The server lives for the first visit alone; the later ones go by the clock in the
            // settings.
            const LoopbackServer server([year](std::string_view) { return TimeOfYear(year); });
            Launch();
            // The address belongs to the running world, so it can be set only after the launch,
            // and before the time is waited for.
            game->GetWorld().Get<TimeService>().SetAddress(server.Address());
            TouchTitle();
            WaitOnNetwork([] { return TimeManager::Instance()->IsLoadedTimeZone(); }, "the time");
            EXPECT_TRUE(TimeManager::Instance()->IsLoadTimeZoneComplete());
            game->WaitForScene("Map_Campsite");
            game->Wait(8);
        }
        // The clock is true again from here on; each visit lets any daily reward run to its end.
        bool rewarded = false;
        for (int day = 1; day <= 2; ++day) {
            m_settings.wallClock = today + Duration::FromDays(day);
            ReachCampsite();
            // A day away also pays the rest bonus, which comes first.
            if (IsOpen(UI_REST_BONUS_REWARD)) game->PressBack();
            game->Wait(2);
            // Overwritten on each pass, so the second day decides. The first may be held back:
            // that is the one day allowed.
            rewarded = IsOpen(UI_ATTENDANCE);
            game->Wait(6);
        }
        EXPECT_TRUE(rewarded) << game->DescribeScreen();
        // With the clock starting on 2 March, the date expected is that of 4 March, the day of the
        // second visit.
        EXPECT_EQ(Saved()->m_AttendanceInfo.m_NextRewardDate, (today + Duration::FromDays(2)).Midnight());
    }
}

TEST_F(BadServers, ADateThatALyingClockLeftFarAheadIsSavedAsSoonAsItIsBroughtBack) {
    const engine::DateTime today = m_settings.wallClock;
    WriteSave([&today](PlayerGameInfo& record) {
        // A date 3000 days ahead would otherwise hold the reward back for over eight years.
        record.GetAttendanceInfo().m_NextRewardDate = (today + Duration::FromDays(3000)).Midnight();
    });
    Launch();
    // The title is ready, and a game killed from here on keeps the date brought back to today.
    game->WaitFor("GameStart", 60);
    // Without a known time there is nothing to bring the date back to, so the check below would
    // say nothing.
    ASSERT_TRUE(TimeManager::Instance()->IsLoadTimeZoneComplete());
    // Read from the save and not from memory, since the title has not been touched yet and nothing
    // later could have written it.
    EXPECT_EQ(Saved()->m_AttendanceInfo.m_NextRewardDate, today.Midnight());
}

/// The driver program plays each script as the real program plays a life, its end included.
TEST_F(BadServers, ATimeFarAheadHoldsTheDailyRewardBackOneDayAtMostUnderTheDriverProgram) {
    WriteSave();
    const std::string drive = engine::ProgramFolder() + "/quorvi-drive";
    // Stops here with a plain message, where each script below would fail with a shell error.
    ASSERT_TRUE(std::filesystem::exists(drive)) << "the driver program has not been built beside the tests";
    // Gives an empty string on success, otherwise the program's output and status, so comparing
    // with "" prints what went wrong.
    const auto play = [&](const std::string& steps, const std::string& flags = {}) {
        // Both files lie beside the data folder and not in it, so they do not mix with the game's
        // own files.
        const std::string script = m_folder.Root() + ".script", said = m_folder.Root() + ".said";
        EXPECT_TRUE(engine::WriteFileAtomically(script, steps));
        // The flags stand outside quotes because they may hold several words or none. The dummy
        // driver lets the program run without a sound device.
        const int status =
            std::system(engine::Format("SDL_AUDIODRIVER=dummy '{0}' --no-draw --data '{1}' {2} '{3}' >'{4}' 2>&1",
                                       drive, m_folder.Root(), flags, script, said)
                            .c_str());
        const std::string output = engine::ReadFile(said).value_or("");
        std::filesystem::remove(script);
        std::filesystem::remove(said);
        return status == 0 ? std::string() : output + engine::Format(" (status {0})", status);
    };
    // Being static, it can be used by the clock lambda below, which captures nothing but this.
    static const std::string toCampsite = "wait-scene 01_Title\ntap GameStart 60\nwait-scene Map_Campsite 60\n";
    {
        // The driver's own clock reads 2 March; the service says the year 9999, and the day's reward is paid then.
        const LoopbackServer server([](std::string_view) { return TimeOfYear(9999); });
        EXPECT_EQ(play(toCampsite + "wait-for UI_Attendance\nwait 3\n", "--time-service " + server.Address()), "");
    }
    // From here the clock is true. The first day after is the one held back; the next pays, after the rest bonus.
    const auto clock = [this](int day) {
        // The clock comes first in the script, so that the title and the campsite already see the
        // new day.
        return "clock " + (m_settings.wallClock + Duration::FromDays(day)).ToIso() + "\n" + toCampsite;
    };
    // Nothing is asked of this day but that the script runs through.
    EXPECT_EQ(play(clock(1) + "wait 8\n"), "");
    EXPECT_EQ(
        play(clock(2) +
             "wait-for UI_RestBonusReward/Frame/OK\ntap UI_RestBonusReward/Frame/OK\nwait-for UI_Attendance\nwait 6\n"),
        "");
    // No game runs in this process, so a driver is made for as long as the save is read.
    const engine::Driver reader(m_settings);
    EXPECT_EQ(Saved()->m_AttendanceInfo.m_NextRewardDate, (m_settings.wallClock + Duration::FromDays(2)).Midnight());
}

TEST_F(BadServers, GiftsOfAbsurdAmountsOrUnknownRowsKeepTheGoldWholeAndFinite) {
    // Two amounts near the top of a double, one as a number and one as text, then a negative one,
    // an infinite one, an unknown row, a gift that ended in the year 1 and one that starts in
    // 9999.
    const std::string gifts = R"([{"coupon": "huge", "google": 1, "item_index": 1001, "item_count": 1.7e308},
        {"coupon": "again", "google": 1, "item_index": 1001, "item_count": "1.7e308"},
        {"coupon": "negative", "google": 1, "item_index": 1001, "item_count": -1e300},
        {"coupon": "endless", "google": 1, "item_index": 1001, "item_count": "Infinity"},
        {"coupon": "nowhere", "google": 1, "item_index": 987654, "item_count": 5},
        {"coupon": "late", "google": 1, "item_index": 1001, "item_count": 5, "limite_date": "00010101"},
        {"coupon": "early", "google": 1, "item_index": 1001, "item_count": 5, "start_date": "99991231"}])";
    const LoopbackServer server([&](std::string_view name) {
        return name == "corvanegift.json" ? HttpReply{200, gifts} : HttpReply{404, ""};
    });
    m_contentServer = server.Address();
    WriteSave();
    ReachCampsite();
    WaitOnNetwork([] { return Record().IsNewGiftItem(); }, "the gifts");
    std::vector<std::string> listed;
    for (const stCouponData& gift : Record().GetGiftList()) listed.push_back(gift.strCouponNumber);
    // A gift of a row that the tables lack could be neither shown nor taken: it goes with those that do not apply.
    EXPECT_THAT(listed, testing::ElementsAre("huge", "again"));

    game->GetLog().Clear();
    OpenPopUp("Gifts", UI_GIFT);
    // The bound keeps the loop finite should the claim button stay after its gift has been taken.
    for (int claims = 0; claims < 5 && game->CanTap("Claim"); ++claims) {
        game->Tap("Claim");
        game->Wait(2);
        // A claim opens windows above the list; they are closed one by one until the list is on
        // top again.
        while (PopUpManager::Instance()->GetTopPopUpUI() != PopUpManager::Instance()->GetPopUpUI(UI_GIFT)) {
            game->PressBack();
            game->Wait(1);
        }
    }
    // Twice 1.7e308 is more than a double can hold, and the sum stops at the largest finite value
    // instead of becoming infinite.
    EXPECT_EQ(Record().GetGold(), std::numeric_limits<double>::max());
    Picture("LargestGold");
    // The counter's digits are the largest amount's first fifteen and zeros: past az, the last suffix, all 219 of
    // them before the point stay, and its two zero decimals are left out.
    EXPECT_TRUE(game->Shows("179769313486232" + std::string(204, '0') + "az")) << game->DescribeScreen();
    const std::unique_ptr<GameData> saved = Saved();
    // Both gifts are marked as used, although the second could not be added in full.
    EXPECT_EQ(saved->m_listUsedCouponNumber.size(), 2u);
    for (const auto& item : saved->m_listItem) EXPECT_TRUE(std::isfinite(item->m_dCount)) << item->m_nDataIndex;
}

TEST_F(BadServers, ALeagueCalendarOfAbsurdDatesAndKindsBlocksNoScreen) {
    // In turn: a league over since the year 1, one that runs to the end of 9999, one that ends
    // before it starts, and one of an unknown kind whose start is not a date.
    const std::string calendar = R"({"listLeagueData": [
        {"leagueType": "League_Base", "strLeagueID": "ancient", "showDateTime": "0001-01-01T00:00:00Z",
         "startDateTime": "0001-01-01T00:00:00Z", "endDateTime": "0001-01-08T00:00:00Z"},
        {"leagueType": "League_Goal", "strLeagueID": "forever", "showDateTime": "2026-03-01T00:00:00Z",
         "startDateTime": "2026-03-02T00:00:00Z", "endDateTime": "9999-12-31T23:59:59Z", "privateCodeGoal": "g"},
        {"leagueType": "League_Base", "strLeagueID": "backwards", "showDateTime": "2026-03-09T00:00:00Z",
         "startDateTime": "2026-03-09T00:00:00Z", "endDateTime": "2026-03-01T00:00:00Z"},
        {"leagueType": "Nonsense", "strLeagueID": "odd", "startDateTime": "soon"}]})";
    const LoopbackServer server([&](std::string_view name) {
        return name == "corvane_league_2.json" ? HttpReply{200, calendar} : HttpReply{404, ""};
    });
    m_contentServer = server.Address();
    Arrive("ann");
    // The goal league that never ends is on, and offers to be joined.
    game->Tap("League");
    // The offer is declined, so the league joined in the save remains the one entered.
    TapWhenFree("UI_MessageBox/No");
    ExpectFreeHub();
    Record().SetJoinLeaguePoint(12);
    EXPECT_EQ(Record().GetJoinTheLeague("league-2026-03-02")->m_nLeagueScore, 0) << "a league the calendar lacks";
}

using SharedLeaderboard = BadServers;

TEST_F(SharedLeaderboard, TheRumbleRankingShowsTheScoresOfTwoPlayers) {
    // The folder keeps the scores between the two players' games, and the server answers from it
    // as long as the test lasts.
    const engine::TemporaryFolder boards;
    std::atomic<int> requests = 0;
    const LoopbackServer server([&](std::string_view path) {
        ++requests;
        return LocalLeagues::Answer(path, boards, m_settings.wallClock);
    });
    for (const auto& [id, name, score] : {std::tuple("ann", "Annika", 73), {"bob", "Bobbin", 41}}) {
        // The first player's game must have ended before the second player's save is written.
        game = nullptr;
        Arrive(id);
        Record().SetNickName(name);
        LeagueService::Get().SetAddress(server.Address());
        // Counted anew for each player, or the first one's requests would end the second one's
        // wait at once.
        requests = 0;
        BossRumbleRankManager::Instance()->SetRankingScore(score);
        WaitOnNetwork([&] { return requests >= 2; }, "the post");
    }
    game->Tap("Camp/Rumble");
    OpenPopUp("RumbleRanking", UI_BOSSRUMBLERANK);
    WaitOnNetwork([&] { return game->CanTap("UI_BossRumbleRank/Close"); }, "the ranking");
    // The ranking shows a hundred times the score that was set: 73 becomes 7300. Both players are
    // looked up in the game of the second.
    for (const char* text : {"Annika", "7300", "Bobbin", "4100"})
        EXPECT_TRUE(game->Shows(text)) << text << game->DescribeScreen();
}

}  // namespace
