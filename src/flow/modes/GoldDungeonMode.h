#pragma once

#include "flow/modes/SurvivalMode.h"

/// A break from the run that lasts a fixed time, or until the hero falls, and then leads back to where it began.
class GoldDungeonMode : public SurvivalMode {
public:
    using SurvivalMode::SurvivalMode;

private:
    bool IsTimedStage() const override { return true; }
    float GetStagePlayTime() const override;
    void AddMonsterKillCount(Unit*) override {}
    void CheckStageClear() override;
    std::string GetWarpMessage() const override;
    LevelInfo SetNextStage() override;
};
