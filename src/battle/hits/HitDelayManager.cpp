/*
 * Counts down the waiting hits at each update and passes those whose time has run out to the
 * owner's `OnHit`.
 */
#include "battle/hits/HitDelayManager.h"

#include "engine/scene/World.h"

void HitDelayManager::OnUpdate() {
    // A hit may empty the list under us.
    for (size_t i = m_listHitDelay.size(); i-- > 0 && i < m_listHitDelay.size();) {
        m_listHitDelay[i].fDelayTime -= engine::DeltaTime();
        if (m_listHitDelay[i].fDelayTime > 0) continue;
        // Taken out before `OnHit` runs, so no hit is handed over twice.
        const HitInfo due = std::move(m_listHitDelay[i]);
        m_listHitDelay.erase(m_listHitDelay.begin() + static_cast<ptrdiff_t>(i));
        m_ownerUnit->OnHit(due);
    }
}
