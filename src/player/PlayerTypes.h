#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "data/records/Records.h"
#include "engine/core/OrderedMap.h"
#include "player/PlayerEnums.h"

/// The names by which headers refer to the player's records, items and quests without including them.
///
/// Items, quests and the records in lists are shared: keep the `shared_ptr`. A collection that the player state hands
/// out by reference keeps its address for as long as the world lives, even across a cloud restore.

class AbilityInfo;
class ArtifactItemInfo;
class CEquipItemInfo;
class ChargeItemInfo;
class CItemBaseInfo;
class CLeagueData;
class COpenCoolTimeItemInfo;
class CRestBonusRewardInfo;
class CSkillLearnInfo;
class CSkillSlotInfo;
class EquipItemInfo;
class GameData;
class GameItemInfo;
class ItemInfo;
class PlayerGameInfo;
class PlayerSkillInfo;
class PlayerUnitInfo;
class QuestInfo;
class SkillInfo;
class SoulStoneItemInfo;
class TitleNameItemInfo;
struct stMainAbilityInfo;

using ItemRecordList = std::vector<std::shared_ptr<CItemBaseInfo>>;
using EquipRecordList = std::vector<std::shared_ptr<CEquipItemInfo>>;
using ChestList = std::vector<std::shared_ptr<COpenCoolTimeItemInfo>>;
using LeagueRecordList = std::vector<std::shared_ptr<CLeagueData>>;
using SkillSlots = std::array<std::shared_ptr<CSkillSlotInfo>, 3>;

using ItemList = std::vector<std::shared_ptr<ItemInfo>>;
using ArtifactList = std::vector<std::shared_ptr<ArtifactItemInfo>>;
using SoulStoneList = std::vector<std::shared_ptr<SoulStoneItemInfo>>;
/// Worn equipment by slot. An entry may be present and null.
using EquipMap = engine::OrderedMap<EQUIP_DETAIL_TYPE, std::shared_ptr<EquipItemInfo>>;
/// Owned titles by item index.
using TitleMap = engine::OrderedMap<int, std::shared_ptr<TitleNameItemInfo>>;
using EnchantList = std::vector<stMainAbilityInfo>;
using LearnedSkillList = std::vector<std::shared_ptr<PlayerSkillInfo>>;
using QuestList = std::vector<std::shared_ptr<QuestInfo>>;

/// The first element whose key has that value; null when there is none.
template <class T, class Value, class Key>
std::shared_ptr<T> FindShared(const std::vector<std::shared_ptr<T>>& list, const Value& value, Key key) {
    for (const std::shared_ptr<T>& element : list)
        if (std::invoke(key, *element) == value) return element;
    return nullptr;
}
