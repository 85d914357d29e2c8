#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "player/PlayerEnums.h"
#include "player/PlayerListeners.h"
#include "screens/campsite/inventory/UIInventoryItem.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class EquipItemInfo;
class ItemInfo;
class UIButtonEffect;
class UIButtonPress;
class UIInventoryItem;
class rtDataEquip;
class rtDataEquipEnchant;
class rtDataItem;

class UIInventoryDetailInfo;
using CorvaneEventListenerUIInventoryDetailInfoParam = engine::Listener<void(UIInventoryDetailInfo*)>;

/// What a piece adds to one stat, now and after its next enchant.
class UIInventoryDetailNextUpgradeInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataEquip& equip, const rtDataEquipEnchant& cur, const rtDataEquipEnchant* next,
                 MainAbilityType eType);
    static float GetEquipMainAbilityValue(const rtDataEquip& equip, const rtDataEquipEnchant& enchant,
                                          MainAbilityType eType);

private:
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelAbilityName, m_labelCurAbilityValue, m_labelNextAbilityValue;
    engine::Handle<engine::Node> m_objNextAbilityValueInfo;
};

/// One piece of equipment in full, with the buttons that equip it, enchant it and roll its options anew.
class UIInventoryDetailInfo : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_INVENTORY_DETAIL_INFO; }
    void OpenWindow() override;
    void OnLanguageChange() override;
    void SetEvent(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
                  CorvaneEventListenerUIInventoryDetailInfoParam itemEnchantStartEvent,
                  CorvaneEventListenerUIInventoryDetailInfoParam itemOptionChangeDoneEvent);
    /// The row is shown when there is no item.
    void SetInfo(const std::shared_ptr<ItemInfo>& itemInfo, const rtDataItem* itemData);
    void RefreshItemInfo();
    void ShowEnchantEffect();
    const std::shared_ptr<EquipItemInfo>& GetItemInfo() const { return m_ItemInfo; }
    bool CanChangeOptions() const;
    /// Greys the enchant and the option change while the gems, as the page checks them, are short for either; a tap
    /// still asks, and the page offers the shop.
    void ShowRefusals(CorvaneEventListenerCheckGoods checkGoodsEvent);
    /// Lifts the cover that an action put over the popup.
    void DoneHoldScreen();
    void OnClickUpgrade() { StartAction(OnItemEnchantStartEvent); }
    void OnClickOptionChange() { StartAction(OnItemOptionChangeDoneEvent); }
    void OnClickEquip();
    void OnPressAbilityTip(bool bPress);

private:
    void StartAction(const CorvaneEventListenerUIInventoryDetailInfoParam& listener);
    void AbilityUpgradeInfo();
    void SetAbilityUpgradeInfo(const rtDataEquipEnchant* cur, const rtDataEquipEnchant* next);
    void ShowSubAbilities();

    std::shared_ptr<EquipItemInfo> m_ItemInfo;
    const rtDataEquip* m_ItemData = nullptr;
    engine::Handle<UIInventoryItem> m_InventoryItem;
    std::vector<engine::Handle<UIInventoryDetailNextUpgradeInfo>> m_NextUpgradeAbilityInfo;
    engine::Handle<engine::Label> m_labelSubAbilityInfo, m_labelUpgradePrice, m_labelOptionChangePrice,
        m_labelAbilityTip;
    engine::Handle<UIButtonEffect> m_btnUpgradeEffect, m_btnOptionChangeEffect, m_btnEquipEffect;
    CorvaneEventListenerCheckGoods OnCheckGoodsEvent;
    engine::Handle<engine::Node> m_objAbilityTipButton, m_objAbilityTip, m_objHoldScreen;
    engine::Handle<UIButtonPress> m_UIAbilityTipPress;
    CorvaneEventListenerUIInventoryItemParam OnEquipItemEvent;
    CorvaneEventListenerUIInventoryDetailInfoParam OnItemEnchantStartEvent, OnItemOptionChangeDoneEvent;
};
