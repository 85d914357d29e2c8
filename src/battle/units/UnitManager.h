#pragma once

#include "battle/units/Guardian.h"
#include "battle/units/Monster.h"
#include "battle/units/Player.h"
#include "battle/units/UnitList.h"

class BasePlayerInfo;
class Spawn;

/// Every unit of one battle. It takes them from the pools, introduces them to each other, updates and pauses them,
/// and gives back those that are done with. Whatever creates a unit answers none when the pools have none to give.
///
/// The lists change as units come and go: copy one before a walk that can make that happen.
class UnitManager {
public:
    /// Every unit made from now on gets this mode, before its spawn skill can need it.
    void Init(UnitModeLink mode = {});
    /// The units from the newest to the oldest, then the hero.
    void OnUpdate(GameModePhase phase);
    void OnPause(bool bPause);
    bool GetPause() const { return m_bPause; }
    /// Forgets all units, without giving them back.
    void OnDestroy();

    /// The hero is made first, from the player's state.
    Player* CreatePlayer(const engine::Vec3& position, const engine::Vec3& direction, UNIT_TYPE type = UT_PLAYER);
    Player* CreateTutorialPlayer(const engine::Vec3& position, const engine::Vec3& direction);
    Guardian* CreateGuardian(int nIndex, int nLevel, const engine::Vec3& position, const engine::Vec3& direction,
                             Unit* master);
    /// The same with an effect and a sound.
    Guardian* CreatePlayerGuardian(int nIndex, int nLevel, const engine::Vec3& position, const engine::Vec3& direction,
                                   Unit* master);
    /// A boss's troops have it as their master.
    Monster* CreateMonster(int nIndex, int nLevel, const engine::Vec3& position, const engine::Vec3& direction,
                           Unit* master = nullptr, bool bBoss = false, bool bUseBossSpawnEffect = true);
    Monster* CreateMonster(int nIndex, int nLevel, const Spawn& spawn, Unit* master = nullptr, bool bBoss = false);
    CloneOneSelf* CreateClone(int nIndex, const engine::Vec3& position, const engine::Vec3& direction, Unit* master);
    PKPlayer* CreatePKPlayer(const BasePlayerInfo& playerInfo, const engine::Vec3& position,
                             const engine::Vec3& direction);

    /// Shows or hides a unit, as good as new, at that place.
    void ActiveUnit(Unit* unit, bool bActive, const engine::Vec3& position, const engine::Vec3& direction);
    /// Takes a living unit out of the fight; a monster then dissolves.
    void HideUnit(Unit* unit);
    /// Has everyone take notice of a revived unit again.
    void RevivalUnit(Unit* unit);
    /// Drops the unit with that creation id from every list, the other units' too.
    void DelUnit(int nCUID);
    /// Drops all but the hero and its guardians. The preloading that follows gives them back to their pools.
    void DelStageChangeUnit();

    Player* GetPlayer() const { return m_PlayerUnit; }
    /// All but the hero.
    const UnitList& GetAllUnits() const { return m_listAll; }
    const UnitList& GetGuardians() const { return m_listGuardianUnit; }
    /// Bosses and their troops included.
    const UnitList& GetMonsters() const { return m_listMonster; }
    const UnitList& GetBoss() const { return m_listBoss; }
    const UnitList& GetPKPlayer() const { return m_listPKPlayer; }
    Unit* GetBossFirst() const;
    /// The origin when there is no boss.
    engine::Vec3 GetBossCenter() const;
    /// From that centre to the far side of the first boss.
    float GetBossRange() const;
    engine::Vec3 GetBossDir() const;

private:
    template <class Kind>
    Kind* Register(Kind* unit, UnitList& role);
    void AddTargetUnit(Unit* target);
    void DelTargetUnit(const Unit* unit);
    /// With none it drops the entries of destroyed units.
    void Forget(const Unit* unit);
    void UpdateUnit(Unit* unit, GameModePhase phase) const;

    UnitModeLink m_mode;
    engine::Handle<Player> m_PlayerUnit;
    UnitList m_listAll, m_listGuardianUnit, m_listMonster, m_listBoss, m_listClone, m_listPKPlayer;
    bool m_bPause = false;
};
