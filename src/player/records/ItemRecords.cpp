/*
 * Codes saved items so that each comes back as the class it was written from, where that class has
 * its own case below. Writing puts the kind's name into the element; reading takes that name
 * first, makes a record of the matching class and lets its virtual `JsonFields` read the rest.
 */
#include "player/records/ItemRecords.h"

namespace {

// Kinds without a case, a chest among them, become plain items, so the keys that only their class
// knows are not read.
std::shared_ptr<CItemBaseInfo> NewRecord(ItemInfoType type) {
    switch (type) {
        case IIT_Equip: return std::make_shared<CEquipItemInfo>();
        case IIT_SoulStone: return std::make_shared<CSoulStoneItemInfo>();
        case IIT_Charge: return std::make_shared<CChargeItemInfo>();
        default: return std::make_shared<CItemBaseInfo>();
    }
}

/// An element whose class is known only once it is being read.
struct ItemElement {
    void JsonFields(JsonCoder& json) {
        if (json.IsReading()) record = NewRecord(CItemBaseInfo::GetJsonItemType(json));
        record->JsonFields(json);
    }

    // When writing, this is the list's own record; when reading, a new one takes its place.
    std::shared_ptr<CItemBaseInfo> record;
};

}  // namespace

void JsonItemList(JsonCoder& json, std::string_view key, ItemRecordList& list) {
    std::vector<ItemElement> elements;
    for (const auto& record : list) elements.push_back({record});
    json.List(key, elements);
    if (!json.IsReading()) return;
    // Cleared only after all elements have been read, so an exception on the way leaves the old
    // list whole.
    list.clear();
    for (const ItemElement& element : elements) list.push_back(element.record);
}

void CItemBaseInfo::Init(int nIndex, int nLevel, int nCount) {
    // Only the common fields are set; what a derived class adds keeps its value.
    m_GUID = m_CUID = 0;
    m_nDataIndex = nIndex;
    m_nLevel = nLevel;
    m_dCount = nCount;
}

ItemInfoType CItemBaseInfo::GetJsonItemType(JsonCoder& element) {
    // Starts as a value that names no kind, so that an element without the key is refused below.
    auto type = static_cast<ItemInfoType>(-1);
    element.NamedField("ItemType", type);
    if (engine::EnumName(type).empty()) throw engine::DataError("found an item without a known \"ItemType\"");
    return type;
}

void CItemBaseInfo::JsonFields(JsonCoder& json) {
    // The name comes from the object's own class, so the two cannot disagree. Reading skips it, as
    // the class has been chosen by then.
    if (ItemInfoType type = GetItemInfoType(); !json.IsReading()) json.NamedField("ItemType", type);
    json.Field("GUID", m_GUID);
    json.Field("CUID", m_CUID);
    json.Field("nDataIndex", m_nDataIndex);
    json.Field("nLevel", m_nLevel);
    json.Field("dCount", m_dCount);
}

void CEquipItemInfo::JsonFields(JsonCoder& json) {
    CItemBaseInfo::JsonFields(json);
    json.List("listSubAbility", m_listSubAbility);
}

void CSoulStoneItemInfo::JsonFields(JsonCoder& json) {
    CItemBaseInfo::JsonFields(json);
    json.Field("lastSpawnDateTime", m_lastSpawnDateTime);
    json.Field("nextSpawnDateTime", m_nextSpawnDateTime);
}

void CChargeItemInfo::JsonFields(JsonCoder& json) {
    CItemBaseInfo::JsonFields(json);
    json.Field("lastChargeDateTime", m_LastChargeDateTime);
}

void COpenCoolTimeItemInfo::JsonFields(JsonCoder& json) {
    CItemBaseInfo::JsonFields(json);
    json.Field("OpenStartTime", m_OpenStartTime);
    json.Field("Slot", m_nSlot);
    json.Field("ADSViewCount", m_nADSViewCount);
    json.Field("OpenStart", m_bOpenStart);
    // The rewards are of several kinds themselves, so they go through the same list coder.
    JsonItemList(json, "listRewardItemInfo", m_listRewardItemInfo);
}
