#pragma once

#include "battle/pools/UnitPool.h"
#include "data/records/rtDataUnit.h"
#include "foundation/pools/PoolGroup.h"

class BasePlayerInfo;
class CharacterModelInfoManager;
class CloneOneSelf;
class Guardian;
class Monster;
class PKPlayer;
class Player;
class PlayerGameInfo;

/// Where a unit is put, and which way it faces.
struct UnitPlacement {
    engine::Vec3 position{}, direction = engine::kForward;
};

/// The pooled units of one table row. A group made without a row pools plain objects.
class UnitPoolGroup : public PoolGroup {
public:
    UnitPoolGroup() = default;
    UnitPoolGroup(UNIT_TYPE type, int nIndex, CharacterModelInfoManager& modelInfos);

    /// The row of that index in the table that goes with the type; none when there is none.
    static const rtDataUnit* GetUnitData(int nIndex, UNIT_TYPE type);
    const rtDataUnit* GetUnitData() const { return m_UnitData; }

    std::unique_ptr<ResourcePool> CreateResourcePool(std::string_view strResourceName) override;
    /// Takes everything back, then makes or destroys units until the group holds its maximum.
    void CreateUnitPreResource();
    /// Destroys a unit that is in use.
    void DeleteUseUnitResource(const Unit* unit);
    /// Any one unit of the group, to look at; none when it has none.
    Unit* GetFirstUnit() const;

protected:
    /// An active unit for the caller to fill; none without a row or a template, or when the group is full.
    template <class Kind>
    Kind* AddUnitResource() {
        engine::Node* object = m_UnitData ? AddResource(m_UnitData->m_strTemplate) : nullptr;
        return object ? object->Get<Kind>() : nullptr;
    }
    /// Gives a preloaded unit a record.
    virtual void Prefill(Unit&) {}
    /// The unit's own record, or a new one with the group's model info.
    template <class Record>
    std::shared_ptr<Record> RecordOf(const Unit& unit) const;
    /// Puts the unit there, and its model on that layer.
    static void Place(Unit& unit, const UnitPlacement& placement, std::string_view layerName);

    const rtDataUnit* m_UnitData = nullptr;

private:
    UNIT_TYPE m_eUnitType = UT_NONE;
    CharacterModelInfoManager* m_getModelInfoManager = nullptr;
};

class UnitPlayerPoolGroup : public UnitPoolGroup {
public:
    using UnitPoolGroup::UnitPoolGroup;
    Player* AddPlayerUnitResource(const PlayerGameInfo& gameInfo, const UnitPlacement& placement);
};

class UnitPKPlayerPoolGroup : public UnitPoolGroup {
public:
    using UnitPoolGroup::UnitPoolGroup;
    PKPlayer* AddPKPlayerUnitResource(const BasePlayerInfo& playerInfo, const UnitPlacement& placement);
};

class UnitMonsterPoolGroup : public UnitPoolGroup {
public:
    using UnitPoolGroup::UnitPoolGroup;
    Monster* AddMonsterUnitResource(int nLevel, const UnitPlacement& placement, Unit* master, bool bBoss,
                                    bool bUseBossSpawnEffect);

private:
    void SetMonsterUnitInfo(Monster& monster, int nLevel, const UnitPlacement& placement, Unit* master, bool bBoss,
                            bool bUseBossSpawnEffect) const;
    void Prefill(Unit& unit) override;
};

class UnitGuardianPoolGroup : public UnitPoolGroup {
public:
    using UnitPoolGroup::UnitPoolGroup;
    Guardian* AddGuardianUnitResource(int nLevel, const UnitPlacement& placement, Unit* master);

private:
    void SetGuardianUnitInfo(Unit& guardian, int nLevel, const UnitPlacement& placement, Unit* master) const;
    void Prefill(Unit& unit) override { SetGuardianUnitInfo(unit, 1, {}, nullptr); }
};

class UnitClonePoolGroup : public UnitPoolGroup {
public:
    using UnitPoolGroup::UnitPoolGroup;
    CloneOneSelf* AddCloneUnitResource(const UnitPlacement& placement, Unit* master);

private:
    void SetCloneUnitInfo(Unit& clone, const UnitPlacement& placement, Unit* master) const;
    void Prefill(Unit& unit) override { SetCloneUnitInfo(unit, {}, nullptr); }
};
