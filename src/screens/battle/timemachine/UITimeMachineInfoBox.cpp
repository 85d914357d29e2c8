/*
 * Shows the present day, the target day and the cost, and passes the player's choice to one of two
 * listeners. OnCreated records where the jump button rests, and SetInfo uses that each time it
 * arranges the button and the video offer. The box itself neither pays nor jumps.
 */
#include "screens/battle/timemachine/UITimeMachineInfoBox.h"

#include "data/CorvaneDataManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/GoodsText.h"
#include "screens/battle/VideoOffer.h"
#include "ui/RUITools.h"
#include "ui/ports/UIOnline.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UITimeMachineInfoBox);

void UITimeMachineInfoBox::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_tranOK", m_tranOK);
    fields.Add("m_objADS", m_objADS);
    fields.Add("m_labelCurDay", m_labelCurDay);
    fields.Add("m_labelNextDay", m_labelNextDay);
    fields.Add("m_labelCost", m_labelCost);
    fields.Operation("OnGoBackToTheFuture", &UITimeMachineInfoBox::OnGoBackToTheFuture);
    fields.Operation("OnADSGoBackToTheFuture", &UITimeMachineInfoBox::OnADSGoBackToTheFuture);
}

void UITimeMachineInfoBox::OnCreated() {
    UIPopUp::OnCreated();
    // Recorded at creation, before SetInfo arranges the button, so that later calls start from the
    // original place and not from a shifted one.
    m_vInitBtnRevivalPos = m_tranOK->LocalPosition();
}

void UITimeMachineInfoBox::SetLocalize() {
    LocalizeLabels({"$strKey_UI_TimeMachine_Name", "$strKey_UI_TimeMachine_Warning", "$strKey_UI_TimeMachine_Name"});
}

void UITimeMachineInfoBox::SetEvent(CorvaneEventListener okEvent, CorvaneEventListener videoEvent) {
    OnGoBackToTheFutureEvent = std::move(okEvent);
    OnADSGoBackToTheFutureEvent = std::move(videoEvent);
}

// The refusal test copies the cost, since it outlives this call, and asks for the gems whenever it
// is run. It therefore follows a balance that changes while the box is open.
void UITimeMachineInfoBox::SetInfo(int nCurDay, int nNextDay, double dCost) {
    // The video networks are asked afresh whichever way the jump goes.
    const bool bVideoReady = UIOnline::Get().ForceCheckAds();
    RUITools::SetLabelText(m_labelCurDay, engine::ToText(nCurDay) + ToLocalize("$strKey_UI_Day"));
    RUITools::SetLabelText(m_labelNextDay, engine::ToText(nNextDay) + ToLocalize("$strKey_UI_Day"));
    RUITools::SetLabelText(m_labelCost, UIFuntion::GetMeasureString(dCost));
    // Greyed while the gems are short, as the jump then asks the player to the shop instead.
    if (auto* jump = m_tranOK ? m_tranOK->Get<engine::Button>() : nullptr)
        jump->SetRefusal([dCost] { return !ContentsManager::Instance()->OnCheckGoods(GT_GEM, dCost, false); });
    // Only a jump to an earlier day can offer the video. From day 31 to day 11 it is offered if
    // one is ready, from day 31 to day 41 it is not.
    VideoOffer::Arrange(nNextDay < nCurDay && bVideoReady, m_objADS, *m_tranOK, m_vInitBtnRevivalPos);
}

void UITimeMachineInfoBox::OnGoBackToTheFuture() {
    OnGoBackToTheFutureEvent();
    // The box closes whatever the listener did, so after a refused payment the player is back at
    // the list of days.
    Close();
}

void UITimeMachineInfoBox::OnADSGoBackToTheFuture() {
    OnADSGoBackToTheFutureEvent();
    Close();
}
