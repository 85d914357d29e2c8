/*
 * Checks how the stats of heroes and monsters are worked out from tuning values, table rows,
 * enchants, equipment and buffs, and how skills cool down, chain and fill slots. Small rows and
 * simple curves are set up first and then handed to the stat objects through their setters. Those
 * objects keep computed totals, so a changed input counts only after a setter or an update has
 * run. The tuning values and tables are shared, and the fixture's driver is there before a test
 * touches them.
 */
#include <gmock/gmock.h>

#include "player/items/EquipItemInfo.h"
#include "player/records/SkillRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/MonsterUnitInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

namespace {

class StatRecords : public testing::Test {
protected:
    /// 100, 111, 123, 136 and so on.
    static void SetCurve(const std::string& stem) {
        // The step grows by a tenth of 10 with each level: 11, then 12, then 13.
        SetTuning(stem + "MinValue", 100);
        SetTuning(stem + "UpValuePerLevel", 10);
        SetTuning(stem + "UpValueRatePerLevel", 0.1);
    }
    // The world is stepped once to make a frame 0.25 seconds long, and the skill is then updated
    // once per frame. Use multiples of 0.25, which a float holds exactly: 7.75 seconds are 31
    // updates.
    void Run(SkillInfo& skill, float seconds) {
        driver.GetWorld().Step(0.25f);
        for (float passed = 0; passed < seconds; passed += 0.25f) skill.OnUpdate();
    }

