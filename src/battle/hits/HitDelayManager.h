#pragma once

#include <vector>

#include "battle/hits/HitInfo.h"

/// The hits that an actor has yet to take.
class HitDelayManager {
public:
    void Init(Unit* ownerUnit) { m_ownerUnit = ownerUnit; }
    void AddHit(const HitInfo& addHit) { m_listHitDelay.push_back(addHit); }
    void Clear() { m_listHitDelay.clear(); }
    /// Hands the owner those that are due, the newest first.
    void OnUpdate();

private:
    Unit* m_ownerUnit = nullptr;
    std::vector<HitInfo> m_listHitDelay;
};
