/*
 * Keeps the shop's books over data that is owned elsewhere: the purchase list belongs to the
 * caller of Init, and the rows handed out are pointers to table rows. Init has to run before the
 * purchase and reward calls, which go through the pointers that it stores. The index of the video
 * reward on offer is written to the player's record, where the first Init looks it up to find the
 * same row again.
 */
#include "player/economy/ShopManager.h"

#include "data/CorvaneDataManager.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(ShopManager);

using CorvaneDataManager::Rows;

void ShopManager::Init(PlayerGameInfo* gameInfo, const CShopItemInfo& newsstandItemInfo,
                       std::vector<CShopBuyItemInfo>& listShopBuyItemInfo, SHOP_MARKET_ID marketID) {
    // Set ahead of the early return, so that a later call moves the manager to the new record and
    // purchase list although the rows are kept. Only the addresses are stored: the item info and
    // the list must outlive their use here.
    m_getPlayerGameInfo = gameInfo;
    m_NewsstandItemInfo = &newsstandItemInfo;
    m_listShopBuyItemInfo = &listShopBuyItemInfo;
    m_eShopMarketID = marketID;

    // The rows are found once a run, as the tables stay the same while the game runs; a record loaded again, such as
    // a copy from the cloud, keeps the video reward that was on offer.
    if (m_bReady) return;
    m_HolyBulletShopData = SetShopDataForFastBuy(GAT_HOLYBULLET);
    m_PotionShopData = SetShopDataForFastBuy(GAT_POTION);
    if (m_listRandomADSReward.empty()) {
        for (const rtDataShop* row : Rows<rtDataShop>()) {
            if (row->m_ShopCategoryType != SCT_ADS) continue;
            m_listRandomADSReward.push_back(row);
            if (row->Index == gameInfo->GetADSRewardIndex()) m_ADSRewardItem = row;
        }
    }
    // A saved reward that the tables no longer hold is drawn again too: only a finished video draws the next, and
    // none can finish without one.
    if (!m_ADSRewardItem) RefreshADSRewardItem();
    m_bReady = true;
}

const rtDataShop* ShopManager::SetShopDataForFastBuy(GAMEITEM_TYPE eGameItemType) {
    for (const rtDataShop* row : Rows<rtDataShop>()) {
        // The cast gives null for a missing link as well as for an item of another class, so the
        // test of `item` must stand before its type is read.
        const auto* item = dynamic_cast<const rtDataGameItem*>(row->linkBuyItem.GetData());
        if (row->m_ShopCategoryType == SCT_InGame && item && item->m_GameItemType == eGameItemType) return row;
    }
    return nullptr;
}

const rtDataShop* ShopManager::GetShopDataForFastBuy(GAMEITEM_TYPE eGameItemType) const {
    return eGameItemType == GAT_HOLYBULLET ? m_HolyBulletShopData : m_PotionShopData;
}

const rtDataShop* ShopManager::RefreshADSRewardItem() {
    m_ADSRewardItem = VelmorFuntion::Random(m_listRandomADSReward);
    // Stored at once, so that a later first Init finds this row instead of drawing another. When
    // nothing is drawn, the stored index stays as it was.
    if (m_ADSRewardItem) m_getPlayerGameInfo->SetADSRewardIndex(m_ADSRewardItem->Index);
    return m_ADSRewardItem;
}

void ShopManager::SetShopBuyItem(const rtDataShop* buyShopItem) {
    CShopBuyItemInfo& purchase = m_listShopBuyItemInfo->emplace_back();
    purchase.m_nShopIndex = buyShopItem->Index;
    purchase.m_nBuyCount = 1;
    purchase.m_BuyTime = engine::TheWorld().GetClock().LocalNow();
}

void ShopManager::SetShopBuyItemCount(const rtDataShop* buyShopItem) {
    const auto found = std::ranges::find(*m_listShopBuyItemInfo, buyShopItem->Index, &CShopBuyItemInfo::m_nShopIndex);
    if (found == m_listShopBuyItemInfo->end()) return SetShopBuyItem(buyShopItem);
    ++found->m_nBuyCount;
}

// A row can have several records, so all of them are added up: two calls of SetShopBuyItem and one
// of SetShopBuyItemCount leave records of 2 and 1, a total of 3.
int ShopManager::GetShopBuyItemTotalCount(int nShopIndex) const {
    int total = 0;
    for (const CShopBuyItemInfo& purchase : *m_listShopBuyItemInfo)
        if (purchase.m_nShopIndex == nShopIndex) total += purchase.m_nBuyCount;
    return total;
}

const rtDataShop* ShopManager::UpdateShopItemNeedAcountLevel(int nLevel) {
    for (const rtDataShop* row : Rows<rtDataShop>()) {
        if (row->m_ShopMarketID != SMI_All && row->m_ShopMarketID != m_eShopMarketID) continue;
        if (row->m_ShopCategoryType == SCT_InGame || row->m_ShopCategoryType == SCT_ADS) continue;
        // The level must match exactly, so a caller that passes several levels at once has to ask
        // for each. The first match in table order wins, and a call without a match leaves an
        // earlier mark standing.
        if (row->m_NeedAcountLevel != nLevel) continue;
        m_bNewOpenShopItem = true;
        return row;
    }
    return nullptr;
}
