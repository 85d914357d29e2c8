#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// The six active skills, in the order of their rows.
QUORVI_ENUM(TEST_Skill, Test_None, Test_회전배기, Test_고속이동공격, Test_도약, Test_분신, Test_일격, Test_권능);

/// A developer's way to put any skill in a slot before a battle. What it teaches the hero is not saved.
class TestLoadingManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Fills the three slots as the template says.
    void SetTestSkills();
    /// A rune index of 0 stands for the skill's first rune.
    static void SetTestSkill(int nIndex, TEST_Skill skillType, int nRunIndex);
    static int GetSkillIndex(TEST_Skill skillType);
    static int GetRuneIndex(TEST_Skill skillType);

private:
    TEST_Skill m_eTestSkill1 = Test_회전배기, m_eTestSkill2 = Test_고속이동공격, m_eTestSkill3 = Test_도약;
    int m_TestSkillRuneIndex1 = 0, m_TestSkillRuneIndex2 = 0, m_TestSkillRuneIndex3 = 0;
};
