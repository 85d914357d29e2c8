#include "online/panels/TestLoadingManager.h"

#include "engine/scene/Fields.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerSkillInfo.h"

QUORVI_COMPONENT(TestLoadingManager);

namespace {

bool IsSkill(TEST_Skill skillType) { return skillType > Test_None && skillType <= Test_권능; }

}  // namespace

void TestLoadingManager::Describe(engine::Fields& fields) {
    fields.Add("m_eTestSkill1", m_eTestSkill1);
    fields.Add("m_eTestSkill2", m_eTestSkill2);
    fields.Add("m_eTestSkill3", m_eTestSkill3);
    fields.Add("m_TestSkillRuneIndex1", m_TestSkillRuneIndex1);
    fields.Add("m_TestSkillRuneIndex2", m_TestSkillRuneIndex2);
    fields.Add("m_TestSkillRuneIndex3", m_TestSkillRuneIndex3);
    fields.Operation("SetTestSkills", &TestLoadingManager::SetTestSkills);
}

void TestLoadingManager::SetTestSkills() {
    SetTestSkill(0, m_eTestSkill1, m_TestSkillRuneIndex1);
    SetTestSkill(1, m_eTestSkill2, m_TestSkillRuneIndex2);
    SetTestSkill(2, m_eTestSkill3, m_TestSkillRuneIndex3);
}

void TestLoadingManager::SetTestSkill(int nIndex, TEST_Skill skillType, int nRunIndex) {
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    const auto slot = player.GetSlotSkillInfo(nIndex);
    if (!slot) return;
    slot->m_nSkillIndex = GetSkillIndex(skillType);
    slot->m_nSelectRuneIndex = nRunIndex != 0 ? nRunIndex : GetRuneIndex(skillType);
    if (!IsSkill(skillType) || player.GetLearnSkillInfo(slot->m_nSkillIndex)) return;
    player.m_listLearnSkill->emplace_back(std::make_shared<PlayerSkillInfo>())
        ->SetInfo(CSkillLearnInfo::Learn(slot->m_nSkillIndex, slot->m_nSelectRuneIndex));
}

int TestLoadingManager::GetSkillIndex(TEST_Skill skillType) { return IsSkill(skillType) ? 10199 + skillType : 0; }

int TestLoadingManager::GetRuneIndex(TEST_Skill skillType) { return IsSkill(skillType) ? 11095 + 5 * skillType : 0; }
