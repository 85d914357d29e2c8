/*
 * Runs the inventory page by passing events between the hero window, the tabbed item list, the
 * detail popup and the listeners that the owner hands to Init. Init has to come before use, then
 * SetInfo, which gives the player data to the hero window and the list and selects the first tab.
 * A tap in the list comes back here as a slot and is either sent on as an equip request or opened
 * in the popup, whose buttons call back for enchanting and option changes. The item changes
 * themselves are left to the listeners; the page then redraws from the shared item objects.
 */
#include "screens/campsite/inventory/UIInventory.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataEquipEnchant.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/campsite/hero/UIHeroEquipWindow.h"
#include "screens/campsite/inventory/UIInventoryDetailInfo.h"
#include "screens/campsite/inventory/UIInventoryItem.h"
#include "screens/campsite/inventory/UIInventoryItemList.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIInventory);

void UIInventory::Describe(engine::Fields& fields) {
    fields.Add("m_HeroEquip", m_HeroEquip);
    fields.Add("m_btnLeft", m_btnLeft);
    fields.Add("m_btnRight", m_btnRight);
    fields.Add("m_Tab", m_Tab);
    fields.Add("m_InventoryItemList", m_InventoryItemList);
    fields.Add("m_objInventory", m_objInventory);
    fields.Operation("OnClickTab", &UIInventory::OnClickTab);
    fields.Operation("OnClickLeft", &UIInventory::OnClickLeft);
    fields.Operation("OnClickRight", &UIInventory::OnClickRight);
    fields.Operation("OnClickExpandModel", &UIInventory::OnClickExpandModel);
}

// The last listener is not kept here but moved on to the hero window.
void UIInventory::Init(CorvaneEventListenerItemInfoParam itemEnchantStartEvent,
                       CorvaneEventListenerItemInfoParam itemOptionChangeDoneEvent,
                       CorvaneEventListenerItemInfoAndBoolParam itemEquipUnEquipEvent,
                       CorvaneEventListenerCheckGoods checkGoodsEvent,
                       CorvaneEventListener updateExclamationEquipItemEvent,
                       CorvaneEventListenerMainAbilityTypeDoubleParam fixedEnchantEvent) {
    OnItemEnchantStartEvent = std::move(itemEnchantStartEvent);
    OnItemOptionChangeDoneEvent = std::move(itemOptionChangeDoneEvent);
    OnItemEquipUnEquipEvent = std::move(itemEquipUnEquipEvent);
    OnCheckGoodsEvent = std::move(checkGoodsEvent);
    OnUpdateExclamationEquipItemEvent = std::move(updateExclamationEquipItemEvent);
    m_InventoryItemList->Init({this, &UIInventory::OnClickItemEquip}, {this, &UIInventory::OnClickShowItemDetailInfo},
                              {this, &UIInventory::OnSelectInventoryItem});
    m_HeroEquip->Init({this, &UIInventory::OnExpandModel}, std::move(fixedEnchantEvent));
}

void UIInventory::SetInfo(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo) {
    m_getPlayerGameInfo = gameInfo;
    m_getPlayerUnitInfo = std::move(unitInfo);
    m_HeroEquip->SetInfo(gameInfo, m_getPlayerUnitInfo);
    m_InventoryItemList->SetItemData(gameInfo);
    // Clearing the selection makes OnClickTab see a change even when the first tab was already
    // selected; otherwise it would return early and the list would not be sorted again for the new
    // data. The next line needs at least one entry in m_Tab.
    m_SelectTab = nullptr;
    OnClickTab(m_Tab.front().m_TabButton);
}

void UIInventory::InitWindow() {
    m_HeroEquip->Open();
    UpdateTabMarks();
    // Ends a slide that is still under way before the position is reset, so that OnFrame does not
    // go on moving the window away from zero.
    m_faderHeroWindow.ForceEnd();
    m_HeroEquip->GetNode().SetLocalPosition({});
    ShowArrows(false);
    m_HeroEquip->SetNextActive(false);
}

