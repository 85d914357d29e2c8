#pragma once

#include "data/records/rtDataItem.h"

/// An offer of the shop, of the battle's item window or for a video.
class rtDataShop : public rtData {
    QUORVI_RECORD(rtData, Shop);
    QUORVI_RECORD_FIELDS(m_strName, m_strIconName, m_strShopImageName, m_ShopCategoryType, m_HotItem,
                         m_strItemDescription, m_strItemDescription2, m_NeedAcountLevel,
                         m_ShowShopItemByNeedAcountLevel, m_BuyItemCount, m_PaymentItemCount, m_BonusItemCount,
                         m_BuyLimitedCount, m_ShopMarketID, m_ShopMarketProductID, m_ShopMarketProductType,
                         m_BuyStartUtcDate, m_BuyEndUtcDate);

    std::string m_strName;
    std::string m_strIconName;
    std::string m_strShopImageName;
    CommDefine::SHOP_CATEGORY_TYPE m_ShopCategoryType{};
    bool m_HotItem = false;
    std::string m_strItemDescription;
    std::string m_strItemDescription2;
    int32_t m_NeedAcountLevel = 0;
    /// Whether it is listed even below that level.
    bool m_ShowShopItemByNeedAcountLevel = false;
    int32_t m_BuyItemCount = 0;
    float m_PaymentItemCount = 0;
    int32_t m_BonusItemCount = 0;
    /// 0 for no limit.
    uint8_t m_BuyLimitedCount = 0;
    CommDefine::SHOP_MARKET_ID m_ShopMarketID{};
    std::string m_ShopMarketProductID;
    uint8_t m_ShopMarketProductType = 0;
    std::string m_BuyStartUtcDate;
    std::string m_BuyEndUtcDate;

    rtDataLinkOne<rtDataItem> linkBuyItem{this, "linkBuyItem"};
    rtDataLinkOne<rtDataItem> linkPaymentItem{this, "linkPaymentItem"};
    rtDataLinkOne<rtDataItem> linkBonusItem{this, "linkBonusItem"};
};

/// The tax rate of a currency.
class rtDataVATTex : public rtData {
    QUORVI_RECORD(rtData, VAT_Tex);
    QUORVI_RECORD_FIELDS(m_strISOCurrencyName, m_fVATTexValue);

    std::string m_strISOCurrencyName;
    float m_fVATTexValue = 0;
};

/// A rank with a price and a reward. Table files may hold these; the game does not read them.
class rtDataTitleValue : public rtData {
    QUORVI_RECORD(rtData, TitleValue);
    QUORVI_RECORD_FIELDS(m_TitleValue, m_TitleCost, m_TitleRewardCount, m_TitleName);

    uint8_t m_TitleValue = 0;
    int32_t m_TitleCost = 0;
    int32_t m_TitleRewardCount = 0;
    std::string m_TitleName;

    rtDataLinkOne<rtDataItem> linkTitleReward{this, "linkTitleReward"};
};
