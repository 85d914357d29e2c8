/*
 * Puts chosen skills and runes into the player's slots. SetTestSkills calls SetTestSkill for slots
 * 0 to 2, which turns the enum value into a skill index and a rune index, writes both to the slot,
 * and adds a learn record when the player has none for that skill. Describe exposes many more
 * settings, but only the skill and rune choices are read here.
 */
#include "online/panels/TestLoadingManager.h"

#include "engine/scene/Fields.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerSkillInfo.h"

QUORVI_COMPONENT(TestLoadingManager);

namespace {

// Relies on the order of the enum: Test_None and numbers outside the list are refused, so both
// index formulas give 0 for them.
bool IsSkill(TEST_Skill skillType) { return skillType > Test_None && skillType <= Test_권능; }

}  // namespace

void stTestItem::Describe(engine::Fields& fields) {
    fields.Add("itemIndex", itemIndex);
    fields.Add("abilityType", abilityType);
    fields.Add("abilityValue", abilityValue);
}

void TestLoadingManager::Describe(engine::Fields& fields) {
    fields.Add("m_PlayerLevel", m_PlayerLevel);
    fields.Add("m_eTestType", m_eTestType);
    fields.Add("m_nLiveDay", m_nLiveDay);
    fields.Add("m_nClearDay", m_nClearDay);
    fields.Add("m_StageIndex", m_StageIndex);
    fields.Add("m_bBossTest", m_bBossTest);
    fields.Add("m_bBonusTest", m_bBonusTest);
    fields.Add("m_bCampsite", m_bCampsite);
    fields.Add("m_eTestSkill1", m_eTestSkill1);
    fields.Add("m_eTestSkill2", m_eTestSkill2);
    fields.Add("m_eTestSkill3", m_eTestSkill3);
    fields.Add("m_TestSkillRuneIndex1", m_TestSkillRuneIndex1);
    fields.Add("m_TestSkillRuneIndex2", m_TestSkillRuneIndex2);
    fields.Add("m_TestSkillRuneIndex3", m_TestSkillRuneIndex3);
    fields.Add("m_AttackLevel", m_AttackLevel);
    fields.Add("m_DefenceLevel", m_DefenceLevel);
    fields.Add("m_SkillAttackLevel", m_SkillAttackLevel);
    fields.Add("m_HPLevel", m_HPLevel);
    fields.Add("m_TokenAttackLevel", m_TokenAttackLevel);
    fields.Add("m_TokenDefenceLevel", m_TokenDefenceLevel);
    fields.Add("m_TokenSkillAttackLevel", m_TokenSkillAttackLevel);
    fields.Add("m_TokenHPLevel", m_TokenHPLevel);
    fields.Add("m_GoldCount", m_GoldCount);
    fields.Add("m_GemCount", m_GemCount);
    fields.Add("m_TokenCount", m_TokenCount);
    fields.Add("m_MedalCount", m_MedalCount);
    fields.Add("m_EnchanteStoneCount", m_EnchanteStoneCount);
    fields.Add("m_NormalKeyCount", m_NormalKeyCount);
    fields.Add("m_BossRumblePoint", m_BossRumblePoint);
    fields.Add("m_AddItem", m_AddItem);
    fields.Operation("Init", &TestLoadingManager::Init);
    fields.Operation("SetTestSkills", &TestLoadingManager::SetTestSkills);
}

void TestLoadingManager::Init() { PlayerGameInfo::Instance(); }

void TestLoadingManager::SetTestSkills() {
    SetTestSkill(0, m_eTestSkill1, m_TestSkillRuneIndex1);
    SetTestSkill(1, m_eTestSkill2, m_TestSkillRuneIndex2);
    SetTestSkill(2, m_eTestSkill3, m_TestSkillRuneIndex3);
}

void TestLoadingManager::SetTestSkill(int nIndex, TEST_Skill skillType, int nRunIndex) {
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    const auto slot = player.GetSlotSkillInfo(nIndex);
    // With no such slot, nothing is written and nothing is learnt.
    if (!slot) return;
    slot->m_nSkillIndex = GetSkillIndex(skillType);
    // A rune index other than 0 is stored as given, with no check that it belongs to the skill.
    slot->m_nSelectRuneIndex = nRunIndex != 0 ? nRunIndex : GetRuneIndex(skillType);
    // Test_None ends here, after its 0 has gone into the slot. A skill already learnt gets no
    // second record, and its record is left as it is even if the slot now names another rune.
    if (!IsSkill(skillType) || player.GetLearnSkillInfo(slot->m_nSkillIndex)) return;
    player.m_listLearnSkill->emplace_back(std::make_shared<PlayerSkillInfo>())
        ->SetInfo(CSkillLearnInfo::Learn(slot->m_nSkillIndex, slot->m_nSelectRuneIndex));
}

// With Test_None as 0, the first skill gives 10199 + 1 = 10200 and the sixth 10205, so reordering
// the enum changes which skill is meant.
int TestLoadingManager::GetSkillIndex(TEST_Skill skillType) { return IsSkill(skillType) ? 10199 + skillType : 0; }

// Each skill's runes start five after the last one's: 11100 for the first skill, 11125 for the
// sixth.
int TestLoadingManager::GetRuneIndex(TEST_Skill skillType) { return IsSkill(skillType) ? 11095 + 5 * skillType : 0; }
