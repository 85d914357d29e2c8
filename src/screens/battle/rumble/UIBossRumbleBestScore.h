#pragma once

#include "foundation/math/Fader.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class ClipPlayer;
class Label;
class Widget;
}  // namespace engine

/// Stamps a new best score of the boss rumble.
class UIBossRumbleBestScore : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLEBESTSCORE; }
    void OpenAnimationComplete() override { StartRoutine(Stamp()); }

    void SetInfo(int nBestScore);
    /// Closes it, once the stamp has landed.
    void OnClick();

private:
    engine::Routine Stamp();

    engine::Handle<engine::Node> m_objTitleName, m_transEmblem;
    engine::Handle<engine::Widget> m_widgetTitleBG;
    engine::Handle<engine::Label> m_labelBestScore;
    engine::Handle<engine::ClipPlayer> m_BestScoreAnimation;
    Fader m_fader;
    bool m_bReady = false;
};
