// The inventory and the currencies of `PlayerGameInfo`.

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/Extentions.h"
#include "player/formulas/Formulas.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/GameItemInfo.h"
#include "player/items/GoodsItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/items/SoulStoneItemInfo.h"
#include "player/items/TitleNameItemInfo.h"
#include "player/items/TitleNameManager.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"

using CorvaneDataManager::Row;
using CorvaneDataManager::Rows;
using std::dynamic_pointer_cast;

namespace {

/// An item of one kind; null when the row is not of the class that its type calls for.
template <class Item, class Kind, class Data, class Record>
std::shared_ptr<ItemInfo> Build(void (Kind::*setUp)(const Data*, std::shared_ptr<Record>), const rtDataItem& row,
                                const std::shared_ptr<CItemBaseInfo>& record) {
    // The row's class is tested before the item is made, so a row of another class gives null here
    // and CreateItemInfo falls back to a plain ItemInfo. Kind, the class that declares the set-up
    // method, is deduced apart from Item, so Item may be derived from it.
    if (!row.As<Data>()) return nullptr;
    const auto item = std::make_shared<Item>();
    (*item.*setUp)(row.As<Data>(), dynamic_pointer_cast<Record>(record));
    return item;
}

// The type in the row chooses the class, not the class of the record. A type without a case gives
// null, which the caller turns into a plain ItemInfo.
std::shared_ptr<ItemInfo> BuildKind(const rtDataItem& row, const std::shared_ptr<CItemBaseInfo>& record) {
    switch (row.m_itemType) {
        case IT_EQUIP: return Build<EquipItemInfo>(&EquipItemInfo::SetEquipData, row, record);
        case IT_ARTIFACT: return Build<ArtifactItemInfo>(&ArtifactItemInfo::SetArtifactData, row, record);
        case IT_SOULSTONE: return Build<SoulStoneItemInfo>(&SoulStoneItemInfo::SetSoulStoneData, row, record);
        case IT_GAMEITEM: return Build<GameItemInfo>(&GameItemInfo::SetGameItemData, row, record);
        case IT_TITLENAME: return Build<TitleNameItemInfo>(&TitleNameItemInfo::SetTitleNameData, row, record);
        case IT_GOODS:
            // A goods row with m_bChargeItem set becomes a ChargeItemInfo, yet is set up through
            // the same SetGoodsData as plain goods. That class is what FileItem, AddCountNow and
            // UpdateChargeItem later go by.
            if (const auto* goods = row.As<rtDataGoods>(); goods && goods->m_bChargeItem)
                return Build<ChargeItemInfo>(&GoodsItemInfo::SetGoodsData, row, record);
            return Build<GoodsItemInfo>(&GoodsItemInfo::SetGoodsData, row, record);
        default: return nullptr;
    }
}

/// Changes a count so that a refilling currency knows the time.
void AddCountNow(ItemInfo& item, double dCount) {
    if (auto* stock = dynamic_cast<ChargeItemInfo*>(&item)) {
        stock->AddCount(dCount, TimeManager::Instance()->GetCurUtcTimeZone());
    } else {
        item.AddCount(dCount);
    }
}

}  // namespace

// Returns null only when the row or the record is null; a row of an unexpected type or class still
// yields an item. The item is not filed or saved here, which is left to the callers.
std::shared_ptr<ItemInfo> PlayerGameInfo::CreateItemInfo(const rtDataItem* row, std::shared_ptr<CItemBaseInfo> record) {
    if (!row || !record) return nullptr;
    // The record is fitted to the row first, because Build casts it to the record class of its
    // kind and a dynamic cast of the wrong class gives null. The result may be another object than
    // the one passed in.
    record = ItemManager::Instance()->FitRecord(row, record);
    auto item = BuildKind(*row, record);
    if (!item) {
        item = std::make_shared<ItemInfo>();
        item->SetData(row, record);
    }
    return item;
}

// Turns the saved records into items, then puts the saved equipment on. The order matters:
// RestoreEquipment finds its pieces through GetItem, which only knows the items that FileItem has
// already listed.
void PlayerGameInfo::InitItemInfo() {
    CheckNewGoods();
    for (auto& record : Data().m_listItem) {
        // A record without a row stays in the save, for tables that may bring it back.
        const auto item = CreateItemInfo(Row<rtDataItem>(record->m_nDataIndex), record);
        if (!item) continue;
        // Puts the item's own record back into the save, since CreateItemInfo may have swapped it.
        // Otherwise the item would change one object while the save wrote another.
        record = item->m_ItemBaseInfo;
        FileItem(item);
    }

    RestoreEquipment(Hero().m_listEquiped, *m_dicEquipedItemInfo);
    // Only the hero's pieces are flagged as equipped; the boss rumble set below is restored
    // without the flag.
    for (const auto& [slot, piece] : *m_dicEquipedItemInfo) piece->SetEquiped(true);
    if (Rumble().m_listEquiped.empty()) {
        InitBossRumbleEquipItem();
    } else {
        RestoreEquipment(Rumble().m_listEquiped, *m_dicBossRumbleEquipedItemInfo);
    }

    for (const EQUIP_DETAIL_TYPE slot : {EDT_HELMET, EDT_ARMOR, EDT_GLOVES, EDT_SHOES, EDT_WINGS, EDT_WEAPON})
        m_dicInventoryEquipItemInfo[slot] = SetEquipDataList(slot);
}

