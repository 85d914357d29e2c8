#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

class PlayerGameInfo;

/// Tells what the hero earned while the player was away. Closing it, in whatever way, has that paid once.
class UIRestBonusReward : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_REST_BONUS_REWARD; }
    void CloseWindow() override;
    void SetInfo(PlayerGameInfo*, int nMonsterCount, double dReward, CorvaneEventListenerIntDoubleParam rewardEvent);

private:
    engine::Handle<engine::Label> m_labelDescription, m_labelRewardInfo;
    int m_nMonsterCount = 0;
    double m_dReward = 0;
    CorvaneEventListenerIntDoubleParam OnRestBonusRewardEvent;
};
