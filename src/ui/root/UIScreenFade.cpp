/*
 * Runs two independent fades, one for the screen cover and one for the stage banner, and reports
 * the end of each through a listener. The start and hide methods only set a fader and a phase;
 * OnFrame then moves the alpha and, when a fade ends, uses the phase to choose which listener to
 * call. Three listeners are stored by Init, while the one for a banner fully shown comes anew with
 * each ShowNextStageName.
 */
#include "ui/root/UIScreenFade.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIScreenFade);

namespace {

constexpr float kBannerFadeTime = 0.5f;

/// True in the frame in which the fade ends.
bool AdvanceFade(Fader& fader, engine::Widget* widget) {
    // A fader at rest must answer false here, or the listener would run again in every frame after
    // the fade's end.
    if (!fader.IsDoing()) return false;
    fader.Update(engine::DeltaTime());
    RUITools::SetAlpha(widget, fader.GetCurValue());
    return !fader.IsDoing();
}

}  // namespace

void UIScreenFade::Describe(engine::Fields& fields) {
    fields.Add("m_objBlockScreen", m_objBlockScreen);
    fields.Add("m_spriteScreen", m_spriteScreen);
    fields.Add("m_widgetMessage", m_widgetMessage);
    fields.Add("m_objBaseStage", m_objBaseStage);
    fields.Add("m_objBossRumble", m_objBossRumble);
    fields.Add("m_labelMainName", m_labelMainName);
    fields.Add("m_labelSubName", m_labelSubName);
    fields.Add("m_labelBossRumble", m_labelBossRumble);
}

void UIScreenFade::Init(CorvaneEventListener startDone, CorvaneEventListener endDone,
                        CorvaneEventListener stageNotifyEndDone) {
    OnStartDoneEvent = std::move(startDone);
    OnEndDoneEvent = std::move(endDone);
    OnStageNotifyEndDoneEvent = std::move(stageNotifyEndDone);
}

void UIScreenFade::ScreenBlock(bool bBlock) { RUITools::SetActive(m_objBlockScreen, bBlock); }

void UIScreenFade::StartFade(float fFadeTime) {
    RUITools::SetActive(m_spriteScreen, true);
    RUITools::SetAlpha(m_spriteScreen, 0);
    m_faderScreen.Start(0, 1, fFadeTime);
    m_eScreenPhase = SFP_Start;
}

// The sprite stays active at alpha 0 afterwards; only the listener learns that the cover is gone.
void UIScreenFade::EndFade(float fFadeTime) {
    m_faderScreen.Start(1, 0, fFadeTime);
    m_eScreenPhase = SFP_End;
}

void UIScreenFade::ShowNextStageName(std::string_view strName, std::string_view strSubName, const engine::Color& color,
                                     CorvaneEventListener callback) {
    // The phase stays SFP_Start until HideNextStageName, so a second banner is refused while one
    // is fading in or standing. The callback still runs, which keeps the caller's sequence going.
    if (m_eNotifyPhase == SFP_Start || strName.empty()) return callback();
    RUITools::SetColor(m_spriteScreen, color);
    OnStageNotifyStartDoneEvent = std::move(callback);
    RUITools::SetActive(m_widgetMessage, true);
    ShowLayout(false);
    RUITools::SetLabelText(m_labelMainName, strName);
    RUITools::SetLabelText(m_labelSubName, strSubName);
    m_faderMessage.Start(0, 1, kBannerFadeTime);
    RUITools::SetAlpha(m_widgetMessage, 0);
    m_eNotifyPhase = SFP_Start;
}

void UIScreenFade::ShowBossRumbleStageName(std::string_view strName, CorvaneEventListener callback) {
    ShowNextStageName(strName, {}, engine::kBlack, std::move(callback));
    // Must follow ShowNextStageName, which switches to the base layout.
    ShowLayout(true);
    RUITools::SetLabelText(m_labelBossRumble, strName);
}

void UIScreenFade::HideNextStageName() {
    m_faderMessage.Start(1, 0, kBannerFadeTime);
    m_eNotifyPhase = SFP_End;
}

void UIScreenFade::ShowLayout(bool bBossRumble) {
    RUITools::SetActive(m_objBaseStage, !bBossRumble);
    RUITools::SetActive(m_objBossRumble, bBossRumble);
}

void UIScreenFade::OnFrame() {
    // The cover goes first, so a banner fade begun by its listener already advances in the same
    // frame.
    if (AdvanceFade(m_faderScreen, m_spriteScreen)) (m_eScreenPhase == SFP_End ? OnEndDoneEvent : OnStartDoneEvent)();
    if (AdvanceFade(m_faderMessage, m_widgetMessage))
        (m_eNotifyPhase == SFP_End ? OnStageNotifyEndDoneEvent : OnStageNotifyStartDoneEvent)();
}
