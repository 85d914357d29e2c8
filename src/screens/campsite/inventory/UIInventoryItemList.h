#pragma once

#include <memory>
#include <vector>

#include "player/PlayerTypes.h"
#include "screens/campsite/inventory/UIInventoryItem.h"
#include "screens/campsite/inventory/UIInventoryTab.h"
#include "ui/lists/UIListBase.h"

namespace engine {
class BoxCollider;
class Node;
}  // namespace engine
class ItemInfo;
class PlayerGameInfo;
class UIInventoryItem;
class UIListItemBase;
class rtDataEquip;

/// The equipment of one slot as a grid: what the player owns, then the rest in grey.
class UIInventoryItemList : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;

    using UIListBase::Init;
    void Init(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
              CorvaneEventListenerUIInventoryItemParam showDetailInfoEvent,
              CorvaneEventListenerUIInventoryItemParam selectItemEvent);
    void SetItemData(PlayerGameInfo* gameInfo) { m_getPlayerGameInfo = gameInfo; }
    void SetInventorySort(UIInventoryTabType eTabType);
    /// Builds the grid anew, which takes the new marks off what it showed.
    void UpdateInventory();
    /// Without `bAllRefresh`, only the selected piece.
    void RefreshItemInfo(bool bAllRefresh);
    void DeActiveNewIcon();
    /// The piece that is selected already is let go.
    UIListItemBase* SelectItemByIndex(int nIndex) override;

protected:
    virtual void UpdateList();
    /// Sorts the rows of the tab's slot into owned and not owned; false when the slot has no rows.
    bool CollectEquipment();
    /// Spreads the drag area over the whole grid, down to the row at `y`.
    void SizeDragArea(int y);
    /// Shows the piece in the slot `nIndex` at (x, y), and advances all three.
    UIInventoryItem* SetListEquipItem(std::shared_ptr<ItemInfo> item, const rtDataEquip* row, int& nIndex, int& x,
                                      int& y);
    void HideSlotsFrom(int nIndex);
    UIInventoryItem* GetSlot(int nIndex) { return static_cast<UIInventoryItem*>(GetItem(nIndex)); }

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<engine::Node> m_objEmpty;
    /// Takes the drags that start between the pieces. On the pieces' parent, made there unless the template gives one.
    engine::Handle<engine::BoxCollider> m_colDrag;
    ItemList m_listHaveEquip;
    std::vector<const rtDataEquip*> m_listNotHaveEquip;
    UIInventoryTabType m_curTabType = UITT_OTHER;
    CorvaneEventListenerUIInventoryItemParam OnEquipItemEvent, OnShowDetailInfoEvent, OnSelectItemEvent;
};
