#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/root/UIMode.h"

namespace engine {
class Label;
}  // namespace engine

/// The overlay of the boss rumble. It shows, and keeps for the mode, the play time and the counts of bosses.
class UIBossDungeonMode : public UIMode {
public:
    void Describe(engine::Fields& fields) override;

    /// The listener is raised each time the player confirms giving the run up.
    void SetEvent(CorvaneEventListener bossDungeonExitEvent) {
        OnBossDungeonExitEvent = std::move(bossDungeonExitEvent);
    }
    void SetNextBossRemainTime(float fNextBossRemainTime);
    void AddBossSpawnCount() { ++m_nStageCount; }
    int GetBossSpawnCount() const { return m_nStageCount; }
    void AddBossKillCount() { ++m_nBosskillCount; }
    int GetBosskillCount() const { return m_nBosskillCount; }
    /// Play time is score, so it also stands still under any popup.
    void SetActiveTimeCount(bool bActive) { m_bTimeCount = bActive; }
    float GetTimeCount() const { return m_fTimeCount; }

    void OnOpenPause();
    void OnPauseClose() { m_bPaused = false; }
    void OnPauseExit();

private:
    void OnCreated() override;
    /// The screen below answers the back key.
    void OnFrame() override;
    void SetLocalize() override {}
    void OnLanguageChangeMode() override {}
    void UpdatePulse();

    engine::Handle<engine::Label> m_labelNextBossTime, m_labelStageCount, m_labelKillCount, m_labelTimeCount;
    engine::Handle<engine::Node> m_tranNextBossTime;
    float m_fTimeCount = 0, m_fNextBossRemainTime = 0, m_fScaleAniTime = 0;
    int m_nBosskillCount = 0, m_nStageCount = 1;
    bool m_bTimeCount = false, m_bPaused = false, m_bNextBossRemainTimeScaleAni = false;
    CorvaneEventListener OnBossDungeonExitEvent;
};
