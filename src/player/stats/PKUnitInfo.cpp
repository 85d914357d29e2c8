/*
 * Rebuilds another player's hero from saved data by making skills, equipment and artifacts and
 * passing them to the hero record's setters. The helpers turn saved records into live objects, and
 * records that match no row or the wrong kind of item are dropped.
 */
#include "player/stats/PKUnitInfo.h"

#include "data/CorvaneDataManager.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/EquipItemInfo.h"
#include "player/state/PlayerGameInfo.h"

namespace {

/// None for an index that is not of that kind.
template <class Item, class Row>
std::shared_ptr<Item> ItemOf(const std::shared_ptr<CItemBaseInfo>& record) {
    const Row* row = CorvaneDataManager::Row<Row>(record->m_nDataIndex);
    // The cast gives null when the created item is of another class, so callers need just one null
    // check.
    return row ? std::dynamic_pointer_cast<Item>(PlayerGameInfo::CreateItemInfo(row, record)) : nullptr;
}

std::shared_ptr<LearnedSkillList> SkillsOf(const BasePlayerInfo& playerInfo) {
    auto skills = std::make_shared<LearnedSkillList>();
    // Index 0 marks an empty slot. These skills get their player-skill row but no saved record, so
    // IsLearnRune is false for them; the rune is bound later from the slot.
    for (const auto& slot : playerInfo.m_SlotSkill)
        if (slot->m_nSkillIndex != 0)
            skills->emplace_back(std::make_shared<PlayerSkillInfo>())->SetInfo(slot->m_nSkillIndex);
    return skills;
}

std::shared_ptr<EquipMap> EquipmentOf(const BasePlayerInfo& playerInfo) {
    auto equipment = std::make_shared<EquipMap>();
    // The map has one place for each detail type, so a later record of the same type replaces an
    // earlier one.
    for (const auto& record : playerInfo.m_listEquiped)
        if (const auto item = ItemOf<EquipItemInfo, rtDataEquip>(record))
            (*equipment)[item->GetEquipDeatilType()] = item;
    return equipment;
}

std::shared_ptr<ArtifactList> ArtifactsOf(const BasePlayerInfo& playerInfo) {
    auto artifacts = std::make_shared<ArtifactList>();
    for (const auto& record : playerInfo.m_listArtifact)
        if (const auto item = ItemOf<ArtifactItemInfo, rtDataArtifact>(record)) artifacts->push_back(item);
    return artifacts;
}

}  // namespace

void PKUnitInfo::SetInfo(const rtDataPlayer* row, const BasePlayerInfo& playerInfo) {
    PlayerUnitInfo::SetInfo(row);
    m_strNickName = playerInfo.m_strNickName;
    // Must come before the slots are applied, because each slot looks its skill up in this list.
    SetLearnSkillInfo(SkillsOf(playerInfo));
    SetActiveSkillInfo(playerInfo.m_SlotSkill);
    SetEquipItem(EquipmentOf(playerInfo));
    SetArtifactItem(ArtifactsOf(playerInfo));
}
