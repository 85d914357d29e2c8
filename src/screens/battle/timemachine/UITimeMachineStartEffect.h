#pragma once

#include "foundation/CorvaneEventListener.h"
#include "foundation/math/Fader.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Widget;
}  // namespace engine

/// The journey through time: a vortex, then a flash behind which the day changes. It closes by itself.
class UITimeMachineStartEffect : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_TIME_MACHINE_STARTEFFECT; }
    /// The flash is drawn over the vortex.
    int SetPosAndDepth(const engine::Vec3& position, int depth) override;
    /// Cutting the journey short would leave the music off and the old day on show.
    void UpdateAndroidKey(AndroidKeyReult) override {}

    /// The listener is raised while the flash covers the screen.
    void SetInfo(CorvaneEventListener doneTimechangeEvent);

private:
    engine::Routine Travel(CorvaneEventListener doneTimechangeEvent);
    engine::Routine FadeCover(float fFrom, float fTo, float fTime, VelmorMath::EaseType eEaseType);

    engine::Handle<engine::Widget> m_spriteBG;
    Fader m_fader;
};
