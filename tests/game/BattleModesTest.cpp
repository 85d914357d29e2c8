/*
 * Plays battles through their phases and checks what ends a day, what a death costs and what a
 * fight pays. A test usually starts a day with a prepared save and changed table rows, then waits
 * for phases: play, perhaps a boss and its reward, the warp, and play again. Units are killed
 * directly, so outcomes do not hang on the fighting. The rumble and the gold dungeon run on clocks
 * of their own and end elsewhere than in the next day.
 */
#include "PlayedGame.h"
#include "battle/units/Monster.h"
#include "engine/audio/SoundSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "flow/campsite/CampsiteManager.h"
#include "flow/leads/UITutorialLead.h"
#include "foundation/resources/ResourceManager.h"
#include "player/items/GameItemInfo.h"
#include "player/levels/LevelInfoManager.h"
#include "player/records/ItemRecords.h"
#include "presentation/sound/AudioManager.h"
#include "ui/options/OptionManager.h"
#include "ui/text/UIFuntion.h"

using testing::ElementsAre;

namespace {

class Battle : public PlayedGame {
protected:
    // Asked for afresh on each call and not kept, as a new stage may come with another mode.
    static UnitManager& Units() { return Mode()->GetUnitManager(); }
    static int Day() { return Record().GetSurvivalModeLiveDay(); }
    static rtDataStage& EditStage() { return EditRow<rtDataStage>(Record().GetCurStageIndex()); }
    static rtDataSurvivalStageMode& FirstDays() {
        // A change to the first row reaches the days that this row covers; the tests that use it
        // start on day 1, 2 or 5.
        return EditRow<rtDataSurvivalStageMode>((*CorvaneDataManager::Rows<rtDataSurvivalStageMode>().begin())->Index);
    }

    /// Whether any music is heard, whatever it is.
    static bool MusicPlays() {
        // A source that still plays but has been faded to zero counts as silent.
        for (const engine::SoundSource* source : AudioManager::Instance()->GetNode().GetAllBelow<engine::SoundSource>())
            if (source->IsPlaying() && source->Volume() > 0 && source->GetSound() &&
                source->GetSound()->Name().starts_with("BGM_"))
                return true;
        return false;
    }

    static Unit* LivingMonster() {
        // Units that are dying or not yet ready are passed over, and null means that none is left,
        // so the function also serves as a condition to wait for.
        for (Unit* monster : Units().GetMonsters())
            if (monster->m_bActive && monster->IsReady() && !monster->IsDead()) return monster;
        return nullptr;
    }

    void StartBossFight(const std::function<void(PlayerGameInfo&)>& prepare = Strengthen) {
        StartDay(5, prepare, [] { FirstDays().m_ClearPoint = 2; });
        PlayUntil([this] { return game->CanTap("CallBoss"); }, "the boss's button");
        game->Tap("CallBoss");
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(IsIn(GMP_BossSpawn));
        game->Wait(2);
        Picture("Boss");
        PlayUntil(GMP_Play);
    }

    void WaitForNextStage() {
        // The warp is awaited first, because the old stage may still be in play and would satisfy
        // the second wait at once.
        PlayUntil(GMP_Warp);
        PlayUntil(GMP_Play);
    }

    void StartRumble() {
        WriteSave();
        ReachCampsite();
        const double keys = Record().GetGoodsCount(GT_NOMAL_KEY);
        game->GetWorld().FindInScene<CampsiteManager>()->OnBossRumbleStart();
        // One attempt costs one key, taken at the start.
        EXPECT_EQ(Record().GetGoodsCount(GT_NOMAL_KEY), keys - 1);
        // A level-up's window would stop the clock.
        for (const int boss : {1091, 2091, 3091}) EditRow<rtDataEnemy>(boss).m_fExpRate = 0;
        PlayUntil(GMP_BossSpawn);
        PlayUntil(GMP_Play);
    }

