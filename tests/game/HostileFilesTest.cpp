#include <algorithm>
#include <climits>
#include <filesystem>

#include "PlayedGame.h"
#include "RealProgram.h"
#include "engine/platform/Preferences.h"
#include "player/items/ItemInfo.h"
#include "support/FileKinds.h"
#include "support/TestTables.h"

namespace {

using HostileFiles = RealGame;

/// Files that once kept the real program from its campsite, by holding it for ever or ending it: each start must
/// reach the campsite all the same.
TEST_F(HostileFiles, TheRealProgramReachesTheCampsiteWhateverItsFolderHolds) {
    struct Case {
        const char* what;
        int level;
        bool signedIn;
        FileKind kind;
        std::vector<const char*> planted;
    };
    const Case cases[] = {
        {"a hero of the highest level there is", INT_MAX, false, FileKind::EmptyFile, {}},
        {"preferences of 100 GB", 3, false, FileKind::HugeSparseFile, {"preferences.json"}},
        {"game service files of 100 GB",
         3,
         true,
         FileKind::HugeSparseFile,
         {"Cloud/account.json", "Cloud/scores.json", "Cloud/LastQuorviData", "Cloud/LastQuorviData.json"}},
        {"a pipe for the preferences", 3, false, FileKind::Pipe, {"preferences.json"}},
        {"a pipe for the game service's account", 3, true, FileKind::Pipe, {"Cloud/account.json"}},
    };
    const engine::TemporaryFolder elsewhere;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Root()))
            std::filesystem::remove_all(entry.path());
        WriteSave([&test](PlayerGameInfo& record) {
            Strengthen(record);
            record.GetGameData()->m_PlayerInfo.m_nPlayerLevel = test.level;
        });
        if (test.signedIn) {
            engine::Preferences preferences(m_folder);
            preferences.SetInt("GameServiceSignedIn", 1);
            preferences.Save();
        }
        for (const char* path : test.planted) PlantKind(m_folder, path, test.kind, elsewhere.Root() + "/outside");

        const pid_t game = StartLife(true);
        ASSERT_FALSE(LastLoaded().empty()) << "the save was not loaded; the log ends:\n" << LogTail();
        // The title takes a click once it shows, past the box that tells of an account set aside, and the loading
        // screen then leads to the campsite.
        const auto until = Clock::now() + std::chrono::seconds(120);
        while (!LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded") && Clock::now() < until) {
            Click(0, -130);
            usleep(500'000);
            Click(0, 0);
            usleep(1'000'000);
        }
        EXPECT_TRUE(LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded")) << "the log ends:\n" << LogTail();
        // An account that cannot be read is kept, never written over.
        if (test.signedIn) {
            const std::filesystem::directory_iterator cloud(m_folder.Root() + "/Cloud");
            EXPECT_TRUE(std::any_of(begin(cloud), end(cloud), [](const auto& entry) {
                return entry.path().filename().native().starts_with("account.json.unreadable-");
            })) << LogTail();
        }
        EXPECT_EQ(EndLife(game, SIGTERM), 0) << LogTail();
    }
}

class HostileSave : public PlayedGame {
protected:
    static Unit* LivingMonster() {
        for (Unit* monster : Mode()->GetUnitManager().GetMonsters())
            if (monster->m_bActive && monster->IsReady() && !monster->IsDead()) return monster;
        return nullptr;
    }
};

/// A save may hold figures far past any that play reaches: the game plays on with them, and under the sanitizers no
/// sum that it makes of them overflows.
TEST_F(HostileSave, TheHighestLevelThereIsPlaysOnThroughKillsAndTheirExperience) {
    StartDay(5, [](PlayerGameInfo& record) {
        Strengthen(record);
        record.GetGameData()->m_PlayerInfo.m_nPlayerLevel = INT_MAX;
    });
    // Each kill brings experience, with the next level's achievement.
    const auto monsters = Mode()->GetUnitManager().GetMonsters();
    for (Unit* monster : monsters)
        if (monster->m_bActive && monster->IsReady() && !monster->IsDead()) Kill(monster);
    game->Wait(3);
    EXPECT_EQ(Record().GetPlayerLevel(), INT_MAX);
}

