/*
 * Hides a change of time behind an effect and a full cover. Travel stops the music, plays the
 * vortex, fades the cover in, raises the listener, then fades out and closes the popup.
 */
#include "screens/battle/timemachine/UITimeMachineStartEffect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ManagedParticleRes.h"
#include "presentation/sound/AudioManager.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UITimeMachineStartEffect);

void UITimeMachineStartEffect::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_spriteBG", m_spriteBG);
}

// Returns the highest depth it used, so the caller can stack on top of it. A depth of 10 gives the
// effect camera 10 and the popup camera 11, and returns 11.
int UITimeMachineStartEffect::SetPosAndDepth(const engine::Vec3& position, int depth) {
    GetNode().SetLocalPosition(position);
    if (m_PopupEffectCamera) m_PopupEffectCamera->m_depth = static_cast<float>(depth);
    m_PopupCamera->m_depth = static_cast<float>(depth + 1);
    return depth + 1;
}

void UITimeMachineStartEffect::SetInfo(CorvaneEventListener doneTimechangeEvent) {
    // The listener is moved into the routine, which has to own it through the 6.5 seconds before
    // it is raised.
    StartRoutine(Travel(std::move(doneTimechangeEvent)));
}

engine::Routine UITimeMachineStartEffect::Travel(CorvaneEventListener doneTimechangeEvent) {
    // The name must be read before the music is stopped, or there would be nothing to resume
    // later.
    const std::string strMusic = AudioManager::Instance()->GetCurBGMName();
    AudioManager::Instance()->StopBGM(true, false);
    const EffectUse vortex(EffectManager::AddEffectInPool("FX_UI_times", &GetNode()));
    PlayUISound("FX_time_open");
    m_spriteBG->SetAlpha(0);
    co_await engine::Seconds(5);
    co_await FadeCover(0, 1, 1.5f, VelmorMath::easeInQuart);

    EffectManager::DelEffectInPool(vortex.GetObject());
    // Raised while the cover is fully opaque, so the change can't be seen. The second that follows
    // keeps it covered a little longer.
    doneTimechangeEvent();
    co_await engine::Seconds(1);

    if (!strMusic.empty()) AudioManager::Instance()->PlayBGM(strMusic, 2);
    co_await FadeCover(1, 0, 1, VelmorMath::linear);
    Close();
}

engine::Routine UITimeMachineStartEffect::FadeCover(float fFrom, float fTo, float fTime,
                                                    VelmorMath::EaseType eEaseType) {
    m_fader.Start(fFrom, fTo, fTime, eEaseType);
    while (m_fader.IsDoing()) {
        co_await engine::NextFrame();
        m_fader.Update(engine::DeltaTime());
        m_spriteBG->SetAlpha(m_fader.GetCurValue());
    }
}
