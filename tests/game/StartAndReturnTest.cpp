/*
 * Launches the game again and again against one data folder and checks what each start fetches,
 * reads, pays out or refuses. The patching tests run a loopback content server whose handler
 * answers from the fixture's members, so a test sets the description or the fault first and
 * launches after. The other tests write a save or play a day, then change the wall clock, the
 * tables or the build's version before the game comes back. Where a save must stay untouched, the
 * game is destroyed before the file is compared, so that a write on the way out would show too.
 */
#include <atomic>

#include "PlayedGame.h"
#include "data/VersionInfo.h"
#include "data/text/LanguageCode.h"
#include "engine/scene/Resources.h"
#include "pipeline/tables/TableFileWriter.h"
#include "player/records/ItemRecords.h"
#include "player/stats/PlayerUnitInfo.h"
#include "support/LoopbackServer.h"
#include "ui/ports/GameSystemState.h"

using engine::Duration;
using engine::HttpReply;

namespace {

/// A content server that publishes table version 7 and language version 3.
class Patching : public PlayedGame {
protected:
    Patching() {
        // The body runs after all members are built, so the server already has its address here.
        m_contentServer = m_server.Address();
        m_settings.world.device.openLink = [this](const std::string& address) { m_opened.push_back(address); };
    }

    /// A file with one row that is told from the built-in one.
    template <class Row, class Fill>
    static engine::Bytes FileOf(rtDataEnum::TABLE table, const Fill& fill) {
        Row row(table, 1);
        fill(row);
        pipeline::TableFileWriter file;
        row.EncodeDecode(ENCODEDECODE::Encode, file.BeginRecord(table, 1));
        return file.Finish();
    }

    // Descriptions are answered first and not counted; every other request counts, even one that
    // ends in a fault or a 404. A fault that is set replaces the reply for table and language
    // files alike.
    HttpReply Answer(std::string_view name) {
        if (name.ends_with(".json")) return {200, m_description};
        ++m_downloads;
        if (m_damage) return m_damage(m_tables);
        for (const rtDataEnum::TABLE language : LanguageCode::m_arrayLanguage) {
            if (name != engine::Format("TemplateData_{0}_3.bytes", language)) continue;
            return {200, FileOf<rtDataLanguage>(language, [](rtDataLanguage& text) {
                        text.m_strKey = "$strKey_UI_Title_Touch_Start";
                        text.m_strValue = "Patched";
                    })};
        }
        return name == "TemplateData_7.bytes" ? HttpReply{200, m_tables} : HttpReply{404, ""};
    }

    /// The network runs on real time, so the frames are not counted.
    void LaunchUntil(std::string_view target) {
        Launch();
        game->WaitFor(target, 1e5f);
    }

