/*
 * Makes the saved records for table rows, rolls the sub abilities of equipment and draws the
 * artifacts on offer. RecordKindOf decides the record class for both CreateItem and FitRecord, so
 * a new kind must be handled there and in CreateItem. The two draws collect their candidates in
 * member lists, which are refilled before each draw and mean nothing after it.
 */
#include "player/items/ItemManager.h"

#include "data/CorvaneDataManager.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/formulas/Formulas.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(ItemManager);

using CorvaneDataManager::Rows;

namespace {

constexpr int kArtifactsOffered = 3;

// The row's class is tested along with its item type, so a row whose two disagree gets a plain
// record. CreateItem relies on this when it uses the equipment row without a null test.
ItemInfoType RecordKindOf(const rtDataItem& row) {
    switch (row.m_itemType) {
        case IT_EQUIP: return row.As<rtDataEquip>() ? IIT_Equip : IIT_Base;
        case IT_SOULSTONE: return IIT_SoulStone;
        case IT_GOODS: return row.As<rtDataGoods>() && row.As<rtDataGoods>()->m_bChargeItem ? IIT_Charge : IIT_Base;
        case IT_RANDOMBOX:
            return row.As<rtDataRandomBox>() && row.As<rtDataRandomBox>()->m_OpenCoolTime > 0 ? IIT_OpenCoolTime
                                                                                              : IIT_Base;
        default: return IIT_Base;
    }
}

std::shared_ptr<CItemBaseInfo> OfferOf(const rtDataArtifact& artifact) {
    auto record = std::make_shared<CItemBaseInfo>();
    record->m_nDataIndex = artifact.Index;
    return record;
}

}  // namespace

std::shared_ptr<CItemBaseInfo> ItemManager::CreateItem(const rtDataItem* rtItem, double dCount) {
    std::shared_ptr<CItemBaseInfo> record;
    if (const ItemInfoType kind = RecordKindOf(*rtItem); kind == IIT_Equip) {
        const auto piece = std::make_shared<CEquipItemInfo>();
        // The level has to be set before SetSubAbility, which picks the enchant row by it.
        piece->m_nLevel = 1;
        SetSubAbility(*piece, rtItem->As<rtDataEquip>());
        record = piece;
    } else if (kind == IIT_SoulStone) {
        const auto stone = std::make_shared<CSoulStoneItemInfo>();
        stone->m_lastSpawnDateTime = stone->m_nextSpawnDateTime = LongAgo(engine::DateKind::Local);
        record = stone;
    } else if (kind == IIT_Charge) {
        const auto stock = std::make_shared<CChargeItemInfo>();
        // UTC, because ChargeItemInfo compares this time with UTC times. The soul stone's times
        // above are local.
        stock->m_LastChargeDateTime = LongAgo(engine::DateKind::Utc);
        record = stock;
    } else if (kind == IIT_OpenCoolTime) {
        record = std::make_shared<COpenCoolTimeItemInfo>();
    } else {
        record = std::make_shared<CItemBaseInfo>();
    }

    record->m_nDataIndex = rtItem->Index;
    // An artifact's amount is its level: an amount of 3 makes a record of level 3 whose count is
    // left alone.
    if (rtItem->m_itemType == IT_ARTIFACT) {
        record->m_nLevel = SaturatedInt(dCount);
    } else {
        record->m_dCount = dCount;
    }
    return record;
}

// Returns the same record when its class suits the row. Otherwise a new one is made that takes
// over only the count and the level, and equipment gets newly rolled sub abilities.
std::shared_ptr<CItemBaseInfo> ItemManager::FitRecord(const rtDataItem* rtItem, std::shared_ptr<CItemBaseInfo> record) {
    const ItemInfoType kind = RecordKindOf(*rtItem);
    if (kind == IIT_Base || kind == IIT_OpenCoolTime || kind == record->GetItemInfoType()) return record;
    auto rebuilt = CreateItem(rtItem, record->m_dCount);
    // Keeps the level 1 that new equipment starts with: an old level 0 becomes 1, and an old 7
    // stays 7.
    rebuilt->m_nLevel = std::max(rebuilt->m_nLevel, record->m_nLevel);
    return rebuilt;
}

const rtDataEquipEnchant* ItemManager::GetEquipEnchantData(int equipGrade, int nLevel) {
    for (const rtDataEquipEnchant* row : Rows<rtDataEquipEnchant>())
        if (row->m_Grade == equipGrade && row->m_EnchantValue == nLevel) return row;
    return nullptr;
}

const rtDataEquipEnchant* ItemManager::GetReachedEnchantData(int equipGrade, int nLevel) {
    // The exact row goes first, because the scan below would prefer row 1 to a row 0 for level 0.
    if (const rtDataEquipEnchant* row = GetEquipEnchantData(equipGrade, nLevel)) return row;
    const rtDataEquipEnchant* reached = nullptr;
    for (const rtDataEquipEnchant* row : Rows<rtDataEquipEnchant>()) {
        // With rows 1, 5 and 10, level 7 gets row 5 and level 12 gets row 10. Levels below 1 count
        // as 1 here.
        if (row->m_Grade != equipGrade || row->m_EnchantValue > std::max(nLevel, 1)) continue;
        if (!reached || row->m_EnchantValue > reached->m_EnchantValue) reached = row;
    }
    return reached;
}

