/*
 * Declares the base of the notices, which swaps the popup's key handling and sounds for nothing
 * and its closing animation for a fade.
 */
#pragma once

#include "foundation/math/Fader.h"
#include "ui/messages/AlramData.h"
#include "ui/popups/UIPopUp.h"

/// A silent notice that blocks nothing, ignores the back key and fades out by itself.
class UIAlram : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    void Init(CorvaneEventListenerPopUpUIParam eventClose) override;
    void OpenWindow() override;
    void UpdateAndroidKey(AndroidKeyReult) override {}
    void OpenAnimation() override;
    void CloseAnimation() override { m_faderAni.Start(1, 0, kFadeSeconds); }
    void OpenSound() override {}
    void CloseSound() override {}

    // Keeps a copy, so the caller's record may go away afterwards.
    virtual void SetAlramData(const stAlramData& setData) { m_AlramData = setData; }
    const stAlramData& GetAlramData() const { return m_AlramData; }

protected:
    void OnFrame() override;

    stAlramData m_AlramData;
    // Shared with derived classes: UIAlramLineMessage fades its whole list with it, over its own
    // length of time.
    Fader m_faderAni;

private:
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::Animator> m_AlramAnimator;
    engine::Handle<engine::Panel> m_panel;
    float m_fCloseElapsedTime = 0;
};
