#pragma once

#include <vector>

#include "data/serializers/SerializerJson.h"

/// Purchases of one shop row.
class CShopBuyItemInfo : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    int m_nShopIndex = 0;
    /// Local time.
    engine::DateTime m_BuyTime;
    int m_nBuyCount = 0;
};

/// Only carried through the save.
class CShopItemInfo : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    engine::DateTime m_NextResetTime;
    std::vector<int> m_listShopItem;
};

/// Only carried through the save.
class CShopLimitedPeriod : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    int m_nShopIndex = 0;
    engine::DateTime m_StartTime, m_LastRewardTime;
};
