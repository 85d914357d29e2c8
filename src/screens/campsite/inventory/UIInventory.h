/*
 * Declares the page that joins the hero window with the item list. The public methods are driven
 * by the owner and by the named operations of the buttons, while the private handlers are bound as
 * callbacks to the list, the hero window, the popup and the message box. They all work on one
 * player state and one selected tab, both set through SetInfo.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"
#include "foundation/math/Fader.h"
#include "player/PlayerListeners.h"
#include "screens/battle/BattleScreenListeners.h"
#include "screens/campsite/inventory/UIInventoryTab.h"

namespace engine {
class Button;
class Node;
}  // namespace engine
class ItemInfo;
class PlayerGameInfo;
class PlayerUnitInfo;
class UIHeroEquipWindow;
class UIInventoryDetailInfo;
class UIInventoryItem;
class UIInventoryItemList;
class UIInventoryTab;
struct UIInventoryTabWindow;
class UIMessageBox;

using CorvaneEventListenerItemInfoParam = engine::Listener<void(std::shared_ptr<ItemInfo>)>;
using CorvaneEventListenerItemInfoAndBoolParam = engine::Listener<void(std::shared_ptr<ItemInfo>, bool)>;

/// The inventory page: the hero above, and the equipment by slot below.
class UIInventory : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerItemInfoParam itemEnchantStartEvent,
              CorvaneEventListenerItemInfoParam itemOptionChangeDoneEvent,
              CorvaneEventListenerItemInfoAndBoolParam itemEquipUnEquipEvent,
              CorvaneEventListenerCheckGoods checkGoodsEvent, CorvaneEventListener updateExclamationEquipItemEvent,
              CorvaneEventListenerMainAbilityTypeDoubleParam fixedEnchantEvent);
    void SetInfo(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo);
    /// Each time that the page is turned to.
    void InitWindow();
    // Call this after item data has changed; the flag is handed to the list as it is.
    void RefreshItemInfo(bool bAllRefresh);
    void OnLanguageChange();
    void OnClickTab(UIInventoryTab* tab);
    /// These slide the hero window to its model and to its upgrades.
    void OnClickLeft() { Slide(false); }
    void OnClickRight() { Slide(true); }
    void OnClickExpandModel();
    // Redraws the hero window's equipment only, leaving the list and the tab marks alone.
    void OnItemsEnchantInfoUpdate();

private:
    void OnFrame() override;
    void Slide(bool bRight);
    void ShowArrows(bool bRight);
    /// Takes the selected tab's slot as seen, and marks the tabs of those that are not.
    void UpdateTabMarks();
    void OnClickItemEquip(UIInventoryItem* slot);
    void OnClickShowItemDetailInfo(UIInventoryItem* slot);
    void OnSelectInventoryItem(UIInventoryItem* slot);
    void OnExpandModel(bool bExpand);
    void OnClickItemEnchant(UIInventoryDetailInfo* popup);
    // Waits a second before it redraws and reports, so its arguments must stay values and not
    // become references.
    engine::Routine ReportEnchant(engine::Handle<UIInventoryDetailInfo> popup, std::shared_ptr<ItemInfo> item);
    void OnClickItemOptionChange(UIInventoryDetailInfo* popup);
    void OnOptionChangeDone(UIMessageBox* box);

    // Null until SetInfo; UpdateTabMarks then returns early, which also spares it from reading an
    // unset m_SelectTab.
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    std::shared_ptr<PlayerUnitInfo> m_getPlayerUnitInfo;
    engine::Handle<UIHeroEquipWindow> m_HeroEquip;
    engine::Handle<engine::Button> m_btnLeft, m_btnRight;
    // Drives the x position of the hero window, between 0 and -338; OnFrame does nothing while it
    // is idle.
    Fader m_faderHeroWindow;
    // Must not be empty when SetInfo runs, since the first entry becomes the selected tab.
    std::vector<UIInventoryTabWindow> m_Tab;
    // Compared in OnClickTab to skip repeated taps, and reset in SetInfo to force a fresh sort.
    engine::Handle<UIInventoryTab> m_SelectTab;
    engine::Handle<UIInventoryItemList> m_InventoryItemList;
    engine::Handle<engine::Node> m_objInventory;
    // The first runs as soon as the cost check passes, the second only after the player has
    // confirmed in the message box.
    CorvaneEventListenerItemInfoParam OnItemEnchantStartEvent, OnItemOptionChangeDoneEvent;
    CorvaneEventListenerItemInfoAndBoolParam OnItemEquipUnEquipEvent;
    CorvaneEventListenerCheckGoods OnCheckGoodsEvent;
    CorvaneEventListener OnUpdateExclamationEquipItemEvent;
};
