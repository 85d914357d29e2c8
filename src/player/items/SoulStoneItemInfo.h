#pragma once

#include "player/items/ItemInfo.h"

class CSoulStoneItemInfo;

/// The stone that summons a guardian.
class SoulStoneItemInfo : public ItemInfo {
public:
    void SetSoulStoneData(const rtDataSoulStone* itemData, std::shared_ptr<CSoulStoneItemInfo> baseInfo);

    const rtDataGuardian* GetGuardianData() const;
    /// 0 when the row links no guardian.
    int GetGuardianIndex() const;
    /// Seconds until it may be called again, by the device's clock; negative once it may.
    double GetRemainSpawnCoolTime() const;
    bool IsUsable() const { return GetRemainSpawnCoolTime() <= 0; }

private:
    std::shared_ptr<CSoulStoneItemInfo> m_SoulStoneItemInfo;
    const rtDataSoulStone* m_SoulStoneItemData = nullptr;
};
