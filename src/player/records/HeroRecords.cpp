/*
 * Holds and codes the hero's levels, equipment and skill slots, for the main game and for the boss
 * rumble. Both heroes share a base that codes the four bought levels and hands out pointers to
 * them by ability. The main hero adds fixed levels, and slots that its constructor makes before a
 * save is read over them.
 */
#include "player/records/HeroRecords.h"

namespace {

/// The levels are given in the order of `MainAbilityType`.
int* LevelOf(MainAbilityType eType, const std::array<int*, 4>& levels) {
    // The range is tested before the index is used, so an ability outside the four gives null.
    return eType >= MAT_Attack && eType <= MAT_Defence ? levels[eType] : nullptr;
}

}  // namespace

int* EnchantedHeroRecord::AddLevel(MainAbilityType eType) {
    // HP stands second and skill attack third here, unlike in the member declarations; swapping
    // them would raise the wrong level.
    return LevelOf(eType, {&m_nAddAttackLevel, &m_nAddHPLevel, &m_nAddSkillAttackLevel, &m_nAddDefenceLevel});
}

void EnchantedHeroRecord::ResetAddLevels() {
    // The fixed levels belong to the derived hero and are not touched.
    m_nAddAttackLevel = m_nAddSkillAttackLevel = m_nAddHPLevel = m_nAddDefenceLevel = 1;
}

void EnchantedHeroRecord::JsonFields(JsonCoder& json) {
    json.Field("AddAttackLevel", m_nAddAttackLevel);
    json.Field("AddSkillAttackLevel", m_nAddSkillAttackLevel);
    json.Field("AddHPLevel", m_nAddHPLevel);
    json.Field("AddDefenceLevel", m_nAddDefenceLevel);
}

BasePlayerInfo::BasePlayerInfo() {
    // `Init` assigns a fresh record, so this runs again then and the hero gets new slot objects,
    // numbered 0 to 2.
    for (size_t i = 0; i < m_SlotSkill.size(); ++i) {
        m_SlotSkill[i] = std::make_shared<CSkillSlotInfo>();
        m_SlotSkill[i]->m_bySlotIndex = static_cast<uint8_t>(i);
    }
}

int* BasePlayerInfo::FixedAddLevel(MainAbilityType eType) {
    return LevelOf(
        eType, {&m_nFixedAddAttackLevel, &m_nFixedAddHPLevel, &m_nFixedAddSkillAttackLevel, &m_nFixedAddDefenceLevel});
}

void BasePlayerInfo::JsonFields(JsonCoder& json) {
    json.Field("NickName", m_strNickName);
    json.Field("TitleName", m_strTitleName);
    json.Field("PlayerUnitIndex", m_nPlayerUnitIndex);
    json.Field("PlayerLevel", m_nPlayerLevel);
    EnchantedHeroRecord::JsonFields(json);
    json.Field("FixedAddAttackLevel", m_nFixedAddAttackLevel);
    json.Field("FixedAddSkillAttackLevel", m_nFixedAddSkillAttackLevel);
    json.Field("FixedAddHPLevel", m_nFixedAddHPLevel);
    json.Field("FixedAddDefenceLevel", m_nFixedAddDefenceLevel);
    json.List("listSelectGuardian", m_listSelectGuardian);
    json.List("listEquiped", m_listEquiped);
    json.List("listArtifact", m_listArtifact);

    if (!json.IsReading()) {
        std::vector slots(m_SlotSkill.begin(), m_SlotSkill.end());
        json.Field("SlotSkill", slots);
        return;
    }
    // There are always three slots, however many the file holds. Each element is read over its own slot, so that a key
    // it lacks keeps what the slot held, its number among them. The object being read is the record's own.
    const std::optional<engine::Value::List> elements = GetJsonArrayValue("SlotSkill");
    // Without the array the slots stay as they were.
    if (!elements) return;
    // With two saved elements the third slot is left alone; with five the last two are ignored.
    for (size_t i = 0; i < std::min(elements->size(), m_SlotSkill.size()); ++i)
        JsonValue::ReadInto((*elements)[i], m_SlotSkill[i]);
}

void BossRumblePlayerInfo::JsonFields(JsonCoder& json) {
    EnchantedHeroRecord::JsonFields(json);
    json.Field("UsePoint", m_nUsePoint);
    json.Field("BestScore", m_nBestScore);
    json.List("listEquiped", m_listEquiped);
    json.List("listOpenCoolTimeRewardItem", m_listOpenCoolTimeRewardItem);
}
