/*
 * Stocks the units of one table row and fills each with its record when it is wanted. The type
 * picks both the row and, through `UnitPool`, the unit's class, so the two agree within a group.
 * `CreateUnitPreResource` builds units beforehand; the methods that add a unit then activate one,
 * refill the record it holds or make a new one, and put it in place. Without a row no unit is
 * made, so the fill steps use `m_UnitData` unchecked.
 */
#include "battle/pools/UnitPoolGroup.h"

#include "battle/units/Guardian.h"
#include "battle/units/Monster.h"
#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "engine/core/Log.h"
#include "foundation/resources/ResourceManager.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/GuardianUnitInfo.h"
#include "player/stats/PKUnitInfo.h"
#include "presentation/animation/CharacterModelInfo.h"

namespace {

Unit* UnitOf(const std::unique_ptr<ResourcePool>& resource) {
    return static_cast<const UnitPool&>(*resource).GetUnit();
}

}  // namespace

// The manager is kept by address and read whenever a new record is made, so it must outlive the
// group.
UnitPoolGroup::UnitPoolGroup(UNIT_TYPE type, int nIndex, CharacterModelInfoManager& modelInfos)
    : m_UnitData(GetUnitData(nIndex, type)), m_eUnitType(type), m_getModelInfoManager(&modelInfos) {}

// The `As` casts in the fill steps rely on this pairing of type and table. An opponent shares the
// heroes' table. A type not listed gets no row, and its group pools plain objects.
const rtDataUnit* UnitPoolGroup::GetUnitData(int nIndex, UNIT_TYPE type) {
    switch (type) {
        case UT_TUTORIAL_PLAYER:
        case UT_PLAYER:
        case UT_PK: return CorvaneDataManager::Row<rtDataPlayer>(nIndex);
        case UT_GUARDIAN: return CorvaneDataManager::Row<rtDataGuardian>(nIndex);
        case UT_CLONEONESELF: return CorvaneDataManager::Row<rtDataUnit>(nIndex);
        case UT_MONSTER: return CorvaneDataManager::Row<rtDataEnemy>(nIndex);
        default: return nullptr;
    }
}

std::unique_ptr<ResourcePool> UnitPoolGroup::CreateResourcePool(std::string_view strResourceName) {
    const engine::Node* source = ResourceManager::Instance()->GetUnitTemplate(strResourceName);
    if (!source) {
        engine::LogError("ResourcePool.DoLoadFailed() - failed. name = {0}", strResourceName);
        return nullptr;
    }
    auto resource = std::make_unique<UnitPool>();
    // With a row the object gets the unit class of the group's type; without one it stays plain
    // and `GetUnit` answers none.
    m_UnitData ? resource->UnitInstantiate(m_eUnitType, *source) : resource->Instantiate(*source);
    MoveMemPoolParent(*resource);
    return resource;
}

void UnitPoolGroup::CreateUnitPreResource() {
    // Positive when units are short, negative when there are too many: 2 makes two units, -2
    // destroys two, and 0 leaves the group as it is.
    int missing = ReadyCreatablePreResource();
    // Each unit that cannot be made is told in the log.
    for (; m_UnitData && missing > 0; --missing) {
        std::unique_ptr<ResourcePool> resource = CreateResourcePool(m_UnitData->m_strTemplate);
        // A failed try still uses up its turn, so a missing template leaves the group short rather
        // than looping for ever.
        if (!resource) continue;
        // The row is set here, so the new pool does hold a unit. Heroes and opponents get nothing
        // from `Prefill`; their record waits for the first spawn.
        Prefill(*UnitOf(resource));
        PushUnuseResource(std::move(resource));
    }
    for (; missing < 0; ++missing) DeleteResourcePool();
}

void UnitPoolGroup::DeleteUseUnitResource(const Unit* unit) {
    // Compares by address; a unit that is parked or belongs to another group is not found, and
    // nothing happens.
    const auto found = std::ranges::find(m_listUseResource, unit, UnitOf);
    if (found == m_listUseResource.end()) return;
    (*found)->Destroy();
    // Erasing frees the pool entry, through which the object had to be destroyed first.
    m_listUseResource.erase(found);
}

Unit* UnitPoolGroup::GetFirstUnit() const {
    if (!m_stackUnuseResource.empty()) return UnitOf(m_stackUnuseResource.back());
    return m_listUseResource.empty() ? nullptr : UnitOf(m_listUseResource.front());
}

template <class Record>
std::shared_ptr<Record> UnitPoolGroup::RecordOf(const Unit& unit) const {
    if (auto own = unit.GetUnitInfoAs<Record>()) return own;
    auto record = std::make_shared<Record>();
    record->SetModelInfo(m_getModelInfoManager->GetClientCharacter(m_UnitData->m_strTemplate));
    return record;
}

void UnitPoolGroup::Place(Unit& unit, const UnitPlacement& placement, std::string_view layerName) {
    unit.InitMoveData(placement.position, placement.direction);
    const engine::Layer layer(layerName);
    for (engine::Node* child : unit.GetNode().Children()) child->SetLayerOfTree(layer);
}

