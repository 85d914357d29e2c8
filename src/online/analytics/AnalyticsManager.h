#pragma once

#include "data/records/CommDefine.h"
#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerEnums.h"
#include "player/PlayerTypes.h"

/// Reports gem spending and best days to the `AnalyticsService`, and measures the time played.
class AnalyticsManager : public SceneSingleton<AnalyticsManager> {
public:
    /// The index is reported only for `GUT_Shop`.
    void GemUseLog(GEM_USE_TYPE useType, int nCount, int nShopIndex);
    /// A quick buy of a battle item.
    void GemUseLog(GAMEITEM_TYPE eType, int nCount);
    void BestSurvivalDayLog(const GameData& gameData);

    void StartPlayTime();
    /// Moves the running interval so far into `m_PlayTime`.
    void UpdatePlayTime();
    void EndPlayTime() { m_bStartCheckPlayTime = false; }

    /// Measured, and not yet handed to `PlayerGameInfo::UpdatePlayTime`.
    engine::Duration m_PlayTime;

private:
    engine::DateTime m_CheckPlayTime;
    bool m_bStartCheckPlayTime = false;
};
