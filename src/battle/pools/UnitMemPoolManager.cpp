/*
 * Hands out units from pool groups, one for each key that `KeyOf` builds from a unit's type and
 * row number, and works out how many enemies a stage should have ready. The calls that create a
 * unit go through `GroupOf`, which makes a missing group; those that take one back find its group
 * through `GroupHolding`, from the unit's own type and row. Both ends must therefore build the
 * same key. Effect names for preloading are read from the animations of one unit in each group.
 */
#include "battle/pools/UnitMemPoolManager.h"

#include <algorithm>

#include "player/levels/LevelInfoManager.h"
#include "player/state/PlayerGameInfo.h"

using engine::Vec3;
using PreLoadingList = UnitMemPoolManager::PreLoadingList;

QUORVI_COMPONENT(UnitMemPoolManager);

namespace {

constexpr std::string_view kParentPrefix = "POOL_Unit_";

/// An opponent shares its row with the hero, but not its group.
std::string KeyOf(UNIT_TYPE type, int nIndex) { return (type == UT_PK ? "PK_" : "") + std::to_string(nIndex); }

/// An enemy with several uses is preloaded for the largest, not for their sum.
void CheckMonsterPreLoadingCount(PreLoadingList& list, const UnitMemPoolManager::stMonsterPreLoadingInfo& info) {
    auto& kept = list[info.m_nUnitIndex];
    // A tie keeps the earlier entry. An enemy needed 3 times and then 2 times stays at 3.
    if (kept.m_nCount < info.m_nCount) kept = info;
}

// Spawns name an enemy by its slot in the stage's list, not by its row. If three groups hold the
// slot 1, 3 and 2 times, the answer is 3; without a level it is 0.
int MostInOneGroup(int slot) {
    const auto& level = LevelInfoManager::Instance()->GetLevelInfo();
    if (!level) return 0;
    int most = 0;
    for (const auto& group : level->m_listSpawnGroup)
        most = std::max(most, static_cast<int>(std::ranges::count(group->m_listSpawn, slot, &Spawn::m_nUnitIndex)));
    return most;
}

void CountBossAndTroops(PreLoadingList& list, const rtDataStage& stage) {
    if (stage.m_nIndexBoss > 0) CheckMonsterPreLoadingCount(list, {0, stage.m_nIndexBoss, 1});
    // An enemy listed twice is counted twice with the same total, and the second count changes
    // nothing. Troops 7, 7, 9, 0 give two of 7 and one of 9; the 0 is an empty place.
    const std::vector<int>& troops = stage.m_nArrayBossTroopEnemyIndex;
    for (const int enemy : troops)
        if (enemy != 0)
            CheckMonsterPreLoadingCount(list, {0, enemy, static_cast<int>(std::ranges::count(troops, enemy))});
}

/// Only the two events that show an effect count, whatever kind of record carries another name.
std::string_view EffectOf(const AniEventInfo& event) {
    if (event.m_strEventName == AniEventName::kAttackHit)
        if (const auto* hit = event.As<AniEvent_AttackHit>()) return hit->m_strEffectName;
    const auto* shown = event.m_strEventName == AniEventName::kShowEffect ? event.As<AniEvent_Effect>() : nullptr;
    // The view points into the event's own string, so it has to be copied before the event goes
    // away.
    return shown ? std::string_view(shown->m_strEffectName) : std::string_view();
}

}  // namespace

PoolGroup& UnitMemPoolManager::CreatePoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate,
                                               bool bNonDestroy) {
    PoolGroup& group = EnterPoolGroup(std::make_unique<UnitPoolGroup>(), strResourceName, GetNode(), kParentPrefix);
    group.Init(nMaxCount, bOverCreate, bNonDestroy);
    return group;
}

