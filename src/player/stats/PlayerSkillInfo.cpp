/*
 * Ties a learned skill to two rows: the player-skill row that identifies it and the rune row that
 * gives its effect and cool-down. Binding the saved record sets both, and using the skill goes
 * through the base cool-down except while a repeating rune has uses left.
 */
#include "player/stats/PlayerSkillInfo.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "player/records/SkillRecords.h"

namespace {

/// The one rune that may be used several times for each cool-down.
constexpr int kRepeatingRune = 11112;

}  // namespace

void PlayerSkillInfo::SetInfo(int skillIndex) {
    // The rune is not touched, so a new skill keeps the blank skill row until SetRuneInfo.
    m_rtPlayerSkillData = CorvaneDataManager::Row<rtDataPlayerSkill>(skillIndex);
}

void PlayerSkillInfo::SetInfo(std::shared_ptr<CSkillLearnInfo> record) {
    m_SkillInfo = std::move(record);
    SetInfo(m_SkillInfo->m_nSkillIndex);
    SetRuneInfo(m_SkillInfo->m_nSelectRuneIndex);
}

void PlayerSkillInfo::SetRuneInfo(int runeIndex) {
    const auto* rune = CorvaneDataManager::Row<rtDataSkill>(runeIndex);
    if (!rune) return;
    if (runeIndex == kRepeatingRune) m_nSkillContinueCount = rune->m_RuneSkillValue;
    SkillInfo::SetInfo(rune);
}

void PlayerSkillInfo::UsedSkill(float fDownTime) {
    const bool repeats = GetSkillIndex() == kRepeatingRune;
    // With a rune value of 3, the first two uses lower the count to 2 and 1 and return with no
    // cool-down; the third reaches 0, starts it and refills the count to 3. Other runes never
    // touch the count.
    if (repeats && --m_nSkillContinueCount > 0) return;
    SkillInfo::UsedSkill(fDownTime);
    if (repeats) m_nSkillContinueCount = GetRuneSkillValue();
}

int PlayerSkillInfo::GetParentSkillIndex() const { return m_rtPlayerSkillData ? m_rtPlayerSkillData->Index : 0; }

std::string PlayerSkillInfo::GetPlayerSkillIconName() const {
    return m_rtPlayerSkillData ? m_rtPlayerSkillData->m_strIconName : std::string();
}

bool PlayerSkillInfo::IsLearnRune(int runeIndex) const {
    // Without a saved record no rune counts as learned.
    return m_SkillInfo && std::ranges::count(m_SkillInfo->m_listLearnRuneIndex, runeIndex) > 0;
}