// Every item enters m_listItems, and some kinds enter a list of their own as well, sharing the
// same object. Equipment, game items and goods that do not refill are found through m_listItems
// alone.
void PlayerGameInfo::FileItem(const std::shared_ptr<ItemInfo>& item) {
    m_listItems.push_back(item);
    if (const auto stone = dynamic_pointer_cast<SoulStoneItemInfo>(item)) {
        m_listSoulStone.push_back(stone);
        // A soul stone whose index is among the saved guardians is also put back into the selected
        // ones, in the order of the inventory and not of the selection.
        if (Extentions::Contains(Hero().m_listSelectGuardian, item->GetItemIndex()))
            m_listSelectSoulStone.push_back(stone);
    } else if (const auto artifact = dynamic_pointer_cast<ArtifactItemInfo>(item)) {
        m_listArtifact->push_back(artifact);
    } else if (const auto title = dynamic_pointer_cast<TitleNameItemInfo>(item)) {
        m_dicTitleName->Add(item->GetItemIndex(), title);
    } else if (const auto stock = dynamic_pointer_cast<ChargeItemInfo>(item)) {
        m_listChargeItemInfo.push_back(stock);
    }
}

// Matches saved records with owned pieces and fills the slots. A record whose piece is not owned
// stays in the list but fills no slot.
void PlayerGameInfo::RestoreEquipment(EquipRecordList& saved, EquipMap& worn) {
    // Runs from the back so that an erase does not shift the entries still to be visited. It also
    // means that the later record wins a slot: with two helmets saved at 0 and 3, the one at 3 is
    // worn and the one at 0 is erased.
    for (auto i = std::ssize(saved) - 1; i >= 0; --i) {
        const auto piece = GetEquipItem(saved[i]->m_nDataIndex);
        if (!piece) continue;
        if (worn.Add(piece->GetEquipDeatilType(), piece)) {
            // The saved list then shares the piece's own record, so later changes to the piece
            // show in both.
            saved[i] = piece->GetEquipItemInfo();
        } else {
            saved.erase(saved.begin() + i);
        }
    }
}

// Adds to the owned item of the same index or, if there is none, takes the record into the save.
// The returned item is the one in the inventory, so for an owned item its count is the new total
// and the record passed in is not kept.
std::shared_ptr<ItemInfo> PlayerGameInfo::AddItem(std::shared_ptr<CItemBaseInfo> record) {
    if (!record) return nullptr;
    if (auto owned = GetItem(record->m_nDataIndex)) {
        // An artifact's level counts as further copies: a record with count 1 and level 3 adds 4
        // to the owned artifact, while other kinds add the count alone.
        AddCountNow(*owned, record->m_dCount + (owned->GetItemType() == IT_ARTIFACT ? record->m_nLevel : 0));
        const auto piece = dynamic_pointer_cast<EquipItemInfo>(owned);
        // An owned piece is marked only once it can be enchanted at least one time, whereas a new
        // item is marked at once further down.
        if (piece && piece->GetRateEnchantCount() >= 1) AddExclamationEquipItem(*piece);
        return owned;
    }

    auto item = CreateItemInfo(Row<rtDataItem>(record->m_nDataIndex), record);
    if (!item) return nullptr;
    // From here on the item's own record is used, as it may differ from the argument. A negative
    // count is raised to 0 before the record is saved and reported to the quests.
    record = item->m_ItemBaseInfo;
    record->m_dCount = std::max(0.0, record->m_dCount);
    Data().m_listItem.push_back(record);
    FileItem(item);
    item->SetNewGetItem(true);
    AddExclamationEquipItem(*item);
    if (item->GetItemType() == IT_TITLENAME) TitleNameManager::Instance()->AddTitleNameItem(item->GetItemIndex());
    for (const QuestType event : {QT_ItemGet, QT_ItemAccrue, QT_ItemCollection})
        QuestManager::Instance()->SetQuestFullFill(*item, record->m_dCount, event);
    return item;
}

// A new item goes through the overload above with its marks and quest events; an owned one only
// has its count changed.
std::shared_ptr<ItemInfo> PlayerGameInfo::AddItem(const rtDataItem* row, double dCount) {
    if (!row) return nullptr;
    auto owned = GetItem(row->Index);
    if (!owned) return AddItem(ItemManager::Instance()->CreateItem(row, dCount));
    owned->AddCount(dCount);
    return owned;
}

void PlayerGameInfo::AddItem(const std::shared_ptr<ItemInfo>& item, double dCount) {
    if (item) item->AddCount(dCount);
}

