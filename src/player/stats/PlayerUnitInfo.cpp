/*
 * Works out the hero's stats from enchant levels, equipment, artifacts and titles, and keeps a
 * second set of totals that previews one more level. Each collection setter swaps its shared
 * pointer and reruns the whole CalAbilityInfo chain, whose hooks here fill base stats first and
 * then the ups. Skills follow another path: the learned list owns the cool-downs, and the slots
 * pick skills from it, so that list must be set before the slots.
 */
#include "player/stats/PlayerUnitInfo.h"

#include <algorithm>

#include "player/items/ArtifactItemInfo.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/TitleNameItemInfo.h"
#include "player/records/SkillRecords.h"

void PlayerUnitInfo::SetInfo(const rtDataPlayer* row) {
    m_rtPlayerData = row;
    ActorUnitInfo::SetInfo(row);
}

void PlayerUnitInfo::SetNormalSkillInfo() {
    ActorUnitInfo::SetNormalSkillInfo();
    // The base call has just built a new, open chain, as closing the ring requires.
    CloseComboRing();
}

void PlayerUnitInfo::SetActiveSkillInfo(const SkillSlots& slots) {
    m_listEquipedActiveSkill.clear();
    for (const auto& slot : slots) {
        if (slot->m_nSkillIndex == 0) continue;
        // Matches the player-skill row's index, not the rune's, so a skill is found whichever rune
        // it has now.
        const auto learned =
            std::ranges::find(*m_listLearnSkill, slot->m_nSkillIndex, &PlayerSkillInfo::GetParentSkillIndex);
        // A slot whose skill has not been learned is passed over, so the equipped list can be
        // shorter than the slots.
        if (learned == m_listLearnSkill->end()) continue;
        (*learned)->SetRuneInfo(slot->m_nSelectRuneIndex);
        m_listEquipedActiveSkill.push_back(*learned);
    }
}

// Counts down every learned skill, equipped or not, so a skill taken out of its slot goes on
// cooling. The equipped ones are the same objects and must not be counted a second time.
void PlayerUnitInfo::UpdateSkill() {
    if (m_NormalSkill) m_NormalSkill->OnUpdate();
    for (const auto& skill : *m_listLearnSkill) skill->OnUpdate();
}

void PlayerUnitInfo::InitSkillCoolTime() {
    for (const auto& skill : *m_listLearnSkill) skill->InitSkillCoolTime();
}

// The pointer must not be null, here and in the three setters below, because the recalculation
// reads each collection without a check.
void PlayerUnitInfo::SetEnchant(std::shared_ptr<const EnchantList> enchants) {
    m_listUnitEnchant = std::move(enchants);
    CalAbilityInfo();
}

void PlayerUnitInfo::SetEquipItem(std::shared_ptr<const EquipMap> equipment) {
    m_dicEquipedItemInfo = std::move(equipment);
    CalAbilityInfo();
}

void PlayerUnitInfo::SetArtifactItem(std::shared_ptr<const ArtifactList> artifacts) {
    m_listArtifact = std::move(artifacts);
    CalAbilityInfo();
}

void PlayerUnitInfo::SetTitleItem(std::shared_ptr<const TitleMap> titles) {
    m_dicTitle = std::move(titles);
    CalAbilityInfo();
}

int PlayerUnitInfo::GetUnitEnchantLevel(MainAbilityType type) const {
    const auto found = std::ranges::find(*m_listUnitEnchant, type, &stMainAbilityInfo::m_eMainAbilityType);
    return found == m_listUnitEnchant->end() ? 0 : found->m_nLevel;
}

std::shared_ptr<EquipItemInfo> PlayerUnitInfo::GetEquipItem(EQUIP_DETAIL_TYPE slot) const {
    const auto* item = m_dicEquipedItemInfo->Find(slot);
    return item ? *item : nullptr;
}

void PlayerUnitInfo::CalUnitAbility(MainAbilityType type, float level) {
    m_UnitAbilityInfo.SetFromGrowthCurve(type, "BaseAbiliy", level);
    m_UnitNextUpgradeAbilityInfo.SetFromGrowthCurve(type, "BaseAbiliy", level + 1);
}

void PlayerUnitInfo::CalUnitEnchantAbilityInfo() {
    // The curve takes levels gained, not the level itself: enchant level 1 gives 0, and level 5
    // gives 4 for the current stats and 5 for the preview.
    for (const stMainAbilityInfo& enchant : *m_listUnitEnchant)
        CalUnitAbility(enchant.m_eMainAbilityType, static_cast<float>(enchant.m_nLevel) - 1);
}

void PlayerUnitInfo::CalEquipItemAbilityInfo() {
    m_EquipAbilityInfo.Init();
    for (const auto& [slot, item] : *m_dicEquipedItemInfo) {
        if (!item) continue;
        m_EquipAbilityInfo.AddAbilityInfo(item->GetAbilityInfo());
        // The item's rate values go into the same ups as its listed abilities, so both add up
        // before they are applied to the base stats.
        m_EquipAbilityInfo.m_fAttackUp += item->GetAttackRateValue();
        m_EquipAbilityInfo.m_fDefenceUp += item->GetDefenceRateValue();
        m_EquipAbilityInfo.m_fSkillAttackUp += item->GetSkillAttackRateValue();
        m_EquipAbilityInfo.m_fHpUp += item->GetHPRateValue();
    }
    // This assigns instead of adding, so it must stay the first hook that writes ups. Run after
    // the artifacts or titles, it would wipe out theirs.
    m_AbilityInfo = m_EquipAbilityInfo;
}

void PlayerUnitInfo::CalArtifactItemAbilityInfo() {
    m_ArtifactAbilityInfo.Init();
    for (const auto& artifact : *m_listArtifact) m_ArtifactAbilityInfo.AddAbilityInfo(artifact->GetAbilityInfo());
    // The subtotal is kept apart as well, for the getter that shows what artifacts alone bring.
    m_AbilityInfo.AddAbilityInfo(m_ArtifactAbilityInfo);
}

void PlayerUnitInfo::CalTitleItemAbilityInfo() {
    m_TitleNameAbilityInfo.Init();
    for (const auto& [index, title] : *m_dicTitle) m_TitleNameAbilityInfo.AddAbilityInfo(title->GetAbilityInfo());
    m_AbilityInfo.AddAbilityInfo(m_TitleNameAbilityInfo);
}

void PlayerUnitInfo::CalBaseAbilityInfo() {
    ActorUnitInfo::CalBaseAbilityInfo();
    // Needs the summed ups from the base call, so it cannot go first.
    CalNextUpgradeTotals();
}

void PlayerUnitInfo::OnUpdate(UnitInfoOwner& owner) {
    ActorUnitInfo::OnUpdate(owner);
    // In battle the totals carry the running buffs. A preview without them would show one more level as less.
    CalNextUpgradeTotals();
}

void PlayerUnitInfo::CalNextUpgradeTotals() {
    // Starts again from the plain next-level stats each time; adding to the previous result would
    // pile up the ups frame after frame.
    m_TotalUnitNextUpgradeAbilityInfo = m_UnitNextUpgradeAbilityInfo;
    m_TotalUnitNextUpgradeAbilityInfo.AddAbilityInfo(m_TotalAbilityInfo);
}