// A reused record is set up like a new one, since the boss rumble leaves its own enchants and artifacts in it.
Player* UnitPlayerPoolGroup::AddPlayerUnitResource(const PlayerGameInfo& gameInfo, const UnitPlacement& placement) {
    Player* hero = AddUnitResource<Player>();
    if (!hero) return nullptr;
    const auto record = RecordOf<PlayerUnitInfo>(*hero);
    if (!record->GetUnitData()) record->SetInfo(m_UnitData->As<rtDataPlayer>());
    record->SetLearnSkillInfo(gameInfo.GetLearnSkillInfo());
    record->SetActiveSkillInfo(gameInfo.GetSlotSkillInfo());
    record->SetEnchant(gameInfo.m_listUnitEnchant);
    record->SetEquipItem(gameInfo.m_dicEquipedItemInfo);
    record->SetArtifactItem(gameInfo.m_listArtifact);
    record->SetTitleItem(gameInfo.m_dicTitleName);
    hero->SetUnitInfo(record);
    // A new hero dresses on its first frame.
    if (hero->IsReady()) Player::ChangeEquipModel(hero->GetModelControl(), record->GetEquipItems());
    Place(*hero, placement, "Player");
    return hero;
}

PKPlayer* UnitPKPlayerPoolGroup::AddPKPlayerUnitResource(const BasePlayerInfo& playerInfo,
                                                         const UnitPlacement& placement) {
    PKPlayer* opponent = AddUnitResource<PKPlayer>();
    if (!opponent) return nullptr;
    const auto record = RecordOf<PKUnitInfo>(*opponent);
    // Row and opponent are set together on each call, since a reused unit may stand for a
    // different opponent this time.
    record->SetInfo(m_UnitData->As<rtDataPlayer>(), playerInfo);
    opponent->SetUnitInfo(record);
    if (opponent->IsReady()) Player::ChangeEquipModel(opponent->GetModelControl(), record->GetEquipItems());
    Place(*opponent, placement, "Enemy");
    return opponent;
}

Monster* UnitMonsterPoolGroup::AddMonsterUnitResource(int nLevel, const UnitPlacement& placement, Unit* master,
                                                      bool bBoss, bool bUseBossSpawnEffect) {
    Monster* monster = AddUnitResource<Monster>();
    if (monster) SetMonsterUnitInfo(*monster, nLevel, placement, master, bBoss, bUseBossSpawnEffect);
    return monster;
}

void UnitMonsterPoolGroup::SetMonsterUnitInfo(Monster& monster, int nLevel, const UnitPlacement& placement,
                                              Unit* master, bool bBoss, bool bUseBossSpawnEffect) const {
    const auto record = RecordOf<MonsterUnitInfo>(monster);
    record->SetInfo(m_UnitData->As<rtDataEnemy>(), nLevel);
    Place(monster, placement, "Enemy");
    monster.SetUnitInfo(record, bBoss, bUseBossSpawnEffect);
    monster.SetMasterUnit(master);
}

void UnitMonsterPoolGroup::Prefill(Unit& unit) {
    // Level 1, the default placement and no master hold until `AddMonsterUnitResource` runs the
    // same fill with the real values.
    SetMonsterUnitInfo(static_cast<Monster&>(unit), 1, {}, nullptr, false, true);
}

Guardian* UnitGuardianPoolGroup::AddGuardianUnitResource(int nLevel, const UnitPlacement& placement, Unit* master) {
    Guardian* guardian = AddUnitResource<Guardian>();
    if (guardian) SetGuardianUnitInfo(*guardian, nLevel, placement, master);
    return guardian;
}

void UnitGuardianPoolGroup::SetGuardianUnitInfo(Unit& guardian, int nLevel, const UnitPlacement& placement,
                                                Unit* master) const {
    const auto record = RecordOf<GuardianUnitInfo>(guardian);
    record->SetInfo(m_UnitData->As<rtDataGuardian>(), nLevel);
    // The abilities come from the master's record, so the master needs its own before its guardian
    // is made. A preloaded guardian has no master and skips this.
    if (master) record->SetAbilityInfo(*master->GetUnitInfo());
    Place(guardian, placement, "Pet");
    guardian.SetUnitInfo(record);
    guardian.SetMasterUnit(master);
}

CloneOneSelf* UnitClonePoolGroup::AddCloneUnitResource(const UnitPlacement& placement, Unit* master) {
    CloneOneSelf* clone = AddUnitResource<CloneOneSelf>();
    if (clone) SetCloneUnitInfo(*clone, placement, master);
    return clone;
}

void UnitClonePoolGroup::SetCloneUnitInfo(Unit& clone, const UnitPlacement& placement, Unit* master) const {
    const auto record = RecordOf<CloneOneSelfUnitInfo>(clone);
    // The record takes two rows, the clone's own and its master's. With no master, as in
    // `Prefill`, the clone's row serves as both.
    record->SetInfo(m_UnitData, master ? master->GetUnitInfo()->GetUnitData() : m_UnitData);
    if (master) record->SetAbilityInfo(*master->GetUnitInfo());
    Place(clone, placement, "Enemy");
    clone.SetUnitInfo(record);
    clone.SetMasterUnit(master);
}
