#pragma once

#include "flow/modes/SurvivalMode.h"
#include "screens/battle/overlays/TutorialInfo.h"

class UITrainingMode;

/// A new player's first battle. It stops at set points of the fight to have each control explained, and ends with the
/// first save.
class TrainingMode : public SurvivalMode {
public:
    using SurvivalMode::SurvivalMode;

    GAME_MODE_TYPE GetGameModeType() const override { return GMT_TRAINING; }
    void Link_UIEvent(CameraManager* cameraMgr) override;
    void Create() override;
    void OnUpdate() override;
    void ShowStageStartName(CorvaneEventListener callback) override { callback(); }
    void StartGamePlay() override;
    void StageChangeScreenStartDone() override;
    void StartBossBattle() override;

private:
    void SetStageClearGamePoint() override {}
    void OnMonsterDead(Unit*, const HitInfo&) override {
        if (++m_nGamePoint >= m_nTrainingSpawnUnitCount) m_bShowBossBtn = true;
    }
    void OnBossDead(Unit* unit, const HitInfo& hitInfo) override;
    void OnBossRewardCheckDone() override { Explain(TP_Done); }
    void BlockScreen() override;
    bool IsExplaining() const override;

    bool IsStepDue();
    bool AreMonstersClosingIn();
    void Explain(TutorialPhase ePhase);
    void OnClickAction(TutorialPhase type);
    void OnSkip();

    engine::Handle<UITrainingMode> m_UITrainingMode;
    TutorialPhase m_eTrainingPhase = TP_None;
    /// The kills after which the boss is called.
    int m_nTrainingSpawnUnitCount = 0;
    /// Seconds since the last of them.
    float m_fTrainingWaitTime = 0;
    /// Those kills are made, and the field is clear.
    bool m_bShowBossBtn = false;
};