// The flag concerns the list alone; the hero window and the tab marks are redrawn either way.
void UIInventory::RefreshItemInfo(bool bAllRefresh) {
    m_InventoryItemList->RefreshItemInfo(bAllRefresh);
    OnItemsEnchantInfoUpdate();
    UpdateTabMarks();
}

void UIInventory::OnLanguageChange() { m_HeroEquip->OnLanguageChange(); }

void UIInventory::OnClickTab(UIInventoryTab* tab) {
    // Stores the new tab and compares the old one in a single step, so a second tap on the
    // selected tab changes nothing.
    if (std::exchange(m_SelectTab, tab) == tab) return;
    for (const auto& window : m_Tab) window.m_TabButton->SetSelect(window.m_TabButton == tab);
    m_InventoryItemList->SetInventorySort(tab->m_eInventoryTabType);
    UpdateTabMarks();
    // A slot picked under the former tab no longer counts, so the hero window drops its
    // comparison.
    OnSelectInventoryItem(nullptr);
}

void UIInventory::UpdateTabMarks() {
    if (!m_getPlayerGameInfo) return;
    // Has to run before the marks are set below, or the tab that the player is looking at would
    // still be marked as holding something new. The listener comes last so that it finds the list
    // already trimmed.
    m_getPlayerGameInfo->DelNewGetEquipItem(SlotOfTab(m_SelectTab->m_eInventoryTabType));
    for (const auto& [tab] : m_Tab)
        tab->SetExclamationActive(std::ranges::count(m_getPlayerGameInfo->m_listExclamationEquipItemType,
                                                     SlotOfTab(tab->m_eInventoryTabType)) > 0);
    OnUpdateExclamationEquipItemEvent();
}

void UIInventory::ShowArrows(bool bRight) {
    for (engine::Button* arrow : {m_btnLeft, m_btnRight}) {
        // Leaves just the arrow that leads back usable. With bRight false, the left arrow gives
        // true == false and is off, while the right one gives false == false and is on.
        const bool bUsable = (arrow == m_btnLeft) == bRight;
        arrow->SetNormalSprite(bUsable ? "Btn_PageScroll_On" : "Btn_PageScroll_Off");
        arrow->SetUsable(bUsable);
    }
}

// The next-level part is switched on before the window moves, so that it is there to be seen while
// it slides in; switching it off waits for OnFrame. The slide starts from the current x, so
// turning round halfway causes no jump.
void UIInventory::Slide(bool bRight) {
    ShowArrows(bRight);
    if (bRight) m_HeroEquip->SetNextActive(true);
    m_faderHeroWindow.Start(m_HeroEquip->GetNode().LocalPosition().x, bRight ? -338 : 0, 0.5f,
                            VelmorMath::easeInOutQuad);
}

void UIInventory::OnFrame() {
    if (!m_faderHeroWindow.IsDoing()) return;
    m_faderHeroWindow.Update(engine::DeltaTime());
    m_HeroEquip->GetNode().SetLocalPosition({m_faderHeroWindow.GetCurValue(), 0, 0});
    // A usable right arrow means that the slide that just ended went back to 0, where the
    // next-level part can be hidden. After a slide to -338 the left arrow is the usable one and
    // the part stays on.
    if (!m_faderHeroWindow.IsDoing() && m_btnRight->IsUsable()) m_HeroEquip->SetNextActive(false);
}

void UIInventory::OnClickExpandModel() { m_HeroEquip->ChangeExpandModel(false); }

void UIInventory::OnExpandModel(bool bExpand) { SetActive(m_objInventory, !bExpand); }

void UIInventory::OnItemsEnchantInfoUpdate() {
    m_HeroEquip->RefreshEquipItemInfo(m_getPlayerGameInfo, m_getPlayerUnitInfo);
}

