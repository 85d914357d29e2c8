#pragma once

#include "player/items/AbilityInfo.h"
#include "player/items/ItemInfo.h"

/// An artifact: one bonus that grows with its level. It has no count.
class ArtifactItemInfo : public ItemInfo {
public:
    /// A count in the record becomes levels.
    void SetArtifactData(const rtDataArtifact* itemData, std::shared_ptr<CItemBaseInfo> baseInfo);
    /// Raises the level by that much.
    void AddCount(double dAddCount) override;
    void SetLevelUp(int nLevel);
    void SetAbility();

    /// The bonus at a level: the sum of the increments up to it.
    static stAbilityInfo CalAbility(const rtDataArtifact* artifactData, int nLevel);

    const rtDataArtifact* GetArtifactData() const { return m_ArtifactItemData; }
    const AbilityInfo& GetAbilityInfo() const { return m_AbilityInfo; }

private:
    const rtDataArtifact* m_ArtifactItemData = nullptr;
    AbilityInfo m_AbilityInfo;
};
