#pragma once

#include "data/serializers/SerializerJson.h"
#include "player/PlayerTypes.h"
#include "player/items/AbilityInfo.h"

/// A saved item, and the element of every reward list.
class CItemBaseInfo : public SerializerJson {
public:
    void Init(int nIndex, int nLevel, int nCount);
    virtual ItemInfoType GetItemInfoType() const { return IIT_Base; }
    /// Its index, level and count alone, in a record of its own.
    std::shared_ptr<CItemBaseInfo> PlainCopy() const { return std::make_shared<CItemBaseInfo>(*this); }
    /// The kind that an element of an item array names. Throws a `DataError` when it names none.
    static ItemInfoType GetJsonItemType(JsonCoder& element);
    void JsonFields(JsonCoder& json) override;

    int m_GUID = 0;
    /// In the attendance record, the day that the reward belongs to.
    int m_CUID = 0;
    /// The item's table row.
    int m_nDataIndex = 0;
    /// Of equipment and artifacts.
    int m_nLevel = 0;
    double m_dCount = 0;
};

class CEquipItemInfo : public CItemBaseInfo {
public:
    ItemInfoType GetItemInfoType() const override { return IIT_Equip; }
    void JsonFields(JsonCoder& json) override;

    std::vector<stAbilityInfo> m_listSubAbility;
};

class CSoulStoneItemInfo : public CItemBaseInfo {
public:
    ItemInfoType GetItemInfoType() const override { return IIT_SoulStone; }
    void JsonFields(JsonCoder& json) override;

    /// Local times.
    engine::DateTime m_lastSpawnDateTime, m_nextSpawnDateTime;
};

class CChargeItemInfo : public CItemBaseInfo {
public:
    ItemInfoType GetItemInfoType() const override { return IIT_Charge; }
    void JsonFields(JsonCoder& json) override;

    /// The last refill, in UTC.
    engine::DateTime m_LastChargeDateTime;
};

/// A chest of the boss rumble, which opens after a wait.
class COpenCoolTimeItemInfo : public CItemBaseInfo {
public:
    ItemInfoType GetItemInfoType() const override { return IIT_OpenCoolTime; }
    void JsonFields(JsonCoder& json) override;

    engine::DateTime m_OpenStartTime;
    /// From 1.
    int m_nSlot = 0;
    /// Each video shortens the wait.
    int m_nADSViewCount = 0;
    bool m_bOpenStart = false;
    /// Rolled when the chest was won.
    ItemRecordList m_listRewardItemInfo;
};

/// Codes a list of items of several kinds, each read by the class that it names. A chest is read as a plain item.
void JsonItemList(JsonCoder& json, std::string_view key, ItemRecordList& list);
