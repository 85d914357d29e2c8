/*
 * Runs the units of a battle from their creation to their return. A create call takes a unit from
 * the pools and, except for the hero, passes it through Register, which enters it in m_listAll and
 * in a list for its role. The update walks m_listAll and then the hero, and hands units that are
 * dead and hidden back to the pools. The hero is kept in m_PlayerUnit alone, so whatever must
 * reach everyone handles it separately. Single units leave through Forget, which also clears them
 * from the other units' targets.
 */
#include "battle/units/UnitManager.h"

#include "battle/pools/UnitMemPoolManager.h"
#include "player/levels/StageLevelInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"

using engine::Vec3;

namespace {

UnitMemPoolManager& Pools() { return *UnitMemPoolManager::Instance(); }

}  // namespace

void UnitManager::Init(UnitModeLink mode) {
    *this = {};
    // Stored after the reset, which replaces the old mode together with the lists, the hero and
    // the pause flag.
    m_mode = std::move(mode);
}

void UnitManager::OnDestroy() { Init(); }

void UnitManager::OnUpdate(GameModePhase phase) {
    // Counts down, so that removing the current entry does not shift those still to come. A unit
    // appended meanwhile lands behind the walk and, unless others were dropped, gets its first
    // update in the next call.
    for (size_t i = m_listAll.size(); i-- > 0;) {
        // A listener may have dropped any number of units.
        if (i >= m_listAll.size()) continue;
        Unit* unit = m_listAll[i];
        UpdateUnit(unit, phase);
        // An empty entry goes on as well: Forget with null then drops all the empty entries at
        // once.
        if (unit && !unit->IsDeadHide()) continue;
        // Out of the lists at once: a summons later in this walk may take the same unit from its pool again.
        Forget(unit);
        if (unit) Pools().SubUnitResource(unit);
    }
    UpdateUnit(m_PlayerUnit, phase);
}

void UnitManager::UpdateUnit(Unit* unit, GameModePhase phase) const {
    if (!unit) return;
    // Catches units that are not paused although the battle is, such as one created after OnPause
    // went through the list.
    if (m_bPause && !unit->IsPause()) unit->OnPause(true);
    // A unit skipped here is still collected by OnUpdate once it is dead and hidden, because that
    // check comes after this call and does not depend on it.
    if (!unit->m_bActive || !unit->IsReady() || unit->IsPause()) return;
    unit->OnUpdate(phase);
    unit->OnPostUpdate();
}

void UnitManager::OnPause(bool bPause) {
    for (Unit* unit : m_listAll)
        if (unit) unit->OnPause(bPause);
    if (m_PlayerUnit) m_PlayerUnit->OnPause(bPause);
    m_bPause = bPause;
}

Player* UnitManager::CreatePlayer(const Vec3& position, const Vec3& direction, UNIT_TYPE type) {
    m_PlayerUnit = Pools().CreatePlayer(*PlayerGameInfo::Instance(), position, direction, type);
    if (!m_PlayerUnit) return nullptr;
    m_PlayerUnit->SetAdventureMode(m_mode);
    m_PlayerUnit->SetNavMesh();
    AddTargetUnit(m_PlayerUnit);
    return m_PlayerUnit;
}

Player* UnitManager::CreateTutorialPlayer(const Vec3& position, const Vec3& direction) {
    return CreatePlayer(position, direction, UT_TUTORIAL_PLAYER);
}

// The common last step of the create calls. Kind follows from what the pool returned, so the
// caller gets its own type back while the lists hold plain units. Null from the pool passes
// straight through.
template <class Kind>
Kind* UnitManager::Register(Kind* unit, UnitList& role) {
    if (!unit) return nullptr;
    // Preloading parks units without asking, so this one may still be listed from its last life.
    if (HoldsUnit(m_listAll, unit)) Forget(unit);
    unit->SetAdventureMode(m_mode);
    unit->SetNavMesh();
    // Comes before the unit enters m_listAll, so the walk over the others does not introduce it to
    // itself.
    AddTargetUnit(unit);
    // Both lists are filled before OnSpawn, so whatever that sets off already finds the unit in
    // them.
    m_listAll.push_back(unit);
    role.push_back(unit);
    // A new unit spawns on its first frame.
    if (unit->IsReady()) unit->OnSpawn();
    return unit;
}

Guardian* UnitManager::CreateGuardian(int nIndex, int nLevel, const Vec3& position, const Vec3& direction,
                                      Unit* master) {
    return Register(Pools().CreateGuardian(nIndex, nLevel, position, direction, master), m_listGuardianUnit);
}

Guardian* UnitManager::CreatePlayerGuardian(int nIndex, int nLevel, const Vec3& position, const Vec3& direction,
                                            Unit* master) {
    Guardian* guardian = CreateGuardian(nIndex, nLevel, position, direction, master);
    if (!guardian) return nullptr;
    guardian->GetEffectManager()->CreateEffect("hero_revival");
    AudioManager::Instance()->SoundPlay("FX_Temptation");
    return guardian;
}

