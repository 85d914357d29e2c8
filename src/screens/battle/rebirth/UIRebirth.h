#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Label;
}  // namespace engine

class rtDataShop;

/// Asks before a rebirth, and offers gold for the new run in return for a video.
class UIRebirth : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_REBIRTH; }
    void SetLocalize() override;
    void OnLanguageChange() override;

    /// The listener is told whether a video was watched.
    void SetEvent(CorvaneEventListenerBoolParam rebirthEvent) { OnRebirthEvent = std::move(rebirthEvent); }
    void SetInfo(double dGoldReward);
    void OnClickUse();
    void OnClickADS();

private:
    void OnCreated() override;
    void SetDescription();
    void ADSFinish(const rtDataShop* rewardItem, int nCount);
    void CancleADS() { m_bShowADS = false; }

    engine::Handle<engine::Node> m_objADSRebirth, m_tranBtnRebirth;
    engine::Handle<engine::Label> m_labelDesciprion;
    engine::Vec3 m_vInitBtnRebirthPos;
    double m_dRebirthGoldReward = 0;
    bool m_bUseRevival = false, m_bShowADS = false, m_bShowableADS = false;
    CorvaneEventListenerBoolParam OnRebirthEvent;
};
