#pragma once

#include <memory>

#include "engine/scene/World.h"

class PlayerUnitInfo;

/// What the screens tell the game system, which reads it when the application pauses and resumes.
struct GameSystemState {
    static GameSystemState& Get() { return engine::TheWorld().Get<GameSystemState>(); }

    void SetPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo) { m_getPlayerUnitInfo = std::move(unitInfo); }

    std::shared_ptr<PlayerUnitInfo> m_getPlayerUnitInfo;
    bool m_bUseLocalNotification = true;
};
