/*
 * Codes skills in three layers, each calling the one below before adding its own key: the selected
 * rune, the learned runes, the slot number.
 */
#include "player/records/SkillRecords.h"

void CSkillBaseInfo::JsonFields(JsonCoder& json) {
    json.Field("m_nSkillIndex", m_nSkillIndex);
    json.Field("m_nSelectRuneIndex", m_nSelectRuneIndex);
}

std::shared_ptr<CSkillLearnInfo> CSkillLearnInfo::Learn(int nSkillIndex, int nRuneIndex) {
    auto record = std::make_shared<CSkillLearnInfo>();
    record->m_nSkillIndex = nSkillIndex;
    record->m_nSelectRuneIndex = nRuneIndex;
    // The selected rune is also entered as learned, so the new record agrees with itself.
    record->m_listLearnRuneIndex = {nRuneIndex};
    return record;
}

void CSkillLearnInfo::JsonFields(JsonCoder& json) {
    CSkillBaseInfo::JsonFields(json);
    json.List("listLearnRuneIndex", m_listLearnRuneIndex);
}

void CSkillSlotInfo::JsonFields(JsonCoder& json) {
    CSkillLearnInfo::JsonFields(json);
    json.Field("SlotIndex", m_bySlotIndex);
}