TEST_F(HostileSave, EnchantsPastAnyPlayShowNoEndlessOrUndefinedNumberInAFight) {
    StartDay(5, [](PlayerGameInfo& record) {
        for (const MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
            *record.GetGameData()->m_PlayerInfo.AddLevel(type) = 2'000'000'000;
    });
    // The hero's hits, the monsters' and the gold they drop each show a number over the field.
    for (int second = 0; second < 8; ++second) {
        game->Wait(1);
        EXPECT_FALSE(game->Shows("Infinity") || game->Shows("NaN")) << game->DescribeScreen();
    }
    Picture("EndlessNumbers");
}

/// The last day there is, won: the next day is that day again.
TEST_F(HostileSave, TheLastDayThereIsIsWonAndPlayedAgain) {
    StartDay(INT_MAX, Strengthen, [] {
        for (const rtDataSurvivalStageMode* days : CorvaneDataManager::Rows<rtDataSurvivalStageMode>())
            EditRow<rtDataSurvivalStageMode>(days->Index).m_ClearPoint = 2;
        // Monsters stay at their first level's strength, which the hero can fell, where that day's would have
        // endless HP.
        for (const char* stat : {"Attack", "Hp", "SkillAttack", "Defence"})
            for (const char* growth : {"UpValuePerLevel", "UpValueRatePerLevel"})
                SetTuning(engine::Format("MonsterBaseAbiliy{0}{1}", stat, growth), 0);
        // The experience of that day would bring a level-up's window for each of a hundred levels.
        for (const rtDataEnemy* enemy : CorvaneDataManager::Rows<rtDataEnemy>())
            EditRow<rtDataEnemy>(enemy->Index).m_fExpRate = 0;
    });
    // Each monster is felled the moment it stands, the boss too.
    const auto fell = [] {
        if (Unit* monster = LivingMonster(); monster && !Hero().IsDead()) Kill(monster);
    };
    const auto won = [&] { return fell(), game->CanTap("CallBoss") || IsIn(GMP_Warp) || Hero().IsDead(); };
    PlayUntil(won, "the day won");
    if (game->CanTap("CallBoss")) {
        game->Tap("CallBoss");
        PlayUntil(won, "the boss fought");
    }
    ASSERT_FALSE(Hero().IsDead());
    PlayUntil(GMP_Play);
    EXPECT_EQ(Record().GetSurvivalModeLiveDay(), INT_MAX);
    EXPECT_EQ(Saved()->m_nSurvivalStageLiveDay, INT_MAX);
}

/// A piece of gear and the hero's bought enchants at the highest level there is: the inventory shows the hero with
/// them, and the piece's details open.
TEST_F(HostileSave, TheHighestLevelsThereAreShowInTheInventory) {
    constexpr int kPiece = 16103;
    WriteSave([](PlayerGameInfo& record) {
        Strengthen(record);
        for (const MainAbilityType type : {MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence})
            *record.GetGameData()->m_PlayerInfo.FixedAddLevel(type) = INT_MAX;
        record.AddItem(CorvaneDataManager::Row<rtDataEquip>(kPiece), 1);
        record.GetItem(kPiece)->m_ItemBaseInfo->m_nLevel = INT_MAX;
    });
    ReachCampsite();
    game->Tap("InventoryMenu");
    game->Wait(0.6f);
    Picture("HighestEnchants");
    const std::string bagged = engine::Format("Bag/{0}", kPiece);
    for (int i = 0; i < 10 && !game->CanTap(bagged); ++i) {
        game->Drag({0, -200}, {0, 100}, 1);
        game->Wait(1.5f);
    }
    game->Tap(bagged);
    game->Tap("Actions/Details");
    game->WaitFor("UI_InventoryDetailInfo");
    game->Wait(0.6f);
    Picture("HighestPiece");
}

}  // namespace
