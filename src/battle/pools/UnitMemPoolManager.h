#pragma once

#include "battle/pools/UnitPoolGroup.h"
#include "foundation/pools/MemPoolManager.h"
#include "presentation/animation/CharacterModelInfo.h"

/// The pools of all units, one group for each table index, kept from battle to battle.
/// A battle takes its units through `UnitManager`. Whatever creates one answers none when it cannot be had.
class UnitMemPoolManager : public MemPoolManager<UnitMemPoolManager> {
public:
    struct stMonsterPreLoadingInfo {
        /// The stage's enemy slot, from 1; 0 for a boss or its troops.
        int m_nSpawnIndex = 0;
        int m_nUnitIndex = 0;
        int m_nCount = 0;
    };
    /// By enemy index.
    using PreLoadingList = engine::OrderedMap<int, stMonsterPreLoadingInfo>;

    Player* CreatePlayer(const PlayerGameInfo& gameInfo, const engine::Vec3& position, const engine::Vec3& direction,
                         UNIT_TYPE type);
    Monster* CreateMonster(int nIndex, int nLevel, const engine::Vec3& position, const engine::Vec3& direction,
                           Unit* master, bool bBoss, bool bUseBossSpawnEffect);
    Guardian* CreateGuardian(int nIndex, int nLevel, const engine::Vec3& position, const engine::Vec3& direction,
                             Unit* master);
    CloneOneSelf* CreateClone(int nIndex, const engine::Vec3& position, const engine::Vec3& direction, Unit* master);
    PKPlayer* CreatePKPlayer(const BasePlayerInfo& playerInfo, const engine::Vec3& position,
                             const engine::Vec3& direction);

    /// Parks a unit that is in use.
    void SubUnitResource(Unit* unit);
    void DeleteUseUnitResource(const Unit* unit);

    /// These belong inside a preload phase. Each also parks all units of its group.
    void CreatePlayerUnitPreResource(const PlayerGameInfo& gameInfo, UNIT_TYPE type = UT_PLAYER);
    void CreateMonsterUnitPreResource(int nIndex, int nMaxCount, bool bOverCreate = true, bool bNonDestroy = false);
    void CreateGuardianUnitPreResource(int nIndex);
    void CreateCloneUnitPreResource(int nIndex, int nMaxCount);

    /// How many of each enemy the selected stage needs at a time.
    static PreLoadingList GetStageMonsterPreLoadingList();
    /// The bosses and troops of the selected stage and of all that follow it.
    static PreLoadingList GetBossDungeonStageMonsterPreLoadingList();
    /// The effects that the animations of all pooled units name, or of one; a name may repeat.
    std::vector<std::string> GetUnitPreResourceModelInfo() const;
    static std::vector<std::string> GetUnitPreResourceModelInfo(const Unit* unit);

private:
    PoolGroup& CreatePoolGroup(std::string_view strResourceName, int nMaxCount, bool bOverCreate,
                               bool bNonDestroy) override;
    /// Made if need be; none when the index already names a group of another kind.
    template <class Group>
    Group* GroupOf(UNIT_TYPE type, int nIndex);
    UnitPoolGroup* GroupHolding(const Unit* unit) const;
    template <class Group>
    void SetPreResourceInfo(UNIT_TYPE type, int nIndex, int nMaxCount, bool bOverCreate, bool bNonDestroy);

    CharacterModelInfoManager m_ModelInfoManager;
};
