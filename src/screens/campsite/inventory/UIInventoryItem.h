/*
 * Declares the slot used for equipment in the inventory list and in the detail popup. It extends
 * the general item slot with worn, new and upgrade marks and a copy count, and reports taps by
 * passing itself to two listeners set through Init.
 */
#pragma once

#include <memory>

#include "data/records/CommDefine.h"
#include "ui/lists/UIItem.h"

namespace engine {
class Node;
class ProgressBar;
}  // namespace engine
class ItemInfo;
class rtDataItem;

class UIInventoryItem;
using CorvaneEventListenerUIInventoryItemParam = engine::Listener<void(UIInventoryItem*)>;

/// A piece of equipment, owned or not, with its copies toward the next enchant.
class UIInventoryItem : public UIItem {
public:
    void Describe(engine::Fields& fields) override;

    using UIItem::Init;
    // Declaring this overload would hide those of the base class, which is why they are brought in
    // just above.
    void Init(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
              CorvaneEventListenerUIInventoryItemParam showDetailInfoEvent);
    void SetInfo(std::shared_ptr<ItemInfo> itemInfo) override;
    void SetData(const rtDataItem* itemData) override;
    void EmptySlot() override;
    void SetItemCount(double dCount, bool bMeasure = false, bool bPlus = false) override;
    /// Shows the item, or the row in grey when there is none.
    void Show(std::shared_ptr<ItemInfo> itemInfo, const rtDataItem* itemData);
    // Draws again from the stored item or row, picking up changes made to the item since.
    void RefreshInfo() { Show(m_ItemInfo, m_ItemData); }
    void SetItemTargetCount(EQUIP_GRADE eGrade, int nLevel);
    void CheckAbilityUp();
    void SetAbilityUp(bool bUp);
    void ShowEquiped(bool bEquiped);
    void ShowNewGetItem();
    void HideNewGetItem();
    const rtDataItem* GetItemData() const { return m_ItemData; }
    EQUIP_DETAIL_TYPE GetEquipDeatilType() const;
    void ShowEnchantEffect();
    void OnClickShowDetailInfo() { OnShowDetailInfoEvent(this); }
    void OnClickEquip() { OnEquipItemEvent(this); }

private:
    // The row last given to SetData; SetInfo does not change it.
    const rtDataItem* m_ItemData = nullptr;
    engine::Handle<engine::Node> m_objEquiped, m_objSelectEquiped, m_objNew, m_objEquipDisable, m_objAbilityUp;
    engine::Handle<engine::ProgressBar> m_progressCount;
    // Copies needed for the next enchant, kept so that SetItemCount can be called again without
    // grade and level.
    int m_nItemTargetCount = 0;
    CorvaneEventListenerUIInventoryItemParam OnEquipItemEvent, OnShowDetailInfoEvent;
};