template <class Group>
Group* UnitMemPoolManager::GroupOf(UNIT_TYPE type, int nIndex) {
    // Only opponents get a prefix, so players, monsters, guardians and clones must not share row
    // numbers. Monster 5 and guardian 5 would both ask for "5".
    const std::string key = KeyOf(type, nIndex);
    PoolGroup* group = GetPoolGroup(key);
    if (!group) {
        group =
            &EnterPoolGroup(std::make_unique<Group>(type, nIndex, m_ModelInfoManager), key, GetNode(), kParentPrefix);
        // The group starts with a count of 0 and may grow past it, so units are made as they are
        // asked for. The last flag is set for the hero's kind of group alone.
        group->Init(0, true, std::is_same_v<Group, UnitPlayerPoolGroup>);
    }
    // Null when the key already belongs to another kind of group; the callers then create no unit
    // and return null.
    return dynamic_cast<Group*>(group);
}

UnitPoolGroup* UnitMemPoolManager::GroupHolding(const Unit* unit) const {
    // Without its info a unit has no row and so no key; the two callers then do nothing.
    if (!unit || !unit->GetUnitInfo()) return nullptr;
    return static_cast<UnitPoolGroup*>(GetPoolGroup(KeyOf(unit->GetUnitType(), unit->GetUnitInfo()->GetUnitIndex())));
}

Player* UnitMemPoolManager::CreatePlayer(const PlayerGameInfo& gameInfo, const Vec3& position, const Vec3& direction,
                                         UNIT_TYPE type) {
    auto* group = GroupOf<UnitPlayerPoolGroup>(type, gameInfo.GetPlayerIndex());
    return group ? group->AddPlayerUnitResource(gameInfo, {position, direction}) : nullptr;
}

Monster* UnitMemPoolManager::CreateMonster(int nIndex, int nLevel, const Vec3& position, const Vec3& direction,
                                           Unit* master, bool bBoss, bool bUseBossSpawnEffect) {
    auto* group = GroupOf<UnitMonsterPoolGroup>(UT_MONSTER, nIndex);
    return group ? group->AddMonsterUnitResource(nLevel, {position, direction}, master, bBoss, bUseBossSpawnEffect)
                 : nullptr;
}

Guardian* UnitMemPoolManager::CreateGuardian(int nIndex, int nLevel, const Vec3& position, const Vec3& direction,
                                             Unit* master) {
    auto* group = GroupOf<UnitGuardianPoolGroup>(UT_GUARDIAN, nIndex);
    return group ? group->AddGuardianUnitResource(nLevel, {position, direction}, master) : nullptr;
}

CloneOneSelf* UnitMemPoolManager::CreateClone(int nIndex, const Vec3& position, const Vec3& direction, Unit* master) {
    auto* group = GroupOf<UnitClonePoolGroup>(UT_CLONEONESELF, nIndex);
    return group ? group->AddCloneUnitResource({position, direction}, master) : nullptr;
}

PKPlayer* UnitMemPoolManager::CreatePKPlayer(const BasePlayerInfo& playerInfo, const Vec3& position,
                                             const Vec3& direction) {
    auto* group = GroupOf<UnitPKPlayerPoolGroup>(UT_PK, playerInfo.m_nPlayerUnitIndex);
    return group ? group->AddPKPlayerUnitResource(playerInfo, {position, direction}) : nullptr;
}

void UnitMemPoolManager::SubUnitResource(Unit* unit) {
    if (UnitPoolGroup* group = GroupHolding(unit)) group->PopUseResource(&unit->GetNode());
}

void UnitMemPoolManager::DeleteUseUnitResource(const Unit* unit) {
    if (UnitPoolGroup* group = GroupHolding(unit)) group->DeleteUseUnitResource(unit);
}

void UnitMemPoolManager::CreatePlayerUnitPreResource(const PlayerGameInfo& gameInfo, UNIT_TYPE type) {
    const std::string key = KeyOf(type, gameInfo.GetPlayerIndex());
    // A missing group is filled by making one player at the origin, who is put away again at once.
    // The line after it also runs for a group that was already there, and puts away its units too.
    if (!GetPoolGroup(key)) CreatePlayer(gameInfo, {}, engine::kForward, type);
    GetPoolGroup(key)->SetAllUnuseResource();
}

