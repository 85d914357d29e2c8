/*
 * Runs a survival stage on the clock alone: kills add nothing, and the stage is cleared when the
 * inherited timer reaches 0.
 */
#include "flow/modes/GoldDungeonMode.h"

#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "flow/scenes/FixedStages.h"
#include "player/state/PlayerGameInfo.h"

float GoldDungeonMode::GetStagePlayTime() const { return CorvaneDataManager::TuningFloat("GoldDungeonPlayTime"); }

void GoldDungeonMode::CheckStageClear() {
    if (!CanClearStage() || m_fBonusStageTime > 0) return;
    StageClear();
    m_Player->OnWin();
}

std::string GoldDungeonMode::GetWarpMessage() const {
    return m_GameModePhase <= GMP_StageReward ? CorvaneDataManager::ToLocalize("$strKey_UI_GoldDungeon")
                                              : SurvivalMode::GetWarpMessage();
}

// A visit begun at the campsite returns there. Otherwise the same day is set again without being
// raised, so day 7 resumes as day 7.
AdventureMode::LevelInfo GoldDungeonMode::SetNextStage() {
    if (GameInfo().m_bStartCampsiteGoldDungeon) return SelectStage(kCampsiteStage);
    GameInfo().SetSurvivalStageMode(GameInfo().GetSurvivalModeLiveDay(), false);
    return Level();
}
