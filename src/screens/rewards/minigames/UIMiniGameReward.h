#pragma once

#include "foundation/math/Fader.h"
#include "ui/rewards/UIBaseReward.h"

/// The prize of a mini-game. The music makes way for its fanfare.
class UIMiniGameReward : public UIBaseReward {
public:
    UI_ID GetPopUIID() const override { return UI_MINIGAME_REWARD; }
    void Open() override;

private:
    void OpenAnimationComplete() override;
    void CloseAnimationComplete() override;
    engine::Routine FadeMusic(float fFrom, float fTo, float fTime);
    engine::Routine RestoreMusic();

    Fader m_faderVolume;
};