    void LeaveResult() {
        game->WaitFor("UI_BossRumbleBestScore");
        game->Wait(3);
        // The best score lies over the result, so it has to be closed before OK can be reached.
        game->Tap("UI_BossRumbleBestScore/Shade");
        game->Tap("UI_BossRumbleResult/OK", 20);
        game->WaitForScene("Map_Campsite");
    }
};

TEST_F(Battle, ABossDayEndsInSlowMotionAChestAndANewMap) {
    StartBossFight();
    EXPECT_EQ(Units().GetBoss().size(), 1u);
    // Set to 2 so that the check after the slow motion can tell a restored speed from one reset to
    // 1.
    game->GetWorld().GetClock().SetTimeScale(2);
    Kill(Units().GetBossFirst());
    EXPECT_FLOAT_EQ(game->GetWorld().GetClock().TimeScale(), 0.3f);
    PlayUntil(GMP_BossReward);
    EXPECT_FLOAT_EQ(game->GetWorld().GetClock().TimeScale(), 2);
    // The reward is in the save before its window is closed, so a game that ends here still owes
    // it.
    EXPECT_FALSE(Saved()->m_listUnconfirmedReward.empty());

    // The back key too must let the day go on.
    game->Wait(1);
    game->PressBack();
    WaitForNextStage();
    EXPECT_EQ(Day(), 6);
    EXPECT_EQ(game->GetWorld().GetScenes().Current(), "Map_Forest_2");
}

TEST_F(Battle, TheBossComesByItselfWhenAskedToAndEvenWhereTheWayEnds) {
    StartDay(5, Strengthen, [] { FirstDays().m_ClearPoint = 2; });
    OptionManager::SetBossAutoSpawn(true);
    // With no group leading on to another, the way ends and the clear point may be out of reach;
    // the boss has to come all the same.
    for (const auto& group : LevelInfoManager::Instance()->GetLevelInfo()->m_listSpawnGroup)
        group->m_listNextIndex.clear();
    PlayUntil(GMP_BossSpawn);
    // A second call while the boss is coming must not bring another.
    Mode()->StartBossBattle();
    EXPECT_EQ(Units().GetBoss().size(), 1u);
}

TEST_F(Battle, TheBossBarIsFilledTheMomentTheBossComes) {
    StartDay(5, Strengthen, [] { FirstDays().m_ClearPoint = 2; });
    PlayUntil([this] { return game->CanTap("CallBoss"); }, "the boss's button");
    // Looked up on each use, since the bar may not be there before the boss is.
    const auto bar = [this] { return game->Find("BossHealth"); };
    Mode()->StartBossBattle();
    // No frame has run since the call above, so the bar must have been filled by the call itself.
    EXPECT_EQ(bar()->Get<engine::ProgressBar>()->GetValue(), 1) << "before the boss's first update";
    game->Step();
    const std::string full = UIFuntion::GetMeasureString(Units().GetBossFirst()->GetMaxHp());
    EXPECT_EQ(game->Find("BossHealth/Text")->Get<engine::Label>()->PlainText(), full + "/" + full);
}

TEST_F(Battle, EachDayIsAnnouncedByItsNumberAndTheWordForDay) {
    StartDay(2, Strengthen, [] { FirstDays().m_ClearPoint = 2; });
    PlayUntil(GMP_Warp);
    game->WaitFor("3 d");
    Picture("DayBanner");
}

TEST_F(Battle, DeathOutsideABossFightReplaysTheDay) {
    StartDay(2, Strengthen);
    // Waiting for a kill gives the points something to lose, which makes the zero below mean
    // something.
    PlayUntil([] { return Mode()->GetGamePoint() > 0; }, "a kill");
    Record().GetPotionItem()->AddCount(1);
    Kill(&Hero());
    // A potion used by a dead hero must neither be spent nor bring him back; the boss called next
    // must not stop the replay either.
    Mode()->OnUsePotionItem(Record().GetPotionItem());
    EXPECT_EQ(Record().GetPotionItem()->GetItemCount(), 1);
    Mode()->StartBossBattle();

    WaitForNextStage();
    EXPECT_EQ(Day(), 2);
    EXPECT_EQ(Mode()->GetGamePoint(), 0);
    EXPECT_EQ(Hero().GetUnitHpRate(), 1);
    PlayUntil([] { return Mode()->GetGamePoint() > 0; }, "the hero to fight again");
}

TEST_F(Battle, DeathInABossFightIsUndoneForGemsOrDeclined) {
    StartBossFight([](PlayerGameInfo& record) {
        // This leaves exactly 50 gems, whatever the save held. After one revival at 20 there are
        // 30, enough for a second, so that offer is open too.
        record.AddGem(50 - record.GetGem());
        *record.GetGameData()->m_PlayerInfo.AddLevel(MAT_HP) = 150;
    });
    Kill(&Hero());
    const double gems = Record().GetGem();
    game->Tap("UI_Revival/Revive", 15);
    EXPECT_EQ(Record().GetGem(), gems - 20);
    game->Wait(3);
    EXPECT_TRUE(IsIn(GMP_Play) && Mode()->IsBossBattle() && !Hero().IsDead());
    EXPECT_FALSE(MusicPlays()) << "the music that the death faded out stays silent after a revival";

    Kill(&Hero());
    game->WaitUntil([] { return IsOpen(UI_REVIVAL); }, "the second offer");
    game->Wait(1);
    // The back key counts as declining: the day is replayed without the boss, and no more gems are
    // taken.
    game->PressBack();
    WaitForNextStage();
    EXPECT_EQ(Day(), 5);
    EXPECT_FALSE(Mode()->IsBossBattle());
    EXPECT_EQ(Record().GetGem(), gems - 20);
}

TEST_F(Battle, ABonusStageIsOutlastedAndADeathThereStillPassesTheDay) {
    StartDay(1, Strengthen, [] {
        // At 100 the stage after a cleared day is certain to be a bonus stage.
        FirstDays().m_BonusStageProb = 100;
        FirstDays().m_ClearPoint = 2;
    });
    WaitForNextStage();
    ASSERT_EQ(Record().GetCurStageIndex(), 10010);
    // Three kills would have ended a normal day here; a bonus stage goes on until its time is up.
    PlayUntil([] { return Mode()->GetGamePoint() > 2; }, "more than the clear point");
    EXPECT_TRUE(IsIn(GMP_Play));
    Picture("Bonus");
    WaitForNextStage();
    // Day 1 was cleared and the bonus stage took the place of day 2.
    EXPECT_EQ(Day(), 3);

    Kill(&Hero());
    WaitForNextStage();
    EXPECT_EQ(Day(), 4);
    // The day on which the hero died counts as well: 1, 2 and 3.
    EXPECT_EQ(Record().GetClearDayCount(), 3);
}

TEST_F(Battle, ABonusStagesClockIsRedrawnWhileAPopupHoldsIt) {
    StartDay(1, Strengthen, [] {
        FirstDays().m_BonusStageProb = 100;
        FirstDays().m_ClearPoint = 2;
    });
    WaitForNextStage();
    ASSERT_EQ(Record().GetCurStageIndex(), 10010);
    // Read through the label on each call, so a changed text is seen at once.
    const auto clock = [this] { return game->Find("Target/Text")->Get<engine::Label>()->PlainText(); };
    game->Wait(1);
    EXPECT_THAT(clock(), testing::StartsWith("Time left : "));

    for (const char* target : {"Options", "Choose", "Русский", "OK"}) game->Tap(target);
    game->Wait(2);
    // The battle stands still, so the clock is not counting down; the new language must redraw the
    // text by itself.
    ASSERT_TRUE(Mode()->GetUnitManager().GetPause()) << "the options hold the battle";
    Picture("BonusClockInRussian");
    EXPECT_THAT(clock(), testing::StartsWith("Осталось : "));
}

TEST_F(Battle, TheGoldDungeonRunsOnItsClockAndLeadsBackToTheSameDay) {
    StartDay(3, Strengthen, [] { SetTuning("GoldDungeonPlayTime", 10); });
    // Leaving while the death is still being shown must make one warp, not two.
    Kill(&Hero());
    // Waits until the death has reached the offer to revive, whose own way on must not add a
    // second warp.
    PlayUntil(GMP_PlayerRevival);
    game->Wait(2);
    Mode()->OnGoGoldDungeon();
    WaitForNextStage();
    ASSERT_EQ(game->GetWorld().GetScenes().Current(), "Map_GoldDungeon");

    const double gold = Record().GetGold();
    game->Wait(6);
    Picture("GoldDungeon");
    WaitForNextStage();
    EXPECT_GT(Record().GetGold(), gold);
    // The dungeon leads back to the map and day it was entered from, although the hero had died
    // there.
    EXPECT_EQ(game->GetWorld().GetScenes().Current(), "Map_Forest_1");
    EXPECT_EQ(Day(), 3);
}

// Records that the tables or the save may lack: each is said in the log, and the game goes on without that step.
TEST_F(Battle, WhatTheRecordsLackIsLoggedAndLeftOut) {
    StartDay(1, Strengthen, [] { FirstDays().m_ClearPoint = 0; });
    EXPECT_TRUE(game->GetLog().Contains("Day 1 has no clear point"));
    PlayUntil([] { return LivingMonster() != nullptr; }, "a monster");
    Kill(LivingMonster());
    WaitForNextStage();
    EXPECT_EQ(Day(), 2) << "any kill is enough";

    const engine::Node* overlay = ResourceManager::Instance()->GetUITemplate("TutorialLeadUI");
    ASSERT_TRUE(overlay);
    auto* lead = engine::Instantiate(*overlay).Get<UITutorialLead>();
    // The value 99 lies outside the enumeration; the call returns null, leaves the overlay
    // inactive and logs it.
    EXPECT_EQ(lead->StartTutorialLead(static_cast<TutorialLeadType>(99), TLP_MenuIntroduction, nullptr, {}), nullptr);
    EXPECT_FALSE(lead->IsActive());
    EXPECT_TRUE(game->GetLog().Contains("cannot be started"));

    // A stage whose kind is no battle: the loading scene leads on, and no mode is made.
    Record().SetCurGameModeType(GMT_NONE);
    game->GetWorld().GetScenes().Load("02_Loading_InGame");
    game->WaitUntil([this] { return game->GetLog().Contains("The selected stage has no battle"); }, "the refusal");
    game->Wait(2);
    // Tests for a mode have to allow for null after such a refusal.
    EXPECT_FALSE(Mode());

    // An empty pointer means no level at all, and the loading scene then stays where it is.
    LevelInfoManager::Instance()->ChangeLevelInfo(std::shared_ptr<StageLevelInfo>());
    game->GetWorld().GetScenes().Load("02_Loading_InGame");
    game->WaitUntil([this] { return game->GetLog().Contains("There is no level to load"); }, "the refusal");
    game->Wait(3);
    EXPECT_EQ(game->GetWorld().GetScenes().Current(), "02_Loading_InGame");
    game = nullptr;
}

TEST_F(Battle, AGroupIsReleasedLastPointFirstWithinItsCapsAndNotUnderAPopup) {
    StartDay(1, Strengthen);
    for (const auto& group : LevelInfoManager::Instance()->GetLevelInfo()->m_listSpawnGroup) {
        // Each point gets its place as index and a unit slot. Slot 0 is empty and slot 9 names no
        // unit, so points 3 and 4 release nothing. The cap of 2 below is for slot 1 and goes to
        // points 0 and 1, leaving out 2. Released from the last point backwards, that gives 5, 1,
        // 0.
        const int slots[] = {1, 1, 1, 0, 9, 2};
        for (int i = 0; i < 6; ++i) {
            group->m_listSpawn[i]->m_nIndex = i;
            group->m_listSpawn[i]->m_nUnitIndex = slots[i];
        }
    }
    EditStage().m_ArrayEnemySpawnCount = {2};
    while (Unit* monster = LivingMonster()) Kill(monster);
    game->Step();
    // The group comes out over time: this count must not grow while the window is open, and the
    // rest follows once it closes.
    const size_t afterFirst = Units().GetMonsters().size();
    UIPopUp* popup = PopUpManager::Instance()->OpenPopUpUI(UI_SCREEN_BLOCK);
    game->Wait(2);
    EXPECT_EQ(Units().GetMonsters().size(), afterFirst);
    popup->Close();
    game->Wait(0.8f);

    std::vector<int> released;
    for (Unit* unit : Units().GetMonsters())
        if (!unit->IsDead()) released.push_back(static_cast<Monster*>(unit)->GetSpawnIndex());
    EXPECT_THAT(released, ElementsAre(5, 1, 0));
}

TEST_F(Battle, EachKillPaysItsOwnGoldAndAllItsLevels) {
    StartDay(1, [](PlayerGameInfo& record) { *record.GetGameData()->m_PlayerInfo.AddLevel(MAT_HP) = 150; });
    const double before = Record().GetGold();
    double expected = 0;
    // The second monster is worth a tenth of the first, so a kill paid by the wrong monster's rate
    // would show in the sum.
    for (const float goldRate : {100.0f, 10.0f}) {
        auto& row = EditRow<rtDataEnemy>(1011);
        row.m_RewardGoldApplyRate = goldRate;
        row.m_fExpRate = goldRate * 3;
        Mode()->CreateSpawnBuffMonster(&Hero(), 1011);
        game->Step(2);
        Unit* monster = Units().GetMonsters().back();
        // Taken before the kill and cut to whole gold, as it is paid.
        expected += std::trunc(monster->GetUnitInfo()->GetUnitRewardGold());
        Kill(monster);
    }
    EXPECT_GT(Record().GetPlayerLevel(), 2);
    // More than one full bar left over would mean that a level due had not been given.
    EXPECT_LE(Record().GetCurExpRate(), 1);
    // The pause keeps other kills from adding gold while the amount already earned is counted in.
    Units().OnPause(true);
    game->Wait(2.4f);
    EXPECT_EQ(Record().GetGold() - before, expected);
}

TEST_F(Battle, AStrongHeroTravelsEveryMapWithGuardiansAndSkills) {
    StartDay(1, [](PlayerGameInfo& record) {
        for (const MainAbilityType ability : {MAT_Attack, MAT_HP, MAT_Defence})
            *record.GetGameData()->m_PlayerInfo.AddLevel(ability) = 600;
    });
    OptionManager::SetBossAutoSpawn(true);
    while (Day() <= 50) {
        const int day = Day();
        SCOPED_TRACE(day);
        Mode()->OnToggleAutoSkill(true);
        if (Units().GetGuardians().empty()) {
            // The index runs from 101 to 103 with the day: day 1 takes 102, day 3 takes 101.
            EXPECT_TRUE(Mode()->SpawnPlayerGuardian(CorvaneDataManager::Row<rtDataGuardian>(101 + day % 3)));
        }
        WaitForNextStage();
        // A day that does not advance has to stop the test, or the loop would not end.
        ASSERT_EQ(Day(), day + 1);
    }
}

TEST_F(Battle, TheRumbleSendsBossesByTheClockAndEndsWithTheLastOfThem) {
    StartRumble();
    // Cutting the link after this stage makes its boss the last, so the rumble ends after three.
    LinkRows(EditRow<rtDataStage>(100003).linkInstanceStageNext, {});
    Kill(Units().GetBossFirst());
    for (const float seconds : {15.0f, 16.0f}) {
        // Half a second before the time no boss may be there; then one has to come within a
        // second, so it is neither early nor late.
        game->Wait(seconds - 0.5f);
        EXPECT_FALSE(LivingMonster());
        game->WaitUntil(LivingMonster, "the next boss", 1);
        Picture("Rumble");
        Kill(LivingMonster());
    }
    PlayUntil([] { return IsOpen(UI_BOSSRUMBLERESULT); }, "the result");
    // The two waits of 15 and 16 seconds and a little over, cut to whole points. At a tuning value
    // of 10 that would be 3 points, and the score (45 + 3) x 100 = 4800.
    const int timePoints = static_cast<int>(31.1 / CorvaneDataManager::Tuning("BossRumblerOnePointPerSecondValue"));
    EXPECT_EQ(Saved()->m_BossRumbleInfo.m_nBestScore, (10 + 15 + 20 + timePoints) * 100);
    LeaveResult();
}

TEST_F(Battle, GivingTheRumbleUpWhileDyingPaysOnce) {
    StartRumble();
    Kill(Units().GetBossFirst());
    Kill(&Hero());
    PlayUntil(GMP_PlayerRevival);
    game->Tap("Pause");
    game->Tap("UI_BossRumblePause/Stop");
    game->Tap("Yes");
    ASSERT_TRUE(IsOpen(UI_BOSSRUMBLERESULT));
    // Time for the death still under way to run out; it must not end the rumble a second time and
    // add another reward.
    game->Wait(6);
    EXPECT_EQ(Record().GetBossRumbleOpenCoolTimeRewardItem().size(), 1u);
    LeaveResult();
}

}  // namespace
