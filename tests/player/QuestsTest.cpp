/*
 * Feeds game events to the quest manager and checks what its chains and its mission make of them.
 * A test first writes chains into the data tables and calls Rebuild, by itself or through Start,
 * and only then sends events, either straight into SetQuestFullFill or as a by-product of calls on
 * the player. Chain and Progress look a chain up by its list index in the live list.
 */
#include "PlayerFixture.h"

namespace {

class Quests : public PlayerTest {
protected:
    /// Starts a chain at row 1 that counts only events with these values.
    void Start(QuestType type, std::initializer_list<double> targets, QuestSubType by = QST_Index,
               std::vector<int> values = {}) {
        rtDataAchievement& step = AddChain(1, type, targets);
        step.m_QuestSubType = by;
        step.m_ConditionParam1 = std::move(values);
        // Comes after the step has its fields, and also takes in the chains that a test added
        // before it called Start.
        Rebuild();
    }
    std::shared_ptr<QuestInfo> Chain(int list = 1) {
        return FindShared(quests.GetAchievementInfo(), list, &QuestInfo::GetAchievementListIndex);
    }
    double Progress(int list = 1) { return Chain(list)->GetQuestConditonCount(); }
};

// Counted are 1, whose parameter 0 fits any list, and 1233, whose 7 is listed: 1234. Left out are
// parameter 6, the revival, and the last event, sent while the title is not loaded. The text stops
// at the target, though the count does not.
TEST_F(Quests, ValueEventsCountWhenTheirParameterIsListedOrZero) {
    Start(QT_ShopUse, {1000}, QST_Index, {5, 7});
    quests.SetQuestFullFill(1, 0, QT_ShopUse);
    quests.SetQuestFullFill(10, 6, QT_ShopUse);
    quests.SetQuestFullFill(1233, 7, QT_ShopUse);
    quests.SetQuestFullFill(100, 7, QT_Revival);
    player.m_bTitleLoaded = false;
    quests.SetQuestFullFill(100, 7, QT_ShopUse);
    EXPECT_EQ(Progress(), 1234);
    EXPECT_EQ(Chain()->GetQuestConditionCountProgressString(), "1,000 / 1,000");
}

TEST_F(Quests, ItemEventsGoByIndexOrGroup) {
    AddChain(2, QT_ItemUse, {5000}).m_ConditionParam1 = {kGem};
    // With no values listed, the group chain takes items of any group: 2 swords and 10 helmets
    // make 12.
    AddChain(3, QT_ItemAccrue, {99}).m_QuestSubType = QST_GroupID;
    Start(QT_ItemAccrue, {99}, QST_GroupID, {9});
    Grant(kSword, 2);
    Grant(kHelmet, 10);
    player.AddGem(3);
    player.SubGem(-1500);
    EXPECT_EQ(Progress(1), 2);
    EXPECT_EQ(Progress(3), 12) << "gems are in no group";
    EXPECT_EQ(Chain(2)->GetQuestConditionCountProgressString(), "1.50K / 5K");
}

TEST_F(Quests, KillsGoByRowGroupOrGradeAndAlsoReachTheMission) {
    rtDataEnemy& wolf = AddRow<rtDataEnemy>(70);
    wolf.m_MonsterGroupID = {4};
    for (const auto& [list, by, value] : {std::tuple{1, QST_Index, 70}, {2, QST_GroupID, 4}, {3, QST_Grade, 2}}) {
        rtDataAchievement& step = AddChain(list, QT_MonsterKill, {999});
        step.m_QuestSubType = by;
        step.m_ConditionParam1 = {value};
    }
    Rebuild();
    quests.NewMission();
    // The wolf's first kill reaches the index and group chains, its second only the index chain,
    // as the first flag is off: 1 + 10 = 11. The third unit has another row without a group, and
    // alone has the second flag set, so its 100 goes to the grade chain.
    quests.SetQuestFullFill(QuestUnit{&wolf, true, false}, 1, QT_MonsterKill);
    quests.SetQuestFullFill(QuestUnit{&wolf, false, false}, 10, QT_MonsterKill);
    quests.SetQuestFullFill(QuestUnit{&AddRow<rtDataEnemy>(71), true, true}, 100, QT_MonsterKill);
    EXPECT_THAT((std::array{Progress(1), Progress(2), Progress(3)}), ElementsAre(11, 1, 100));
    EXPECT_TRUE(quests.GetMission()->IsDone());

    quests.MissionComplete();
    quests.NewMission();
    EXPECT_EQ(quests.GetMission()->GetQuestConditonCount(), 0);
}

TEST_F(Quests, EarnedRewardSurvivesFallingProgressAndAReload) {
    AddChain(2, QT_StageGoal, {10});
    AddChain(3, QT_BossRumbleKillCount, {10});
    Start(QT_ItemGet, {10}, QST_Index, {kMedal});
    const auto stand = [&](double value) {
        player.AddMedal(value - player.GetMedal());
        quests.SetQuestFullFill(value, 0, QT_StageGoal);
        quests.SetQuestFullFill(value, 0, QT_BossRumbleKillCount);
    };
    stand(8);
    stand(3);
    EXPECT_THAT((std::array{Progress(1), Progress(2), Progress(3)}), ElementsAre(3, 3, 3));
    stand(12);
    // At 12 the target of 10 was passed; the fall to 1 must not take that back.
    stand(1);
    SaveAndReload();
    for (const int list : {1, 2, 3}) EXPECT_TRUE(Chain(list)->IsDone()) << list;
}

TEST_F(Quests, ClaimingWalksTheChainAndPaysEachStepOnce) {
    AddChain(10, QT_ShopUse, {2, 4});
    Start(QT_Revival, {2, 4});
    contents.OnChallengeReward(Chain());
    EXPECT_EQ(player.GetGem(), 0);

    quests.SetQuestFullFill(5, 0, QT_Revival);
    quests.SetQuestFullFill(5, 0, QT_ShopUse);
    // Four taps are more than either chain can use. Chain 1 is paid for both steps, since 5
    // revivals cover the targets 2 and 4; chain 10 is paid once and starts its second step at 0.
    for (int tap = 0; tap < 4; ++tap) {
        contents.OnChallengeReward(Chain(1));
        contents.OnChallengeReward(Chain(10));
    }
    ReloadPlayer();
    EXPECT_EQ(player.GetGem(), 30);
    EXPECT_EQ(Progress(10), 0) << "purchases are counted anew for each step";
    EXPECT_FALSE(quests.IsAchievementInfo());
    EXPECT_TRUE(quests.CheckAchievementDone(1));
    EXPECT_FALSE(quests.CheckAchievementDone(10));
}

TEST_F(Quests, ClaimableComeFirstAndFinishedChainsLast) {
    // After 8 revivals chain 6 is claimable, 4 and 5 stand at 8 of 10 and go by index, 1 stands at
    // 8 of 80, and 900, which this test does not add, follows. The claimed 2 and 3 close the list
    // by index, although 3 was claimed first.
    for (const auto& [list, target] : {std::pair{1, 80}, {2, 2}, {3, 1}, {5, 10}, {4, 10}, {6, 8}})
        AddChain(list, QT_Revival, {static_cast<double>(target)});
    Rebuild();
    quests.SetQuestFullFill(8, 0, QT_Revival);
    contents.OnChallengeReward(Chain(3));
    contents.OnChallengeReward(Chain(2));
    std::vector<int> order;
    for (const auto& quest : quests.GetAchievementInfo()) order.push_back(quest->GetAchievementListIndex());
    EXPECT_THAT(order, ElementsAre(6, 4, 5, 1, 900, 2, 3));
}

TEST_F(Quests, CollectionCountsEachItemOnce) {
    Start(QT_ItemCollection, {3}, QST_GroupID, {3});
    // Already 1, as what a new game starts with is counted too.
    EXPECT_EQ(Progress(), 1);
    Grant(kSword, 5);
    Grant(kSword, 1);
    Grant(kStone, 1);
    EXPECT_EQ(Progress(), 2);
    SaveAndReload();
    EXPECT_EQ(Progress(), 2);
}

TEST_F(Quests, BrokenTablesLoseOnlyTheirOwnQuests) {
    // Three kinds of damage: a list without steps, a step of type none, and a step that names
    // itself as the next.
    AddRow<rtDataAchievementList>(2);
    AddChain(3, QT_NONE, {1});
    LinkRows(AddChain(4, QT_Revival, {1}).linkNextAssignment, {4});
    TestStore().ClearTable(rtDataEnum::TABLE::Mission);
    Rebuild();
    quests.NewMission();
    EXPECT_FALSE(quests.GetMission());
    EXPECT_EQ(quests.GetAchievementInfo().size(), 2u);
    EXPECT_EQ(player.GetGameData()->m_listAchievement.size(), 2u);
}

TEST_F(Quests, PlatformHearsOfProgress) {
    AddChain(10, QT_Rebirth, {1, 5}).m_GoogleAchievementID = "reborn";
    EditRow<rtDataAchievement>(11).m_GoogleAchievementID = "again";
    AddChain(20, QT_UserLevel, {2}).m_GoogleAchievementID = "two";
    AddChain(30, QT_ItemAccrue, {1e40}).m_GoogleAchievementID = "rich";
    EditRow<rtDataAchievement>(30).m_ConditionParam1 = {kGold};
    Rebuild();
    EXPECT_THAT(online.Take(), IsEmpty());

    quests.SetQuestFullFill(1, 0, QT_Rebirth);
    // 1e30 is far above what an int holds, so the report stops at 2147483647.
    player.AddGold(1e30);
    Chain(10)->SetGetedReward();
    quests.SetQuestFullFill(1, 0, QT_Rebirth);
    contents.AddItem(Row<rtDataItem>(kExp), 50);
    contents.AddItem(Row<rtDataItem>(kExp), 50);
    EXPECT_THAT(online.Take(),
                ElementsAre("reborn unlocked", "rich=2147483647", "again=0", "again=2", "two=50", "two=100"));
}

}  // namespace
