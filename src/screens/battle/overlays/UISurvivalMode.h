#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/root/UIMode.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

class UIDay;

/// The strip of the days around the present one.
class UISurvivalDay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(int nCurDay);

private:
    std::vector<engine::Handle<UIDay>> m_Days;
};

/// The overlay of a survival run: the days, the way to the day's end, and the switch that calls bosses without a tap.
class UISurvivalMode : public UIMode {
public:
    void Describe(engine::Fields& fields) override;

    void SetSurvivalLiveDay(int nDay);
    /// Only shows the state.
    void SetBossAutoSpawn(bool bAuto);
    void OnBossAutoSpawn();
    void UpdateStageGamePoint(int nCount, int nMaxCount);
    void UpdateStageBonusTime(float fRemainTime, float fMaxTime);
    void ShowTargetCountInfo(bool bShow);
    /// The back key does nothing while that overlay is shown.
    void SetUITutorialLead(UIMode* tutorialLead) { m_getUITutorialLead = tutorialLead; }
    bool ForbidsQuit() const override;

    engine::Handle<UISurvivalDay> m_UISurvivalDay;
    engine::Handle<engine::ProgressBar> m_progressTargetCount;

private:
    void SetLocalize() override;
    void OnLanguageChangeMode() override {}
    bool UpdateAndroidBackkeyMode() override { return ForbidsQuit(); }

    engine::Handle<engine::Label> m_labelTargetCount;
    engine::Handle<engine::Node> m_objCheckBossAutoSpawn;
    engine::Handle<UIMode> m_getUITutorialLead;
};
