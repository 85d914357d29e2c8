#pragma once

#include "foundation/CorvaneEventListener.h"
#include "player/PlayerListeners.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Label;
}  // namespace engine

class rtDataShop;

/// Offers the fallen hero a revival for gems or for a video. Left alone, it declines. It gives one answer per `Init`.
class UIRevival : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_REVIVAL; }
    void SetLocalize() override;
    /// The back key declines, since the mode waits for an answer.
    void UpdateAndroidKey(AndroidKeyReult keyState) override;

    /// `revivalUseEvent` is told whether the revival is paid for already.
    void Init(CorvaneEventListener stageRestartEvent, CorvaneEventListenerBoolParam revivalUseEvent,
              CorvaneEventListenerCheckGoods checkGoodsEvent);
    void SetInfo();

    void OnClickUse();
    void OnClickADS();
    void OnClickCancle();
    void ADSFinish(const rtDataShop* rewardItem, int nCount);
    void CancleADS();

private:
    using UIPopUp::Init;
    void OnCreated() override;
    void OnFrame() override;
    bool AwaitsAnswer() const { return !m_bAnswered && !m_bShowADS; }

    engine::Handle<engine::Node> m_objADSRevival, m_tranBtnRevival;
    engine::Handle<engine::Label> m_labelRevivalCount;
    engine::Vec3 m_vInitBtnRevivalPos;
    float m_fAutoClose = 0;
    bool m_bAnswered = false, m_bShowADS = false;
    CorvaneEventListener OnStageRestartEvent;
    CorvaneEventListenerBoolParam OnRevivalUseEvent;
    CorvaneEventListenerCheckGoods OnCheckGoodsEvent;
};
