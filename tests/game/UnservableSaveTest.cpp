/*
 * Each case writes a save with one value damaged, launches the game on it and expects a single
 * logged error that names the value. The damaged file must survive byte for byte under another
 * name while play restarts from the first day. The cases share one folder, so each empties it
 * before it writes its own save.
 */
#include "PlayedGame.h"
#include "data/records/rtDataItem.h"

namespace {

using UnservableSave = PlayedGame;

/// A save that names what the tables lack is set aside whole, and the game starts anew on the first day.
TEST_F(UnservableSave, IsSetAsideAndANewGameStarts) {
    const std::tuple<const char*, std::function<void(GameData&)>, const char*> cases[] = {
        {"hero", [](GameData& saved) { saved.m_PlayerInfo.m_nPlayerUnitIndex = 987654; }, "There is no hero 987654"},
        {"day", [](GameData& saved) { saved.m_nSurvivalStageLiveDay = 0; }, "There is no day 0 to play"},
        {"hero level", [](GameData& saved) { saved.m_PlayerInfo.m_nPlayerLevel = -1; }, "There is no PlayerLevel -1"},
        {"enchant level", [](GameData& saved) { saved.m_BossRumbleInfo.m_nAddHPLevel = -3; },
         "There is no BossRumbleInfo AddHPLevel -3"},
        {"item level", [](GameData& saved) { saved.m_listItem.back()->m_nLevel = -1; }, "There is no level -1 of item"},
        {"gold",
         [](GameData& saved) {
             // Gold is found by its goods type, not by a fixed index; items without a goods row
             // are skipped.
             for (const auto& item : saved.m_listItem)
                 if (const auto* goods = CorvaneDataManager::Row<rtDataGoods>(item->m_nDataIndex);
                     goods && goods->m_GoodsType == GT_GOLD)
                     item->m_dCount = -5;
         },
         "There is no gold -5"},
    };
    for (const auto& [what, change, reason] : cases) {
        SCOPED_TRACE(what);
        // A file set aside by the previous case would otherwise be counted too, and the check for
        // exactly one would fail.
        for (const std::string& name : m_folder.List()) m_folder.Remove(name);
        WriteSave([&](PlayerGameInfo& record) {
            // Day 12 differs from a new game's day 1, so a save that was wrongly loaded shows. It
            // is set before the change, which lets the day case overwrite it with 0.
            record.GetGameData()->m_nSurvivalStageLiveDay = 12;
            change(*record.GetGameData());
        });
        // The bytes are taken before the launch, which moves the save.
        const engine::Bytes written = *m_folder.Read("playergame.bytes");
        Launch();
        game->WaitFor("GameStart", 60);
        EXPECT_THAT(game->GetLog().Errors(), testing::ElementsAre(testing::HasSubstr(reason)));
        // The expected error is dropped so that the last check sees only errors logged after it.
        game->GetLog().Clear();
        EXPECT_EQ(Record().GetPlayerIndex(), 1);
        EXPECT_EQ(Record().GetSurvivalModeLiveDay(), 1);

        std::vector<std::string> aside;
        for (const std::string& name : m_folder.List())
            if (name.starts_with("playergame.bytes.unreadable-")) aside.push_back(name);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(m_folder.Read(aside[0]), written);

        // The title says where the save is kept before the game goes on.
        EXPECT_TRUE(game->Shows(aside[0])) << game->DescribeScreen();
        game->Tap("UI_MessageBoxOK/Frame/OK");
        TouchTitle();
        game->Wait(5);
        EXPECT_TRUE(game->GetLog().Errors().empty()) << game->DescribeScreen();
    }
}

}  // namespace
