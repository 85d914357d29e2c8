#pragma once

#include "flow/leads/TutorialLead.h"
#include "flow/modes/AdventureMode.h"

class UISurvivalMode;
class UITutorialLead;

/// The main run. Each stage is a day, won by points or, on a bonus stage, by outlasting a timer, and the days go on
/// until the hero is reborn.
class SurvivalMode : public AdventureMode {
public:
    using AdventureMode::AdventureMode;

    void Link_UIEvent(CameraManager* cameraMgr) override;
    void OnUpdate() override;
    void ShowWarpEffect() override;
    void SetNextStageInfo() override;
    float GetChangeScreenFadeTime() const override;
    void StageChangeScreenStartDone() override;
    void OnRebirthStart(bool bADS) override;

protected:
    void CreateData() override;
    void SetStageClearGamePoint() override;
    int GetMonsterLevel() const override;
    void UpdateAutoSave() override;
    void CheckStageClear() override;
    void BossClearReward() override;
    LevelInfo SetNextStage() override;
    std::string GetWarpMessage() const override;
    engine::Color GetWarpColor() const override;
    bool IsExplaining() const override;

    /// Whether the stage ends by a timer rather than by points, and that timer's length.
    virtual bool IsTimedStage() const;
    virtual float GetStagePlayTime() const;
    /// Whether a hero who falls here goes on all the same.
    virtual bool DoesDeathEndStage() const { return m_bPlayerDead && IsTimedStage(); }
    virtual void OnBossRewardCheckDone();
    /// The end of the boss's reward box.
    void SaveBossRewardItemInfo(const ItemRecordList& listReward);
    static ItemRecordList DrawBossClearReward();

    engine::Handle<UISurvivalMode> m_UISurvivalMode;
    /// Seconds left on the timer.
    float m_fBonusStageTime = 0;

private:
    /// 0 when the tables give none.
    static int GetClearPoint();
    void ShowDays();
    void InitBonusStageInfo();
    void UpdateBonusStageRemainTime();
    void StageChangeForRebirth();

    void CheckTutorialPhase();
    void StartLead(TutorialLeadType leadType, TutorialLeadPhase leadPhase);
    void TutorialEnd();

    engine::Handle<UITutorialLead> m_UITutorialLead;
    float m_fBonusStageMaxTime = 0;
    bool m_bRebirthStart = false;
    /// The thresholds of points at which the record was saved.
    int m_nAutoSaveCount = 0;
};
