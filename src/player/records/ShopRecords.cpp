/*
 * Codes the shop's purchases, stock and limited offer as plain fields, whose keys must stay as
 * they are for existing saves to be read.
 */
#include "player/records/ShopRecords.h"

void CShopBuyItemInfo::JsonFields(JsonCoder& json) {
    json.Field("ShopIndex", m_nShopIndex);
    json.Field("BuyTime", m_BuyTime);
    json.Field("nBuyCount", m_nBuyCount);
}

void CShopItemInfo::JsonFields(JsonCoder& json) {
    json.Field("NextResetTime", m_NextResetTime);
    json.List("listShopItem", m_listShopItem);
}

void CShopLimitedPeriod::JsonFields(JsonCoder& json) {
    json.Field("ShopIndex", m_nShopIndex);
    json.Field("StartTime", m_StartTime);
    json.Field("LastRewardTime", m_LastRewardTime);
}
