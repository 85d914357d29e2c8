#include "PlayedGame.h"

namespace {

class GoldEnchant : public PlayedGame {
protected:
    static int SavedAttackLevel() { return *Saved()->m_PlayerInfo.AddLevel(MAT_Attack); }
};

/// A gold enchant bought in battle is not saved by itself: the run's next save point, here the next day, keeps it.
TEST_F(GoldEnchant, ReachesTheSaveAtTheRunsNextSavePoint) {
    StartDay(
        3,
        [](PlayerGameInfo& record) {
            Strengthen(record);
            record.AddGold(1e7);
        },
        [] {
            const int firstDays = (*CorvaneDataManager::Rows<rtDataSurvivalStageMode>().begin())->Index;
            EditRow<rtDataSurvivalStageMode>(firstDays).m_ClearPoint = 2;
        });
    const int level = SavedAttackLevel();
    const double gold = Record().GetGold();
    game->Tap("HeroMenu");
    game->Wait(0.5f);
    game->Tap("MAT_Attack/Enchant");
    ASSERT_EQ(*Record().GetGameData()->m_PlayerInfo.AddLevel(MAT_Attack), level + 1);
    ASSERT_LT(Record().GetGold(), gold);
    EXPECT_EQ(SavedAttackLevel(), level) << "an enchant with gold is not saved by itself";

    game->Tap("HeroWindow/Close");
    PlayUntil(GMP_Warp);
    PlayUntil(GMP_Play);
    EXPECT_EQ(Saved()->m_nSurvivalStageLiveDay, 4);
    EXPECT_EQ(SavedAttackLevel(), level + 1);
}

}  // namespace
