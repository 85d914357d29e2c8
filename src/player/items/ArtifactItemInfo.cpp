/*
 * Turns every gain of an artifact into levels and rebuilds its bonus from the new level.
 */
#include "player/items/ArtifactItemInfo.h"

#include "player/formulas/Formulas.h"
#include "player/records/ItemRecords.h"

void ArtifactItemInfo::SetArtifactData(const rtDataArtifact* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) {
    SetData(itemData, std::move(baseInfo));
    m_ArtifactItemData = itemData;
    // The count is zeroed as it is read, so binding the record again adds nothing: level 2 with
    // count 3 becomes level 5 with count 0. The row must be set by now, because SetAbility reads
    // it.
    AddCount(std::max(0.0, std::exchange(m_ItemBaseInfo->m_dCount, 0)));
}

void ArtifactItemInfo::AddCount(double dAddCount) {
    SetLevelUp(std::max(0, SaturatedInt(static_cast<double>(GetItemLevel()) + SaturatedInt(dAddCount))));
}

void ArtifactItemInfo::SetLevelUp(int nLevel) {
    m_ItemBaseInfo->m_nLevel = nLevel;
    SetAbility();
}

void ArtifactItemInfo::SetAbility() {
    m_AbilityInfo.Init();
    m_AbilityInfo.AddAbilityInfo(CalAbility(m_ArtifactItemData, GetItemLevel()));
}

stAbilityInfo ArtifactItemInfo::CalAbility(const rtDataArtifact* artifactData, int nLevel) {
    const std::vector<float>& increments = artifactData->m_AbilityValue;
    stAbilityInfo ability{artifactData->m_AbilityType};
    // Increments 0.1, 0.05 and 0.05 give 0.15 at level 2, and 0.2 from level 3 on.
    for (int i = 0; i < nLevel && i < std::ssize(increments); ++i) ability.m_fValue += increments[i];
    return ability;
}
