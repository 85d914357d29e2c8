#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

class UIMessageBox;

/// Holds the boss rumble until the player goes on or gives up.
class UIBossRumblePause : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLEPAUSE; }
    void SetLocalize() override;
    /// However it is closed, the run goes on.
    void Close() override;

    void SetEvent(CorvaneEventListener continueEvent, CorvaneEventListener exitEvent);
    void OnContinue() { Close(); }
    void OnExit();
    void OnBossRumbleExit(UIMessageBox* box);

private:
    CorvaneEventListener OnContinueEvent, OnExitEvent;
};
