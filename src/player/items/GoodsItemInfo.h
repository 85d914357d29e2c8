#pragma once

#include "engine/core/DateTime.h"
#include "player/items/ItemInfo.h"

class CChargeItemInfo;

/// A currency. It changes by whole amounts only.
class GoodsItemInfo : public ItemInfo {
public:
    virtual void SetGoodsData(const rtDataGoods* itemData, std::shared_ptr<CItemBaseInfo> baseInfo);
    virtual bool IsChargeItem() const { return false; }
    void AddCount(double dAddCount) override;
    GOODS_TYPE GetGoodsType() const;

protected:
    const rtDataGoods* m_GoodsItemData = nullptr;
};

/// A currency that refills on the game clock, up to a ceiling.
class ChargeItemInfo : public GoodsItemInfo {
public:
    /// The record must be a `CChargeItemInfo`.
    void SetGoodsData(const rtDataGoods* itemData, std::shared_ptr<CItemBaseInfo> baseInfo) override;
    bool IsChargeItem() const override { return true; }

    /// Adds at most one unit that has fallen due.
    void UpdateCharge(engine::DateTime curUtcTime);
    using GoodsItemInfo::AddCount;
    /// Spending from a full stock starts the wait at that time.
    void AddCount(double dAddCount, engine::DateTime curUtcTime);
    /// Starts the next wait where the last one ended, or at the given time.
    void UpdateGetNextTime() { UpdateGetNextTime(m_dateGetNextTime); }
    void UpdateGetNextTime(engine::DateTime curUtcTime);

    /// A last refill that lies ahead of now counts as now. Whether it did.
    bool SettleChargeTime(engine::DateTime curUtcTime);
    int GetChargeMaxCount() const;
    /// As of the last `UpdateCharge` that found the stock short.
    engine::Duration GetChargeRemainTime() const { return m_timeChargeRemainTime; }

private:
    std::shared_ptr<CChargeItemInfo> m_ChargeItemInfo;
    engine::DateTime m_dateGetNextTime;
    engine::Duration m_timeChargeRemainTime;
};
