/*
 * Handles currencies and the refill clock of those that recharge. The due time is derived from the
 * record's last refill plus the row's minutes, so both change together in UpdateGetNextTime.
 */
#include "player/items/GoodsItemInfo.h"

#include <cmath>

#include "data/time/TimeManager.h"
#include "player/records/ItemRecords.h"

using engine::DateTime;

void GoodsItemInfo::SetGoodsData(const rtDataGoods* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) {
    SetData(itemData, std::move(baseInfo));
    m_GoodsItemData = itemData;
}

// Truncation goes toward zero: 2.7 adds 2, and -2.7 takes 2.
void GoodsItemInfo::AddCount(double dAddCount) { ItemInfo::AddCount(std::trunc(dAddCount)); }
GOODS_TYPE GoodsItemInfo::GetGoodsType() const { return m_GoodsItemData->m_GoodsType; }

void ChargeItemInfo::SetGoodsData(const rtDataGoods* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) {
    GoodsItemInfo::SetGoodsData(itemData, baseInfo);
    // A record of another class gives null here, and the next line reads through it.
    m_ChargeItemInfo = std::dynamic_pointer_cast<CChargeItemInfo>(baseInfo);
    UpdateGetNextTime(m_ChargeItemInfo->m_LastChargeDateTime);
}

void ChargeItemInfo::UpdateCharge(DateTime curUtcTime) {
    if (GetItemCount() >= GetChargeMaxCount()) return;
    m_timeChargeRemainTime = m_dateGetNextTime - curUtcTime;
    if (m_dateGetNextTime > curUtcTime) return;
    m_ChargeItemInfo->m_dCount = std::min<double>(GetItemCount() + 1, GetChargeMaxCount());
    // The next wait runs from the due time, not from now, so repeated calls catch up. With a 10
    // minute wait due at 12:00, calls at 12:35 add a unit each until the due time is 12:40 or the
    // stock is full.
    UpdateGetNextTime();
}

void ChargeItemInfo::AddCount(double dAddCount, DateTime curUtcTime) {
    // Tested before the spending, while the stock is still full.
    if (dAddCount < 0 && GetItemCount() == GetChargeMaxCount()) UpdateGetNextTime(curUtcTime);
    AddCount(dAddCount);
}

void ChargeItemInfo::UpdateGetNextTime(DateTime curUtcTime) {
    m_ChargeItemInfo->m_LastChargeDateTime = curUtcTime;
    m_dateGetNextTime = curUtcTime + engine::Duration::FromMinutes(m_GoodsItemData->m_ChargeTime);
}

bool ChargeItemInfo::SettleChargeTime(DateTime curUtcTime) {
    if (!TimeManager::SettleLastTime(m_ChargeItemInfo->m_LastChargeDateTime, curUtcTime)) return false;
    UpdateGetNextTime(curUtcTime);
    return true;
}

int ChargeItemInfo::GetChargeMaxCount() const { return m_GoodsItemData->m_ChargeMaxCount; }