// The item is taken by value on purpose: a reference to an element of m_listItems would change or
// dangle during the erase, and the index is still needed afterwards.
bool PlayerGameInfo::DelItem(std::shared_ptr<ItemInfo> item) {
    if (std::erase(m_listItems, item) == 0) return false;
    DelItem(item->GetItemIndex());
    return true;
}

// Removes the saved record only and leaves m_listItems alone, which the overload above clears
// first.
void PlayerGameInfo::DelItem(int nIndex) {
    std::erase(Data().m_listItem, FindShared(Data().m_listItem, nIndex, &CItemBaseInfo::m_nDataIndex));
}

std::shared_ptr<ItemInfo> PlayerGameInfo::GetItem(int nIndex) const {
    return FindShared(m_listItems, nIndex, &ItemInfo::GetItemIndex);
}

double PlayerGameInfo::GetItemCount(int nIndex) const {
    const auto item = GetItem(nIndex);
    return item ? item->GetItemCount() : 0;
}

// Returns the first goods item of the type in inventory order, or null; GetGoodsCount reads that
// null as 0.
std::shared_ptr<ItemInfo> PlayerGameInfo::GetItemGoods(GOODS_TYPE eType) const {
    for (const auto& item : m_listItems) {
        const auto* goods = item->GetItemType() == IT_GOODS ? dynamic_cast<GoodsItemInfo*>(item.get()) : nullptr;
        if (goods && goods->GetGoodsType() == eType) return item;
    }
    return nullptr;
}

double PlayerGameInfo::GetGoodsCount(GOODS_TYPE eType) const {
    const auto goods = GetItemGoods(eType);
    return goods ? goods->GetItemCount() : 0;
}

std::shared_ptr<GameItemInfo> PlayerGameInfo::GetItemGameItem(GAMEITEM_TYPE eType) const {
    for (const auto& item : m_listItems) {
        auto usable = item->GetItemType() == IT_GAMEITEM ? dynamic_pointer_cast<GameItemInfo>(item) : nullptr;
        if (usable && usable->GetGameItemType() == eType) return usable;
    }
    return nullptr;
}

std::shared_ptr<EquipItemInfo> PlayerGameInfo::GetEquipItem(int nIndex) const {
    return dynamic_pointer_cast<EquipItemInfo>(GetItem(nIndex));
}

int PlayerGameInfo::GetEquipItemCount() const {
    return static_cast<int>(std::ranges::count(m_listItems, IT_EQUIP, &ItemInfo::GetItemType));
}

// Notes each slot once, however many items arrive for it. Items without a slot report EDT_NONE and
// are passed over.
void PlayerGameInfo::AddExclamationEquipItem(const ItemInfo& item) {
    const EQUIP_DETAIL_TYPE slot = item.GetEquipDeatilType();
    if (slot != EDT_NONE && !Extentions::Contains(m_listExclamationEquipItemType, slot))
        m_listExclamationEquipItemType.push_back(slot);
}

std::vector<const rtDataEquip*> PlayerGameInfo::SetEquipDataList(EQUIP_DETAIL_TYPE eType) {
    std::vector<const rtDataEquip*> rows = Rows<rtDataEquip>().ToList();
    std::erase_if(rows, [eType](const rtDataEquip* row) { return row->m_equipDetailType != eType; });
    return rows;
}

// Does nothing until the time has been loaded, since the refill is reckoned from the current UTC
// time.
void PlayerGameInfo::UpdateChargeItem() {
    const TimeManager& time = *TimeManager::Instance();
    if (!time.IsLoadTimeZoneComplete()) return;
    for (const auto& stock : m_listChargeItemInfo) stock->UpdateCharge(time.GetCurUtcTimeZone());
}

// An index outside the table falls back to 0: with four rates, 3 is kept while 4 and -1 both
// become 0.
void PlayerGameInfo::SetAutoPotionRateIndex(int nIndex) {
    Data().m_byPotionIndex = nIndex >= 0 && nIndex < std::ssize(m_arrayAutoPotionRate) ? nIndex : 0;
}

// Here an index past the end gives the last rate instead. A negative one does too, because the
// cast to size_t makes it huge before std::min cuts it down.
float PlayerGameInfo::GetAutoPotionRate(int nIndex) const {
    if (m_arrayAutoPotionRate.empty()) return 0;
    return m_arrayAutoPotionRate[std::min(static_cast<size_t>(nIndex), m_arrayAutoPotionRate.size() - 1)];
}

// Changes goods that the player already has and creates none. The accrued gold counts gains only,
// so spending leaves it as it is, and it grows even when no gold item is found.
void PlayerGameInfo::AddGoods(GOODS_TYPE eType, double dCount) {
    if (const auto goods = GetItemGoods(eType)) AddCountNow(*goods, dCount);
    if (eType == GT_GOLD && dCount > 0) Data().m_dAccrueGold = SaturatedSum(Data().m_dAccrueGold, dCount);
}
