/*
 * Binds a guardian stone's table row to its saved record; guardian lookups are then answered from
 * the row and the cooldown from the record, so SetSoulStoneData has to run before the other
 * methods.
 */
#include "player/items/SoulStoneItemInfo.h"

#include "engine/scene/World.h"
#include "player/records/ItemRecords.h"

void SoulStoneItemInfo::SetSoulStoneData(const rtDataSoulStone* itemData,
                                         std::shared_ptr<CSoulStoneItemInfo> baseInfo) {
    // Passed on without a move, because the pointer is still needed below; the move comes last.
    SetData(itemData, baseInfo);
    m_SoulStoneItemData = itemData;
    m_SoulStoneItemInfo = std::move(baseInfo);
}

const rtDataGuardian* SoulStoneItemInfo::GetGuardianData() const {
    return m_SoulStoneItemData->linkGuardianUnit.GetData();
}

int SoulStoneItemInfo::GetGuardianIndex() const { return m_SoulStoneItemData->linkGuardianUnit.GetDataIndex(); }

double SoulStoneItemInfo::GetRemainSpawnCoolTime() const {
    // A spawn time 30 seconds ahead gives 30, one 5 seconds past gives -5.
    return (m_SoulStoneItemInfo->m_nextSpawnDateTime - engine::TheWorld().GetClock().LocalNow()).TotalSeconds();
}