template <class Group>
void UnitMemPoolManager::SetPreResourceInfo(UNIT_TYPE type, int nIndex, int nMaxCount, bool bOverCreate,
                                            bool bNonDestroy) {
    // The typed group is fetched before the request, so that the request finds it under the same
    // key. Until `m_bPreLoadingReadyDone` is set, the request is made but no units are built here.
    Group* group = m_bPreLoadingReadyDone ? GroupOf<Group>(type, nIndex) : nullptr;
    if (RequestPoolGroup(KeyOf(type, nIndex), nMaxCount, bOverCreate, bNonDestroy) && group)
        group->CreateUnitPreResource();
}

void UnitMemPoolManager::CreateMonsterUnitPreResource(int nIndex, int nMaxCount, bool bOverCreate, bool bNonDestroy) {
    SetPreResourceInfo<UnitMonsterPoolGroup>(UT_MONSTER, nIndex, nMaxCount, bOverCreate, bNonDestroy);
}

void UnitMemPoolManager::CreateGuardianUnitPreResource(int nIndex) {
    SetPreResourceInfo<UnitGuardianPoolGroup>(UT_GUARDIAN, nIndex, 1, true, true);
}

void UnitMemPoolManager::CreateCloneUnitPreResource(int nIndex, int nMaxCount) {
    SetPreResourceInfo<UnitClonePoolGroup>(UT_CLONEONESELF, nIndex, nMaxCount, true, false);
}

PreLoadingList UnitMemPoolManager::GetStageMonsterPreLoadingList() {
    PreLoadingList list;
    const rtDataStage* stage = PlayerGameInfo::Instance()->GetCurStageData();
    // A stage that lists no enemies gives an empty result, without counting its boss or troops.
    if (!stage || stage->m_nArrayIndexEnemyIndex.empty()) return list;
    // Slots count from 1, as the spawns do, so `slot` has to advance for every entry. One unit is
    // added as a spare: a slot used at most 3 times in a group asks for 4.
    int slot = 1;
    for (const int enemy : stage->m_nArrayIndexEnemyIndex) {
        CheckMonsterPreLoadingCount(list, {slot, enemy, MostInOneGroup(slot) + 1});
        ++slot;
    }
    CountBossAndTroops(list, *stage);
    return list;
}

PreLoadingList UnitMemPoolManager::GetBossDungeonStageMonsterPreLoadingList() {
    PreLoadingList list;
    std::vector<const rtDataStage*> chain;
    // Follows the links from stage to stage and stops at the end or at a stage already seen, so a
    // chain that loops back still ends. An enemy needed twice in one stage and three times in the
    // next is listed with 3.
    for (const rtDataStage* stage = PlayerGameInfo::Instance()->GetCurStageData();
         stage && std::ranges::count(chain, stage) == 0; stage = stage->linkInstanceStageNext.GetData()) {
        CountBossAndTroops(list, *stage);
        chain.push_back(stage);
    }
    return list;
}

std::vector<std::string> UnitMemPoolManager::GetUnitPreResourceModelInfo() const {
    std::vector<std::string> names;
    // One unit speaks for its whole group. A group that has none yet adds no names.
    for (const auto& [key, group] : m_dicPoolGroup)
        std::ranges::move(GetUnitPreResourceModelInfo(static_cast<const UnitPoolGroup&>(*group).GetFirstUnit()),
                          std::back_inserter(names));
    return names;
}

std::vector<std::string> UnitMemPoolManager::GetUnitPreResourceModelInfo(const Unit* unit) {
    std::vector<std::string> names;
    const auto modelInfo = unit ? unit->GetCharacterModelInfo() : nullptr;
    if (!modelInfo) return names;
    // A name used by several events appears as many times in the result.
    for (const auto& animation : modelInfo->m_listAniInfo)
        for (const auto& event : animation->m_listAniEvent)
            if (const std::string_view effect = EffectOf(*event); !effect.empty()) names.emplace_back(effect);
    return names;
}
