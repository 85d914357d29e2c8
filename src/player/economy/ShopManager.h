#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerTypes.h"

class CShopBuyItemInfo;
class CShopItemInfo;

/// The shop's bookkeeping: what was bought, the quick-buy rows, the video reward and the mark of a new row.
class ShopManager : public SceneSingleton<ShopManager> {
public:
    void Init(PlayerGameInfo* gameInfo, const CShopItemInfo& newsstandItemInfo,
              std::vector<CShopBuyItemInfo>& listShopBuyItemInfo, SHOP_MARKET_ID marketID);

    /// Looks up the in-game row that sells that consumable; null when there is none.
    static const rtDataShop* SetShopDataForFastBuy(GAMEITEM_TYPE eGameItemType);
    /// The row of holy bullets, or for any other kind the row of potions.
    const rtDataShop* GetShopDataForFastBuy(GAMEITEM_TYPE eGameItemType) const;

    const rtDataShop* RefreshADSRewardItem();
    /// Null when the tables hold no video reward; no video is offered then.
    const rtDataShop* GetADSRewardItem() const { return m_ADSRewardItem; }

    /// Records a purchase on its own, or counts it on the row's first record.
    void SetShopBuyItem(const rtDataShop* buyShopItem);
    void SetShopBuyItemCount(const rtDataShop* buyShopItem);
    int GetShopBuyItemTotalCount(int nShopIndex) const;

    /// The row that opens at that level, if any, which also sets the mark.
    const rtDataShop* UpdateShopItemNeedAcountLevel(int nLevel);
    bool IsNewOpenShopItem() const { return m_bNewOpenShopItem; }
    void InitNewOpenShopItem() { m_bNewOpenShopItem = false; }

private:
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    const CShopItemInfo* m_NewsstandItemInfo = nullptr;
    std::vector<CShopBuyItemInfo>* m_listShopBuyItemInfo = nullptr;
    const rtDataShop* m_HolyBulletShopData = nullptr;
    const rtDataShop* m_PotionShopData = nullptr;
    SHOP_MARKET_ID m_eShopMarketID = SMI_Aos;
    std::vector<const rtDataShop*> m_listRandomADSReward;
    const rtDataShop* m_ADSRewardItem = nullptr;
    bool m_bNewOpenShopItem = false;
    /// The rows have been found.
    bool m_bReady = false;
};
