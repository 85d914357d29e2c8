#pragma once

#include <vector>

#include "data/records/CommDefine.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// The kind of battle a test start is for.
QUORVI_ENUM(TEST_Type, Test_Quest, Test_Survival, Test_Stage, Test_Tutorial, Test_BossRumble);
/// The six active skills, in the order of their rows.
QUORVI_ENUM(TEST_Skill, Test_None, Test_회전배기, Test_고속이동공격, Test_도약, Test_분신, Test_일격, Test_권능);

struct stTestSkill {
    TEST_Skill skillType = Test_None;
};

/// An item to hand the hero for a test, with one ability of the item's.
struct stTestItem {
    void Describe(engine::Fields& fields);

    int itemIndex = 0;
    AbilityType abilityType = AT_NONE;
    float abilityValue = 0;
};

/// A developer's way to put any skill in a slot before a battle. What it teaches the hero is not saved.
///
/// Its other settings describe a test start as the template gives it: the kind of battle, the days, the levels and the
/// goods. They are kept for the developer to fill in, and nothing acts on them.
class TestLoadingManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Makes sure that the player state is there.
    void Init();
    /// Fills the three slots as the template says.
    void SetTestSkills();
    /// A rune index of 0 stands for the skill's first rune.
    static void SetTestSkill(int nIndex, TEST_Skill skillType, int nRunIndex);
    static int GetSkillIndex(TEST_Skill skillType);
    static int GetRuneIndex(TEST_Skill skillType);

    int m_PlayerLevel = 1;
    TEST_Type m_eTestType = Test_Survival;
    int m_nLiveDay = 1, m_nClearDay = 1, m_StageIndex = 0;
    bool m_bBossTest = false, m_bBonusTest = false, m_bCampsite = false;
    TEST_Skill m_eTestSkill1 = Test_회전배기, m_eTestSkill2 = Test_고속이동공격, m_eTestSkill3 = Test_도약;
    int m_TestSkillRuneIndex1 = 0, m_TestSkillRuneIndex2 = 0, m_TestSkillRuneIndex3 = 0;
    int m_AttackLevel = 1, m_DefenceLevel = 1, m_SkillAttackLevel = 1, m_HPLevel = 1;
    int m_TokenAttackLevel = 0, m_TokenDefenceLevel = 0, m_TokenSkillAttackLevel = 0, m_TokenHPLevel = 0;
    double m_GoldCount = 0, m_GemCount = 0, m_TokenCount = 0, m_MedalCount = 0, m_EnchanteStoneCount = 0,
           m_NormalKeyCount = 0, m_BossRumblePoint = 0;
    std::vector<stTestItem> m_AddItem;
};