Monster* UnitManager::CreateMonster(int nIndex, int nLevel, const Vec3& position, const Vec3& direction, Unit* master,
                                    bool bBoss, bool bUseBossSpawnEffect) {
    Monster* monster = Register(
        Pools().CreateMonster(nIndex, nLevel, position, direction, master, bBoss, bUseBossSpawnEffect), m_listMonster);
    // A boss stands in three lists: all units, monsters and bosses. This entry comes last, so an
    // OnSpawn run by Register does not see it in GetBoss yet. A reused unit leaves no second
    // entry, since Register has taken the old one out.
    if (monster && bBoss) m_listBoss.push_back(monster);
    return monster;
}

Monster* UnitManager::CreateMonster(int nIndex, int nLevel, const Spawn& spawn, Unit* master, bool bBoss) {
    return CreateMonster(nIndex, nLevel, spawn.m_vPos, spawn.m_vDir, master, bBoss);
}

CloneOneSelf* UnitManager::CreateClone(int nIndex, const Vec3& position, const Vec3& direction, Unit* master) {
    return Register(Pools().CreateClone(nIndex, position, direction, master), m_listClone);
}

PKPlayer* UnitManager::CreatePKPlayer(const BasePlayerInfo& playerInfo, const Vec3& position, const Vec3& direction) {
    return Register(Pools().CreatePKPlayer(playerInfo, position, direction), m_listPKPlayer);
}

// Tells both sides of each pair, so that older units learn of the new one and the new one of them.
void UnitManager::AddTargetUnit(Unit* target) {
    const auto introduce = [target](Unit* other) {
        if (!other) return;
        other->AddTargetUnit(target);
        target->AddTargetUnit(other);
    };
    for (Unit* other : m_listAll) introduce(other);
    introduce(m_PlayerUnit);
}

void UnitManager::DelTargetUnit(const Unit* unit) {
    for (Unit* other : m_listAll)
        if (other) other->DelTargetUnit(unit);
    if (m_PlayerUnit) m_PlayerUnit->DelTargetUnit(unit);
}

// Leaves the lists first and the targets second, so the unit itself is no longer among those told.
// The pools hear nothing of it: giving the unit back is up to the caller.
void UnitManager::Forget(const Unit* unit) {
    for (UnitList* list : {&m_listAll, &m_listGuardianUnit, &m_listMonster, &m_listBoss, &m_listClone, &m_listPKPlayer})
        RemoveUnit(*list, unit);
    DelTargetUnit(unit);
}

void UnitManager::DelUnit(int nCUID) {
    // Returns right after the match, because Forget changes the list that this loop is walking.
    // The hero is not searched.
    for (const Unit* unit : m_listAll)
        if (unit && unit->GetCUID() == nCUID) return Forget(unit);
}

void UnitManager::DelStageChangeUnit() {
    // Forget shortens the list, and the last entry is read afresh in each round. If that entry is
    // empty, null removes all empty entries, so the loop still ends. Bosses go too, since they are
    // listed as monsters and Forget clears m_listBoss along with the rest.
    for (UnitList* list : {&m_listMonster, &m_listClone, &m_listPKPlayer})
        while (!list->empty()) Forget(list->back());
}

void UnitManager::ActiveUnit(Unit* unit, bool bActive, const Vec3& position, const Vec3& direction) {
    if (!unit) return;
    unit->m_bActive = bActive;
    unit->InitMoveData(position, direction);
    unit->InitState();
    // The node has a switch of its own beside m_bActive, which UpdateUnit checks, so both are set
    // to the same value.
    unit->GetNode().SetActive(bActive);
}

void UnitManager::HideUnit(Unit* unit) {
    // A second call does nothing, since the first one cleared m_bActive. The unit stays in the
    // lists.
    if (!unit || !unit->m_bActive || unit->IsDead()) return;
    unit->m_bActive = false;
    unit->InitState();
    unit->OnHide();
}

void UnitManager::RevivalUnit(Unit* unit) {
    if (unit && unit->m_bActive) AddTargetUnit(unit);
}

// Null also when the first entry has become empty.
Unit* UnitManager::GetBossFirst() const { return m_listBoss.empty() ? nullptr : m_listBoss.front().Get(); }

Vec3 UnitManager::GetBossCenter() const {
    Vec3 sum{};
    float count = 0;
    for (const Unit* boss : m_listBoss) {
        if (!boss) continue;
        sum += boss->GetPosition();
        ++count;
    }
    // The mean of the positions: bosses at x = 2 and x = 6 give x = 4. Empty entries are not
    // counted, and with none left the zero vector is returned without a division.
    return count > 0 ? sum / count : sum;
}

float UnitManager::GetBossRange() const {
    const Unit* boss = GetBossFirst();
    // With bosses at x = 2 and x = 6, the first of them having radius 1, the centre is 4 and the
    // range is 2 + 1 = 3.
    return boss ? glm::distance(GetBossCenter(), boss->GetPosition()) + boss->GetColRadius() : 0;
}

Vec3 UnitManager::GetBossDir() const { return GetBossFirst() ? GetBossFirst()->GetDirection() : engine::kForward; }
