#pragma once

#include "screens/battle/BattleScreenListeners.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

class PlayerGameInfo;
class rtDataGuardian;

/// One guardian that can be called into the battle.
class UIGuardianSpawnListItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetLocalize() override;

    void SetInfo(const rtDataGuardian* guardianData, CorvaneEventListeneGuardianDataParam spawnEvent,
                 CorvaneEventListenerIntParam despawnEvent);
    void OnSpawn();
    void OnDespawnGuardian(int /*nGuardianIndex*/) { m_bSpawn = false; }
    double GetCost() const { return m_dCost; }
    /// Calling a guardian is free and it cannot be sent away, so these have no effect.
    void OnDespawn() {}
    void OnImmediatelySpawn() {}
    void SetEnable(bool) {}

private:
    void OnFrame() override;

    const rtDataGuardian* m_dataGuardian = nullptr;
    engine::Handle<engine::Label> m_labelName;
    engine::Handle<engine::Sprite> m_spriteIcon, m_spriteIconB, m_spriteButton;
    engine::Handle<engine::ProgressBar> m_progressCoolTime;
    engine::Handle<engine::Node> m_objSpawn, m_objDespawn;
    double m_dCost = 0, m_dSpawnCoolTime = 0, m_dRemainTime = 0;
    bool m_bSpawn = false;
    CorvaneEventListeneGuardianDataParam OnSpawnGuardianEvent;
    CorvaneEventListenerIntParam OnDespawnGuardianEvent;
};

/// A row for each guardian of the table.
class UIGuardianSpawnList : public UIListBase {
public:
    void SetInfo(PlayerGameInfo* gameInfo, const CorvaneEventListeneGuardianDataParam& spawnEvent,
                 const CorvaneEventListenerIntParam& despawnEvent);
    void OnDespawnGuardian(int nGuardianIndex);
    /// The rows have no price to follow.
    void UpdateCost(PlayerGameInfo*) {}
};
