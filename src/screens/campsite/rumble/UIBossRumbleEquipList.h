#pragma once

#include <memory>
#include <vector>

#include "screens/battle/BattleScreenListeners.h"
#include "screens/battle/items/UIItemBuy.h"
#include "screens/campsite/inventory/UIInventoryItem.h"
#include "screens/campsite/inventory/UIInventoryItemList.h"

class GameItemInfo;
class PlayerGameInfo;
class UIListItemBase;
class rtDataLimitUnitAbility;
class rtDataShop;

/// Sells potions or holy bullets, and says how many of them one rumble allows.
class UIBossRumbleOtherItem : public UIItemBuy {
public:
    void SetOffer(const rtDataShop* shopData, std::shared_ptr<GameItemInfo> gameItem, double dMaxCount,
                  CorvaneEventListeneItemBuyCountParam buyEvent);
    void SetLocalize() override;
    void OnClickBuy() override;

private:
    void OnFrame() override;

    std::shared_ptr<GameItemInfo> m_getGameItemInfo;
    double m_dMaxCount = 0;
    CorvaneEventListeneItemBuyCountParam OnItemBuyEvent;
};

/// The owned equipment that the rumble allows; a tap wears a piece. Its last tab sells the consumables.
class UIBossRumbleEquipList : public UIInventoryItemList {
public:
    void Describe(engine::Fields& fields) override;

    void SetEvent(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
                  CorvaneEventListeneItemBuyCountParam buyItemEvent);
    void SetInfo(PlayerGameInfo* gameInfo, const rtDataLimitUnitAbility* limit);
    UIListItemBase* SelectItemByIndex(int nIndex) override;
    /// Shows the tab's contents again where the list stands.
    void UpdateList() override;

private:
    void ShowOtherItems(bool bShow);

    engine::Handle<UIBossRumbleOtherItem> m_prefabsOtherItem;
    const rtDataLimitUnitAbility* m_limitUnitAbilityData = nullptr;
    std::vector<engine::Handle<UIBossRumbleOtherItem>> m_listOtherItem;
    CorvaneEventListeneItemBuyCountParam OnBuyItemEvent;
};