void UIInventory::OnSelectInventoryItem(UIInventoryItem* slot) {
    m_HeroEquip->SetCompareAbilityItem(slot ? slot->GetItemInfo() : nullptr);
}

// Serves both the list and the equip button of the popup, which passes its own slot. A slot
// without an item sends no request and plays no sound.
void UIInventory::OnClickItemEquip(UIInventoryItem* slot) {
    // A copy, since the listener may refill the slot.
    const std::shared_ptr<ItemInfo> item = slot->GetItemInfo();  // NOLINT(performance-unnecessary-copy-initialization)
    if (!item) return;
    OnItemEquipUnEquipEvent(item, true);
    PlayUISound("FX_Equip");
}

void UIInventory::OnClickShowItemDetailInfo(UIInventoryItem* slot) {
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIInventoryDetailInfo>(UI_INVENTORY_DETAIL_INFO);
    if (!popup) return;
    popup->SetInfo(slot->GetItemInfo(), slot->GetItemData());
    popup->SetEvent({this, &UIInventory::OnClickItemEquip}, {this, &UIInventory::OnClickItemEnchant},
                    {this, &UIInventory::OnClickItemOptionChange});
    popup->ShowRefusals(OnCheckGoodsEvent);
}

void UIInventory::OnClickItemEnchant(UIInventoryDetailInfo* popup) {
    const auto item = popup->GetItemInfo();
    // StartAction covered the popup before calling this, so a refusal has to lift the cover here;
    // otherwise ReportEnchant lifts it later. The item and its enchant data must exist, which
    // AbilityUpgradeInfo ensures by enabling the button only then.
    if (!OnCheckGoodsEvent(GT_GEM, item->GetEquipEnchantData()->m_EnchantCost, true)) return popup->DoneHoldScreen();
    OnItemEnchantStartEvent(item);
    popup->ShowEnchantEffect();
    StartRoutine(ReportEnchant(popup, item));
}

// Both parameters are taken by value because the routine outlives the click that started it: the
// shared pointer keeps the item alive, and the handle is tested again after the wait, as the popup
// may be gone by then. The level is also read after the wait, so the message shows the one that
// the item has at that point.
engine::Routine UIInventory::ReportEnchant(engine::Handle<UIInventoryDetailInfo> popup,
                                           std::shared_ptr<ItemInfo> item) {
    co_await engine::Seconds(1);
    RefreshItemInfo(false);
    if (popup) {
        popup->DoneHoldScreen();
        popup->RefreshItemInfo();
    }
    UIMessageString::Show(ToLocalize("$strKey_UI_ItemEnchant_Success", item->GetItemLevel()));
}

void UIInventory::OnClickItemOptionChange(UIInventoryDetailInfo* popup) {
    // Whatever opens next blocks the popup itself, and may be left by the back key without a word to us.
    popup->DoneHoldScreen();
    // This test comes first because it is false without an item, and the next line dereferences
    // the item.
    if (!popup->CanChangeOptions()) return UIMessageString::Show(ToLocalize("$strKey_UI_EquipOptionChange_Able_Error"));
    if (!OnCheckGoodsEvent(GT_GEM, popup->GetItemInfo()->GetEquipEnchantData()->m_SubAbilityChangeCost, true)) return;
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_EquipOptionChange_Name"),
                       ToLocalize("$strKey_UI_EquipOptionChange_Question"), {},
                       {this, &UIInventory::OnOptionChangeDone});
}

void UIInventory::OnOptionChangeDone(UIMessageBox* box) {
    box->Close();
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIInventoryDetailInfo>(UI_INVENTORY_DETAIL_INFO)) {
        // No SetInfo is called here, so the item is the one that the popup already holds. The
        // listener runs before the refreshes so that they draw the changed options.
        OnItemOptionChangeDoneEvent(popup->GetItemInfo());
        popup->RefreshItemInfo();
    }
    RefreshItemInfo(false);
    UIMessageString::Show(ToLocalize("$strKey_UI_EquipOptionChange_Success"));
}
