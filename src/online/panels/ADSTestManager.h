#pragma once

#include "ui/hud/UIMenuButtons.h"

/// A developer's panel for the video button and its wait. It grants no reward.
class ADSTestManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OpenADSReward();

private:
    void OnFrame() override { UpdateADSReward(); }
    void UpdateADSReward();
    void AdsFinish(const rtDataShop* rewardItem, int nCount);

    engine::Handle<UIMenuADS> m_UIADS;
    /// Kept for a panel that counts its own wait; the wait that counts is the player's.
    engine::DateTime m_NextADSRewardTime{2016, 1, 1, 0, 0, 0, engine::DateKind::Local};
};
