/*
 * Turns the revival offer into one answer: gems, a finished video, or a decline by tap, back key
 * or timeout. `Init` goes first, as it sets the listeners and makes the popup answerable again;
 * `SetInfo` then fills in the price and arranges the buttons. Each way to answer sets
 * `m_bAnswered` before calling its listener, and `m_bShowADS` holds off the others while a video
 * runs.
 */
#include "screens/battle/revival/UIRevival.h"

#include <utility>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/ValueTexts.h"
#include "screens/battle/VideoOffer.h"
#include "ui/RUITools.h"
#include "ui/options/OptionManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/ports/UIOnline.h"

QUORVI_COMPONENT(UIRevival);

namespace {

constexpr float kAutoCloseTime = 15;

// Read anew at each use, so the price shown, the greying and the check at the tap share one
// source.
double RevivalCost() { return CorvaneDataManager::Tuning("IngameRevivalCost"); }

}  // namespace

void UIRevival::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_objADSRevival", m_objADSRevival);
    fields.Add("m_tranBtnRevival", m_tranBtnRevival);
    fields.Add("m_labelRevivalCount", m_labelRevivalCount);
    fields.Operation("OnClickUse", &UIRevival::OnClickUse);
    fields.Operation("OnClickADS", &UIRevival::OnClickADS);
    fields.Operation("OnClickCancle", &UIRevival::OnClickCancle);
}

void UIRevival::OnCreated() {
    UIPopUp::OnCreated();
    // Taken once at creation, so each `SetInfo` arranges the buttons from the same place, not from
    // wherever this one stands by then.
    m_vInitBtnRevivalPos = m_tranBtnRevival->LocalPosition();
}

void UIRevival::SetLocalize() {
    LocalizeLabels({"$strKey_UI_Revival_Instantly", "$strKey_UI_Revival_Name", "$strKey_UI_Revival_Description",
                    "$strKey_UI_Revival_Name"});
}

void UIRevival::Init(CorvaneEventListener stageRestartEvent, CorvaneEventListenerBoolParam revivalUseEvent,
                     CorvaneEventListenerCheckGoods checkGoodsEvent) {
    OnStageRestartEvent = std::move(stageRestartEvent);
    OnRevivalUseEvent = std::move(revivalUseEvent);
    OnCheckGoodsEvent = std::move(checkGoodsEvent);
    m_fAutoClose = 0;
    // Without this reset a second offer would still count as answered and ignore its taps.
    m_bAnswered = m_bShowADS = false;
}

void UIRevival::SetInfo() {
    RUITools::SetLabelText(m_labelRevivalCount, VelmorFuntion::PositionalNumber(RevivalCost()));
    // Greyed while the gems are short, as a tap then asks the player to the shop instead.
    if (auto* button = m_tranBtnRevival ? m_tranBtnRevival->Get<engine::Button>() : nullptr)
        button->SetRefusal([this] { return !OnCheckGoodsEvent(GT_GEM, RevivalCost(), false); });
    VideoOffer::Arrange(UIOnline::Get().ForceCheckAds(), m_objADSRevival, *m_tranBtnRevival, m_vInitBtnRevivalPos);
}

void UIRevival::OnFrame() {
    // Under another popup or during a video the countdown stands still; it is not reset here.
    if (!AwaitsAnswer() || PopUpManager::Instance()->GetTopPopUpUI() != this) return;
    m_fAutoClose += engine::UnscaledDeltaTime();
    if (m_fAutoClose < kAutoCloseTime) return;
    OnClickCancle();
    // Nobody is playing, so the boss must not be called over and over.
    OptionManager::SetBossAutoSpawn(false);
}

void UIRevival::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (keyState == AKR_Back) OnClickCancle();
}

void UIRevival::OnClickUse() {
    if (!AwaitsAnswer() || !OnCheckGoodsEvent(GT_GEM, RevivalCost(), true)) return;
    m_bAnswered = true;
    // False says that the gems are still to be taken: this popup has only checked for them.
    OnRevivalUseEvent(false);
    Close();
}

void UIRevival::OnClickADS() {
    if (!AwaitsAnswer() || !UIOnline::Get().IsShowableAds()) return;
    // Set before the call, as a cancel reported at once would otherwise be overwritten and leave
    // the popup deaf.
    m_bShowADS = true;
    UIOnline::Get().ShowAds(nullptr, {this, &UIRevival::ADSFinish}, {this, &UIRevival::CancleADS},
                            {this, &UIRevival::CancleADS});
}

void UIRevival::ADSFinish(const rtDataShop*, int) {
    // A second report of the same video is dropped here. `AwaitsAnswer` would not do, since
    // `m_bShowADS` is still true.
    if (std::exchange(m_bAnswered, true)) return;
    OnRevivalUseEvent(true);
    VideoOffer::ReportWatched();
    Close();
}

void UIRevival::CancleADS() {
    m_bShowADS = false;
    // The player gets the full waiting time again after a video that was broken off.
    m_fAutoClose = 0;
}

void UIRevival::OnClickCancle() {
    if (!AwaitsAnswer()) return;
    m_bAnswered = true;
    OnStageRestartEvent();
    Close();
}
