#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Label;
}  // namespace engine

/// Asks before a jump in time. A jump back may be paid with a video.
class UITimeMachineInfoBox : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_TIME_MACHINEINFOBOX; }
    void SetLocalize() override;

    void SetEvent(CorvaneEventListener okEvent, CorvaneEventListener videoEvent);
    void SetInfo(int nCurDay, int nNextDay, double dCost);
    void OnGoBackToTheFuture();
    void OnADSGoBackToTheFuture();

private:
    void OnCreated() override;

    engine::Handle<engine::Node> m_tranOK, m_objADS;
    engine::Handle<engine::Label> m_labelCurDay, m_labelNextDay, m_labelCost;
    engine::Vec3 m_vInitBtnRevivalPos;
    CorvaneEventListener OnGoBackToTheFutureEvent, OnADSGoBackToTheFutureEvent;
};
