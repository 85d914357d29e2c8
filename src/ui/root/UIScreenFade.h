#pragma once

#include "engine/widgets/Label.h"
#include "foundation/CorvaneEventListener.h"
#include "foundation/math/Fader.h"

QUORVI_ENUM(ScreenFadePhase, SFP_Start, SFP_End);

/// The cover that hides a change of stage, the banner that names the next one, and the blocker that holds off touches.
class UIScreenFade : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListener startDone, CorvaneEventListener endDone, CorvaneEventListener stageNotifyEndDone);
    void ScreenBlock(bool bBlock);
    void StartFade(float fFadeTime);
    void EndFade(float fFadeTime);

    /// The colour is that of the next cover. The callback runs when the banner is fully shown, or at once when none is.
    void ShowNextStageName(std::string_view strName, std::string_view strSubName, const engine::Color& color,
                           CorvaneEventListener callback);
    void ShowBossRumbleStageName(std::string_view strName, CorvaneEventListener callback);
    void HideNextStageName();

private:
    void OnFrame() override;
    void ShowLayout(bool bBossRumble);

    ScreenFadePhase m_eScreenPhase = SFP_End, m_eNotifyPhase = SFP_End;
    Fader m_faderScreen, m_faderMessage;
    engine::Handle<engine::Node> m_objBlockScreen, m_objBaseStage, m_objBossRumble;
    engine::Handle<engine::Widget> m_spriteScreen, m_widgetMessage;
    engine::Handle<engine::Label> m_labelMainName, m_labelSubName, m_labelBossRumble;
    CorvaneEventListener OnStartDoneEvent, OnEndDoneEvent, OnStageNotifyStartDoneEvent, OnStageNotifyEndDoneEvent;
};
