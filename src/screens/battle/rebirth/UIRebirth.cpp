/*
 * Offers a rebirth either plainly or for watching an ad. SetInfo resets the popup for each use,
 * and then OnClickUse or ADSFinish answers through OnRebirthEvent, with true when an ad was
 * watched, and closes it. Two flags keep the two ways apart, so that a tap on one is ignored while
 * the other is under way.
 */
#include "screens/battle/rebirth/UIRebirth.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/economy/GoodsText.h"
#include "screens/battle/VideoOffer.h"
#include "ui/RUITools.h"
#include "ui/ports/UIOnline.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIRebirth);

void UIRebirth::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_objADSRebirth", m_objADSRebirth);
    fields.Add("m_tranBtnRebirth", m_tranBtnRebirth);
    fields.Add("m_labelDesciprion", m_labelDesciprion);
    fields.Operation("OnClickUse", &UIRebirth::OnClickUse);
    fields.Operation("OnClickADS", &UIRebirth::OnClickADS);
}

void UIRebirth::OnCreated() {
    UIPopUp::OnCreated();
    // Kept from the template, so that each SetInfo arranges the button from the same place and not
    // from where the last one left it.
    m_vInitBtnRebirthPos = m_tranBtnRebirth->LocalPosition();
}

void UIRebirth::SetLocalize() {
    LocalizeLabels({"$strKey_UI_Rebirth_Name", "$strKey_UI_Rebirth_Button", "$strKey_UI_Rebirth_Button"});
}

void UIRebirth::OnLanguageChange() {
    SetLocalize();
    SetDescription();
}

void UIRebirth::SetInfo(double dGoldReward) {
    m_dRebirthGoldReward = dGoldReward;
    m_bUseRevival = m_bShowADS = false;
    // Remembered, so that a language change rebuilds the text that fits the buttons as arranged.
    m_bShowableADS = UIOnline::Get().IsShowableAds();
    VideoOffer::Arrange(m_bShowableADS, m_objADSRebirth, *m_tranBtnRebirth, m_vInitBtnRebirthPos);
    SetDescription();
}

void UIRebirth::SetDescription() {
    RUITools::SetLabelText(m_labelDesciprion, m_bShowableADS
                                                  ? ToLocalize("$strKey_UI_Rebirth_StartForADS_Message",
                                                               UIFuntion::GetMeasureString(m_dRebirthGoldReward))
                                                  : ToLocalize("$strKey_UI_Rebirth_Start_Message"));
}

void UIRebirth::OnClickUse() {
    // An ad is under way and will answer for itself.
    if (m_bShowADS) return;
    m_bUseRevival = true;
    OnRebirthEvent(false);
    Close();
}

void UIRebirth::OnClickADS() {
    // Availability is asked again, because it can change while the popup is open.
    if (m_bUseRevival || m_bShowADS || !UIOnline::Get().IsShowableAds()) return;
    m_bShowADS = true;
    UIOnline::Get().ShowAds(nullptr, {this, &UIRebirth::ADSFinish}, {this, &UIRebirth::CancleADS},
                            {this, &UIRebirth::CancleADS});
}

void UIRebirth::ADSFinish(const rtDataShop*, int) {
    OnRebirthEvent(true);
    VideoOffer::ReportWatched();
    Close();
}