void ItemManager::SetSubAbility(CEquipItemInfo& equipInfo, const rtDataEquip* rtEquip) {
    equipInfo.m_listSubAbility.clear();
    const rtDataEquipEnchant* enchant = GetReachedEnchantData(rtEquip->m_Grade, equipInfo.m_nLevel);
    if (!enchant) return;
    for (int left = GetEquipSubAbilityCount(rtEquip); left > 0; --left) {
        // The argument is worked out first, so each turn refills the candidates from a newly drawn
        // group before it picks. The same ability can come up twice, and a turn without a pick
        // leaves the piece one short.
        if (const auto* pick = GetRandomEquipSubAbilityData(SetSubAbilityDataList(rtEquip, enchant)))
            equipInfo.m_listSubAbility.push_back({pick->m_AbilityType, pick->m_AbilityValue});
    }
}

int ItemManager::GetEquipSubAbilityCount(const rtDataEquip* rtEquip) {
    const float draw = engine::RandomFloat(0, 1);
    float sum = 0;
    for (int i = 0; i < std::ssize(rtEquip->m_SubAbilityCountRate); ++i) {
        sum += rtEquip->m_SubAbilityCountRate[i];
        if (draw <= sum) return VelmorFuntion::ElementOrEmpty(rtEquip->m_SubAbilityCount, i);
    }
    // Rates that add up to less than 1 leave the rest of the draws without sub abilities.
    return 0;
}

int ItemManager::SetSubAbilityDataList(const rtDataEquip* rtEquip, const rtDataEquipEnchant* rtEquipEnchant) {
    int weight = 0;
    const int group =
        rtEquip->m_SubAbilityGroupWeight.empty()
            ? VelmorFuntion::Random(rtEquip->m_SubAbilityGroupNumber)
            : VelmorFuntion::Random(rtEquip->m_SubAbilityGroupNumber, rtEquip->m_SubAbilityGroupWeight, weight);

    m_listSubAbility.clear();
    int total = 0;
    for (const rtDataSubAbilityValueRate* row : Rows<rtDataSubAbilityValueRate>()) {
        if (row->m_GroupNumber != group) continue;
        // A row enters once per matching number, so an upgrade number listed twice doubles its
        // weight in both the list and the total.
        for (const int upgrade : rtEquipEnchant->m_SubAbilityUpgradeNumber) {
            if (upgrade != row->m_UpgradeNumber) continue;
            m_listSubAbility.push_back(row);
            total += row->m_AbilityWeight;
        }
    }
    return total;
}

// The argument must be the total returned by the call that filled the list, since the roll is
// measured against the weights in it.
const rtDataSubAbilityValueRate* ItemManager::GetRandomEquipSubAbilityData(int nMaxAbilityGetRate) const {
    return FirstToReach(m_listSubAbility, &rtDataSubAbilityValueRate::m_AbilityWeight,
                        engine::RandomInt(1, nMaxAbilityGetRate));
}

// The two lists run in parallel: a weight belongs to the artifact at the same position, so they
// must be cleared and extended together.
void ItemManager::CollectArtifactCandidates(const ItemRecordList& offer, const PlayerGameInfo& gameInfo) {
    m_listArtifactBuyableItemData.clear();
    m_listArtfiactRandomWeight.clear();
    for (const rtDataArtifact* artifact : Rows<rtDataArtifact>()) {
        if (std::ranges::count(offer, artifact->Index, &CItemBaseInfo::m_nDataIndex) > 0) continue;
        const auto owned = gameInfo.GetItem(artifact->Index);
        // An artifact not yet owned draws with the weight of level 0. With weights 50, 20 and 5,
        // one owned at level 1 draws with 20.
        const int level = owned ? owned->GetItemLevel() : 0;
        const int weight = VelmorFuntion::ElementOrEmpty(artifact->m_Weight, level);
        // A weight of 0 takes the artifact out of the draw, and so does an owned level that has
        // used up the increments.
        if (weight <= 0 || (owned && level >= std::ssize(artifact->m_AbilityValue))) continue;
        m_listArtifactBuyableItemData.push_back(artifact);
        m_listArtfiactRandomWeight.push_back(weight);
    }
}

ItemRecordList* ItemManager::RefreshArtifactItemList(ItemRecordList& listBuyItem, const PlayerGameInfo* gameInfo) {
    CollectArtifactCandidates(listBuyItem, *gameInfo);
    // Leaves before the clear, so the old offer survives a null result. The artifacts on offer are
    // no candidates: of 5 that could be bought, 3 on offer leave 2, which is too few.
    if (std::ssize(m_listArtifactBuyableItemData) < kArtifactsOffered) return nullptr;
    listBuyItem.clear();
    for (const rtDataArtifact* artifact :
         VelmorFuntion::RandomList(kArtifactsOffered, m_listArtifactBuyableItemData, m_listArtfiactRandomWeight, false))
        listBuyItem.push_back(OfferOf(*artifact));
    return &listBuyItem;
}

ItemRecordList* ItemManager::RefreshOneArtifactItem(ItemRecordList& listBuyItem, int nChangeIndex,
                                                    const PlayerGameInfo* gameInfo) {
    auto place = std::ranges::find(listBuyItem, nChangeIndex, &CItemBaseInfo::m_nDataIndex);
    // Erasing yields the position of the next entry, so the replacement lands where the old one
    // stood. An index that is not on offer puts the new artifact at the front and removes nothing.
    place = place == listBuyItem.end() ? listBuyItem.begin() : listBuyItem.erase(place);
    // Collected after the erase, so the artifact just removed can be drawn again while the others
    // on offer cannot.
    CollectArtifactCandidates(listBuyItem, *gameInfo);
    int weight = 0;
    // When nothing can be drawn, the offer stays without a replacement. The result is still the
    // list, never null as in the full refresh.
    if (const auto* artifact = VelmorFuntion::Random(m_listArtifactBuyableItemData, m_listArtfiactRandomWeight, weight))
        listBuyItem.insert(place, OfferOf(*artifact));
    return &listBuyItem;
}
