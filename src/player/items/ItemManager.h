#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerTypes.h"

/// Makes the saved records of new items, rolls sub abilities and draws the artifacts offered for sale.
class ItemManager : public SceneSingleton<ItemManager> {
public:
    /// A record of the class that the row calls for. An artifact's amount is its level.
    std::shared_ptr<CItemBaseInfo> CreateItem(const rtDataItem* rtItem, double dCount);
    /// The record itself when an owned item of that row can be built on it, else a new one with its amount.
    std::shared_ptr<CItemBaseInfo> FitRecord(const rtDataItem* rtItem, std::shared_ptr<CItemBaseInfo> record);

    /// Null when there is no such row.
    static const rtDataEquipEnchant* GetEquipEnchantData(int equipGrade, int nLevel);
    /// The same, falling back to the grade's highest lower level.
    static const rtDataEquipEnchant* GetReachedEnchantData(int equipGrade, int nLevel);

    /// Replaces the record's sub abilities by a new roll.
    void SetSubAbility(CEquipItemInfo& equipInfo, const rtDataEquip* rtEquip);
    static int GetEquipSubAbilityCount(const rtDataEquip* rtEquip);
    /// Draws a group and collects its candidates; answers their total weight.
    int SetSubAbilityDataList(const rtDataEquip* rtEquip, const rtDataEquipEnchant* rtEquipEnchant);
    const rtDataSubAbilityValueRate* GetRandomEquipSubAbilityData(int nMaxAbilityGetRate) const;

    /// Replaces the offer by three other artifacts and answers it. Null, with nothing changed, without three.
    ItemRecordList* RefreshArtifactItemList(ItemRecordList& listBuyItem, const PlayerGameInfo* gameInfo);
    /// Replaces one artifact of the offer, or just drops it when no other is left.
    ItemRecordList* RefreshOneArtifactItem(ItemRecordList& listBuyItem, int nChangeIndex,
                                           const PlayerGameInfo* gameInfo);

private:
    void CollectArtifactCandidates(const ItemRecordList& offer, const PlayerGameInfo& gameInfo);

    std::vector<const rtDataSubAbilityValueRate*> m_listSubAbility;
    std::vector<const rtDataArtifact*> m_listArtifactBuyableItemData;
    std::vector<int> m_listArtfiactRandomWeight;
};