    engine::Driver driver{TestSettings()};
};

TEST_F(StatRecords, TheHerosStatsComeFromEnchantsAndChangeOnlyThroughASetter) {
    SetCurve("BaseAbiliyAttack");
    PlayerUnitInfo hero;
    hero.SetInfo(&AddRow<rtDataPlayer>(1));
    const auto enchants = std::make_shared<EnchantList>(EnchantList{{MAT_Attack, 1}});
    hero.SetEnchant(enchants);
    EXPECT_EQ(hero.GetAttackValue(), 100);
    EXPECT_EQ(hero.GetNextUpgradeAttackValue(), 111);
    EXPECT_EQ(hero.GetMaxHp() + hero.GetUnitEnchantLevel(MAT_Defence), 0);

    // The list is shared with the hero, but editing it does not touch the totals already computed.
    // The next setter, even one for titles, works them out again, and level 3 then gives 123.
    enchants->front().m_nLevel = 3;
    EXPECT_EQ(hero.GetAttackValue(), 100);
    hero.SetTitleItem(std::make_shared<TitleMap>());
    EXPECT_EQ(hero.GetAttackValue(), 123);
    EXPECT_EQ(hero.GetNextUpgradeAttackValue(), 136);
}

TEST_F(StatRecords, EquipmentAddsItsRatesToItsBonuses) {
    LoadGameTables();
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    player.Init(false);
    SetCurve("BaseAbiliyAttack");
    const auto weapon = *player.m_dicEquipedItemInfo->Find(EDT_WEAPON);
    const auto worn = std::make_shared<EquipMap>();
    worn->Add(EDT_WEAPON, weapon);
    // A slot with nothing in it must be skipped when the bonuses are summed.
    worn->Add(EDT_WINGS, nullptr);

    PlayerUnitInfo hero;
    hero.SetEnchant(player.m_listUnitEnchant);
    hero.SetEquipItem(worn);
    const float up = weapon->GetAbilityInfo().m_fAttackUp + weapon->GetAttackRateValue();
    // Without a real bonus the checks below would pass even if equipment were ignored.
    ASSERT_GT(up, 0);
    EXPECT_EQ(hero.GetEquipAbilityInfo().m_fAttackUp, up);
    // The rates are summed first and then applied once to the curve value, 100 now and 111 for the
    // next level.
    EXPECT_EQ(hero.GetAttackValue(), 100.0 * (1 + up));
    EXPECT_EQ(hero.GetNextUpgradeAttackValue(), 111.0 * (1 + up));
}

TEST_F(StatRecords, ThePreviewOfTheNextLevelTakesTheSameRunningBuffsAsTheTotals) {
    struct Buffed : UnitInfoOwner {
        void AddBuffAbilities(AbilityInfo& total) override { total.m_fSkillAttackUp += 0.5f; }
        void ShowHolyBulletEffect(HollyBulletEffectUse, bool) override {}
    } owner;
    SetCurve("BaseAbiliySkillAttack");
    PlayerUnitInfo hero;
    hero.SetInfo(&AddRow<rtDataPlayer>(1));
    hero.SetEnchant(std::make_shared<EnchantList>(EnchantList{{MAT_SkillAttack, 1}}));
    // Before the first update no buff has been asked for, so the preview is the bare curve value.
    ASSERT_EQ(hero.GetNextUpgradeSkillAttackValue(), 111);

    // The update collects the owner's buffs. The extra 0.5 turns 100 into 150 and the previewed
    // 111 into 166.5.
    hero.OnUpdate(owner);
    EXPECT_EQ(hero.GetSkillAttackValue(), 150);
    EXPECT_EQ(hero.GetNextUpgradeSkillAttackValue(), 166.5);
}

TEST_F(StatRecords, AMonsterGrowsWithItsLevelAndItsRow) {
    LoadGameTables();
    for (const char* stat : {"Attack", "Hp", "SkillAttack", "Defence"})
        SetCurve(std::string("MonsterBaseAbiliy") + stat);
    SetTuning("MonsterBaseAbiliyDropGoldMinValue", 8);
    auto& row = AddRow<rtDataEnemy>(900000);
    row.m_AttackApplyRate = 0.5f;
    row.m_HPApplyRate = 2;
    row.m_RewardGoldApplyRate = 1.5f;
    // Types and values are matched by position. The third type has no value here, and the monster
    // must still load.
    row.m_AbilityTypeList = {AT_HP_UP, AT_DEFENCE_UP, AT_STUN_RESIST};
    row.m_AbilityValueList = {0.25f, 0.1f};
    row.m_nRGBNameColor = 0xFF0000;

    MonsterUnitInfo monster;
    monster.SetInfo(&row, 1);
    EXPECT_EQ(monster.GetUnitRewardGold(), 12);
    EXPECT_EQ(monster.GetUnitNameColor(), (engine::Color{1, 0, 0, 1}));
    // Setting the row again at another level recomputes the stats and refills the HP. Level 3 is
    // 123 on the curve: attack is 123 x 0.5 = 61.5, HP is 123 x 2 x 1.25 = 307.5.
    monster.SetInfo(&row, 3);
    EXPECT_EQ(monster.GetAttackValue(), 61.5);
    EXPECT_EQ(monster.GetCurHp(), 307.5);
    EXPECT_DOUBLE_EQ(monster.GetDefenceValue(), 135.30000293254852) << "1.1 is a float";

    // Healing is capped at the maximum: after losing 10, a heal of 30 returns 10. Damage is
    // returned in full even when it exceeds what is left, while the HP itself stops at 0.
    EXPECT_EQ(monster.AddHp(-10), -10);
    EXPECT_EQ(monster.AddHp(30), 10);
    EXPECT_EQ(monster.AddHp(-999), -999);
    EXPECT_EQ(monster.GetCurHp(), 0);
}

// A skill can be used by hand as soon as its cool time is over, but automatic use waits 1 second
// more. The value passed to UsedSkill() shortens the cool time, so 10 becomes 8. At exactly 8
// seconds the skill is usable, and the automatic wait has only just begun.
TEST_F(StatRecords, TheAutomaticWaitBeginsWhenTheCoolDownIsOver) {
    auto& row = AddRow<rtDataSkill>(1);
    row.m_coolTime = 10;
    row.m_SkillUseStartCoolTime = 1;
    const SkillInfoPtr skill = SkillInfo::Create(&row);
    EXPECT_TRUE(skill->IsUsable());
    EXPECT_FALSE(skill->IsAutoUsable() || skill->IsMonsterActiveSkillUsable());
    Run(*skill, 1.5f);
    EXPECT_TRUE(skill->IsAutoUsable() && skill->IsMonsterActiveSkillUsable());

    skill->UsedSkill(2);
    EXPECT_EQ(skill->GetMaxCoolTime(), 8);
    Run(*skill, 7.75f);
    EXPECT_FALSE(skill->IsUsable());
    Run(*skill, 0.25f);
    EXPECT_TRUE(skill->IsUsable());
    EXPECT_FALSE(skill->IsAutoUsable());
}

TEST_F(StatRecords, ComboChainsStopAtALoopAndTheHerosIsClosedIntoARing) {
    for (int index = 1; index <= 4; ++index) AddRow<rtDataSkill>(index);
    // Links 1 to 2, 2 to 3 and 3 back to 2; skill 4 has no successor.
    for (int index = 1; index <= 3; ++index)
        LinkRows(EditRow<rtDataSkill>(index).linkSkillNext, {index == 3 ? 2 : index + 1});
    // Stops after five entries, since a chain closed into a ring has no end.
    const auto steps = [](SkillInfoPtr step) {
        std::vector<int> indices;
        for (; step && indices.size() < 5; step = step->GetNextComboSkillInfo())
            indices.push_back(step->GetSkillIndex());
        return indices;
    };
    const SkillInfoPtr skill = SkillInfo::Create(&EditRow<rtDataSkill>(1));
    EXPECT_THAT(steps(skill), testing::ElementsAre(1, 2, 3));
    // Giving the skill another row must drop the chain built for the old one.
    skill->SetInfo(&EditRow<rtDataSkill>(4));
    EXPECT_THAT(steps(skill), testing::ElementsAre(4));

    auto& row = AddRow<rtDataPlayer>(1);
    PlayerUnitInfo hero;
    // For the hero the last step leads back to the first, so 1, 2, 3 goes on with 1, 2. A single
    // skill is not linked to itself.
    for (const auto& [first, expected] : {std::pair(1, std::vector{1, 2, 3, 1, 2}), std::pair(4, std::vector{4})}) {
        LinkRows(row.linkSkillNormal, {first});
        hero.SetInfo(&row);
        EXPECT_EQ(steps(hero.GetNormalSkill()), expected);
    }
}

TEST_F(StatRecords, SlotsEquipLearnedSkillsAndOneRuneRepeats) {
    AddRow<rtDataPlayerSkill>(7);
    auto& rune = AddRow<rtDataSkill>(11112);
    rune.m_coolTime = 5;
    rune.m_RuneSkillValue = 3;
    const auto learned = std::make_shared<PlayerSkillInfo>();
    learned->SetInfo(CSkillLearnInfo::Learn(7, 404));
    EXPECT_EQ(learned->GetSkillName(), "") << "a saved rune that is gone is harmless";

    BasePlayerInfo saved;
    // Skill 8 was not learned, so slot 1 is passed over, and the skill in slot 2 is the one that
    // becomes active.
    saved.m_SlotSkill[1]->m_nSkillIndex = 8;
    saved.m_SlotSkill[2]->m_nSkillIndex = 7;
    saved.m_SlotSkill[2]->m_nSelectRuneIndex = 11112;
    PlayerUnitInfo hero;
    hero.SetLearnSkillInfo(std::make_shared<LearnedSkillList>(1, learned));
    hero.SetActiveSkillInfo(saved.m_SlotSkill);
    ASSERT_THAT(hero.GetActiveSkills(), testing::ElementsAre(learned));
    // The rune may be used three times in a row, so its cool time of 5 starts with the third use.
    for (const float coolTime : {0, 0, 5}) {
        hero.UseSkill(11112);
        EXPECT_EQ(learned->GetCurCoolTime(), coolTime);
    }
    EXPECT_EQ(learned->GetSkillContinueCount(), 3);
}

}  // namespace
