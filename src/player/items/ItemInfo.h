#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/PlayerTypes.h"

/// Something the player holds, currencies included: a table row joined with its saved record.
class ItemInfo {
public:
    virtual ~ItemInfo() = default;

    void SetData(const rtDataItem* itemData, std::shared_ptr<CItemBaseInfo> baseInfo);

    /// Changes the count by a signed amount, never to below 0, and reports the full amount to the quests.
    virtual void AddCount(double dAddCount);
    /// The same as `AddCount`: pass a negative amount.
    void SubCount(double dSubCount) { AddCount(dSubCount); }
    virtual double GetItemCount() const;

    virtual void SetEquiped(bool /*bEquiped*/) {}
    virtual bool GetEquiped() const { return false; }
    virtual EQUIP_DETAIL_TYPE GetEquipDeatilType() const { return EDT_NONE; }
    virtual EQUIP_GRADE GetEquipGrade() const { return EG_NORMAL; }
    virtual float GetAttackRateValue() const { return 1; }
    virtual float GetDefenceRateValue() const { return 1; }
    virtual float GetSkillAttackRateValue() const { return 1; }
    virtual float GetHPRateValue() const { return 1; }

    void SetNewGetItem(bool bNew) { m_bNewGetItem = bNew; }
    bool GetNewItem() const { return m_bNewGetItem; }

    const rtDataItem* GetItemData() const { return m_ItemData; }
    ITEM_TYPE GetItemType() const;
    int GetItemIndex() const;
    const std::string& GetItemIconName() const;
    /// A text key.
    const std::string& GetItemName() const;
    int GetItemSellValue() const;
    int GetItemLevel() const;
    const std::vector<int>& GetItemGroup() const;

    std::shared_ptr<CItemBaseInfo> m_ItemBaseInfo;
    const rtDataItem* m_ItemData = nullptr;
    bool m_bNewGetItem = false;
};