    // The installed tables themselves are published as version 7, so a patched start has complete
    // data to run on.
    const engine::Bytes m_tables = *engine::ReadFile(engine::InstalledContentFolder() + "/TemplateData.bytes");
    // The last two fields name the files to fetch: 0007 leads to TemplateData_7.bytes, and 003 to
    // the language files that end in _3.bytes.
    std::string m_description = R"({"corvane_android_version": "a.01.001.003.0007"})";
    std::function<HttpReply(const engine::Bytes&)> m_damage;
    std::atomic<int> m_downloads = 0;
    std::vector<std::string> m_opened;
    // Declared last, so it is built after the members its handler reads and is destroyed before
    // them.
    const LoopbackServer m_server{[this](std::string_view name) { return Answer(name); }};
};

TEST_F(Patching, NewerFilesAreFetchedOnceAndUsed) {
    LaunchUntil("GameStart");
    EXPECT_EQ(m_downloads, 8);
    EXPECT_TRUE(game->GetLog().Contains("Data 로딩 /TemplateData_7.bytes"));
    LaunchUntil("GameStart");
    // The count still stands at 8: the second start fetched no file again, yet it shows the
    // patched text.
    EXPECT_EQ(m_downloads, 8);
    EXPECT_TRUE(game->Shows("Patched"));
}

TEST_F(Patching, NothingThatTheServerGetsWrongStopsAStart) {
    const std::function<HttpReply(const engine::Bytes&)> faults[] = {
        [](const engine::Bytes&) {
            return HttpReply{503, "busy"};
        },
        [](const engine::Bytes&) {
            return HttpReply{200, "<html>Please log in</html>"};
        },
        [](const engine::Bytes& file) {
            return HttpReply{200, file.substr(0, file.size() / 2)};
        },
        [](const engine::Bytes&) {
            return HttpReply{200, ""};
        }};
    for (const auto& fault : faults) {
        m_damage = fault;
        // This is the built-in title text. A language file that had been accepted would show
        // "Patched" in its place.
        LaunchUntil("Touch to start");
        EXPECT_EQ(CorvaneDataManager::g_dataVersion().version_number, "a.01.001.000.0000");
        EXPECT_FALSE(m_folder.Exists("TemplateData_7.bytes"));
    }
    // An empty text, one that is not JSON, JSON that is no object, and a version with three fields
    // in place of five.
    for (const char* description : {"", "<html>", "[1]", R"({"corvane_android_version": "a.9.9"})"}) {
        m_description = description;
        LaunchUntil("Touch to start");
    }
    m_contentServer = "http://127.0.0.1:1/";
    LaunchUntil("Touch to start");
    EXPECT_TRUE(game->GetLog().Contains("Patch Fail ("));
}

TEST_F(Patching, ABuildThatIsTooOldCanOnlyGoToTheStore) {
    // The build field is 02, above the 01 of the built-in data, so this asks for a newer program
    // and not just newer files.
    m_description = R"({"corvane_android_version": "a.02.000.000.0000", "playstore_url": "https://store.example/q"})";
    LaunchUntil("UI_MessageBoxOK");
    game->Wait(1);
    game->PressBack();
    game->Wait(20);
    EXPECT_FALSE(game->Find("GameStart"));
    game->Tap("UI_MessageBoxOK/OK");
    // Exactly one address: neither the back key nor the wait opened the store, only the tap on OK.
    EXPECT_THAT(m_opened, testing::ElementsAre("https://store.example/q"));
    EXPECT_TRUE(game->GetWorld().IsQuitRequested());
}

using Returning = PlayedGame;

TEST_F(Returning, ASaveOfANewerBuildIsLeftUntouched) {
    // The record stays as it is; what is raised is the build's version in force while the save is
    // written, a.01.002 against the a.01.001 of the built-in data.
    WriteSave([](PlayerGameInfo&) { CorvaneDataManager::g_buildDataVersion().ParsingData("a.01.002.000.0000"); });
    const auto before = m_folder.Read("playergame.bytes");
    Launch();
    game->WaitFor("UI_MessageBoxOK");
    game->Wait(40);
    EXPECT_FALSE(game->Find("GameStart"));
    game->Tap("UI_MessageBoxOK/OK");
    EXPECT_TRUE(game->GetWorld().IsQuitRequested());
    game = nullptr;
    EXPECT_EQ(m_folder.Read("playergame.bytes"), before);
}

TEST_F(Returning, WithoutATableFileTheSaveIsNeitherReadNorReplaced) {
    WriteSave();
    const auto before = m_folder.Read("playergame.bytes");
    const engine::TemporaryFolder damaged;
    damaged.Write("TemplateData.bytes", "relation template data signature");
    auto& folders = m_settings.world.contentFolders;
    // Put in front of the installed content, so that the damaged table file is the one found
    // first.
    folders.insert(folders.begin(), damaged.Root());
    Launch();
    game->Wait(40);
    EXPECT_FALSE(game->Find("GameStart"));
    EXPECT_FALSE(Record().GetGameData());
    // A file that is cut off says so, and only so.
    EXPECT_TRUE(game->GetLog().Contains("table file is shorter than it announces"));
    EXPECT_FALSE(game->GetLog().Contains("TemplateData.bytes Load Error"));
    EXPECT_TRUE(game->GetLog().Contains("the record is neither loaded nor saved"));
    game = nullptr;
    EXPECT_EQ(m_folder.Read("playergame.bytes"), before);
}

TEST_F(Returning, TheLoadingSceneEndsOnlyOnceTheLevelHasTakenItsPlace) {
    WriteSave();
    Launch();
    TouchTitle();
    game->WaitUntil([this] { return game->GetLog().Contains("LoadingManager.Loading() - exit"); }, "the loading's end");
    // Checked with no further wait, since a pause here would hide a loading scene that reported
    // its end too early.
    EXPECT_EQ(game->GetWorld().GetScenes().Current(), "Map_Campsite");
}

// Every scene after the first start asks for the tables again, and is told that they are there already.
TEST_F(Returning, TheScenesAfterTheStartFindTheTablesLoaded) {
    WriteSave();
    // Counts over the whole log of the running game, so the expected numbers add up: 0 at the
    // title, 2 at the campsite, 3 after the long pause.
    const auto told = [this] {
        return std::ranges::count_if(game->GetLog().Lines(), [](const std::string& line) {
            return line.find("TemplateData is already load.") != std::string::npos;
        });
    };
    Launch();
    game->WaitFor("GameStart", 60);
    EXPECT_EQ(told(), 0);
    TouchTitle();
    game->WaitForScene("Map_Campsite");
    game->Wait(1);
    EXPECT_EQ(told(), 2) << "the loading scene and the campsite";
    game->Suspend(engine::Duration::FromHours(1));
    game->WaitFor("GameStart", 60);
    EXPECT_EQ(told(), 3) << "the title once more";
}

TEST_F(Returning, HoursAfterQuittingTheRestBonusComesBeforeTheAttendance) {
    StartDay(3);
    // The settings take effect at the next launch, so the game that ReachCampsite starts finds
    // itself 20 hours later.
    m_settings.wallClock = m_settings.wallClock + Duration::FromHours(20);
    ReachCampsite();
    ASSERT_TRUE(IsOpen(UI_REST_BONUS_REWARD));
    Picture("RestBonus");
    EXPECT_FALSE(IsOpen(UI_ATTENDANCE));
    // Both are read before the box closes, as closing it pays the bonus. Only the whole part is
    // expected: of 12.7, at least 12 must arrive.
    const double gold = Record().GetGold(), bonus = std::trunc(Record().m_dRestBonusReward);
    EXPECT_GT(bonus, 0);

    game->PressBack();
    game->WaitUntil([] { return IsOpen(UI_ATTENDANCE); }, "the attendance");
    EXPECT_GE(Record().GetGold(), gold + bonus);
    ReachCampsite();
    EXPECT_FALSE(IsOpen(UI_REST_BONUS_REWARD));
}

TEST_F(Returning, TheCampsitesHeroHasStatsButNoSkillsAndThePageShowsTheSlots) {
    WriteSave([](PlayerGameInfo& record) {
        Strengthen(record);
        // Slot 0 is the one that the skill page must show below as Socket0/Icon.
        record.EquipSkill(10200, 0);
    });
    ReachCampsite();
    const PlayerUnitInfo& hero = *GameSystemState::Get().m_getPlayerUnitInfo;
    EXPECT_THAT(hero.GetActiveSkills(), testing::IsEmpty()) << "the learned skills are not given to it";
    EXPECT_GT(hero.GetAttackValue(), 0);
    game->Tap("SkillMenu");
    game->Wait(0.5f);
    EXPECT_TRUE(game->Find("Socket0/Icon")) << "the page reads the slots from the record";
    Picture("CampsiteSkills");
}

TEST_F(Returning, OnlyALongPauseLeadsBackToTheTitle) {
    StartDay(3, Strengthen);
    // The limit lies above 299 seconds and no higher than an hour: this pause keeps the day in
    // play, the next one ends at the title.
    game->Suspend(Duration::FromSeconds(299));
    game->Wait(1);
    EXPECT_TRUE(IsIn(GMP_Play));
    EXPECT_FALSE(Record().GetRestBonusReward());

    game->Suspend(Duration::FromHours(1));
    TouchTitle();
    game->WaitUntil([] { return IsOpen(UI_REST_BONUS_REWARD); }, "the rest bonus");
}

TEST_F(Returning, RemindersComeWhenTheChestIsOpenAndWhenTheRestBonusIsFull) {
    std::vector<std::string> titles;
    m_settings.world.device.notify = [&](const std::string& title, const std::string&) { titles.push_back(title); };
    WriteSave([this](PlayerGameInfo& record) {
        // Two chests that differ only in whether their opening was started; the one that was not
        // must bring no reminder.
        for (const bool started : {false, true}) {
            const auto chest = std::make_shared<COpenCoolTimeItemInfo>();
            chest->m_nDataIndex = 41001;
            chest->m_bOpenStart = started;
            chest->m_OpenStartTime = m_settings.wallClock;
            record.AddBossRumblemOpenCoolTimeRewardItem(chest);
        }
    });
    ReachCampsite();
    // Edited only after the launch, which loads the tables.
    EditRow<rtDataRandomBox>(41001).m_OpenCoolTime = 60;
    game->GetWorld().SetPaused(true);
    // The shifts add up to 58, 61, 471 and 481 minutes. The chest's 60 minutes end between the
    // first two, and the rest bonus fills between the last two.
    for (const auto& [minutes, count] : {std::pair(58, 0u), {3, 1u}, {410, 1u}, {10, 2u}}) {
        game->ShiftWallClock(Duration::FromMinutes(minutes));
        game->GetWorld().StepPaused();
        ASSERT_EQ(titles.size(), count);
    }
    EXPECT_EQ(titles[0], "Boss Rumble");
    // The game outlives this body as a member of the fixture, while its notify callback refers to
    // the local titles, so it has to go first.
    game = nullptr;
}

}  // namespace
