/*
 * Holds the two leads that play over the campsite screen: the tour of its pages, which ends by
 * starting the survival run, and the one that points to the token passives after a rebirth. Both
 * list their steps in Prepare and answer taps in Act by opening the matching page. The tour also
 * needs the CampsiteManager, which is handed over once the lead has started.
 */
#include "flow/leads/CampsiteLeads.h"

#include "flow/campsite/CampsiteManager.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/hub/UICampsiteMode.h"
#include "screens/campsite/inventory/UIInventory.h"
#include "ui/RUITools.h"

void CampsiteLead::SetCampsiteManager(CampsiteManager* campMgr) { m_CampsiteManager = campMgr; }

bool CampsiteLead::TakeScreen(UIMode* uiMode) { return (m_CampsiteUIMode = dynamic_cast<UICampsiteMode*>(uiMode)); }

void TutorialLeadCampsiteIntroduction::Prepare() {
    AddSpeech(TLP_MenuIntroduction, "$strKey_UI_Tutorial_Campsite_Speech_02");
    AddButton(TLP_InventoryClick, -158, -606);
    AddSpeech(TLP_InventoryIntroduction, "$strKey_UI_Tutorial_Campsite_Speech_04");
    AddButton(TLP_SkillClick, 158, -606);
    AddSpeech(TLP_SkillIntroduction, "$strKey_UI_Tutorial_Campsite_Speech_05");
    AddButton(TLP_ArtifactClick, 290, -606);
    AddSpeech(TLP_ArtifactIntroduction, "$strKey_UI_Tutorial_Campsite_Speech_06");
    AddSpeech(TLP_ArtifactIntroduction2, "$strKey_UI_Tutorial_Campsite_Speech_07");
    AddButton(TLP_CampSiteClick, -29, -606);
    AddSpeech(TLP_SurvivalModeIntroduction, "$strKey_UI_Tutorial_Campsite_Speech_08");
    AddButton(TLP_SurvivalModeStart, 0, -389);
    // Works because TakeScreen has stored the screen before Prepare is called. The menus stay
    // hidden until the artifact step shows them again.
    ShowMenus(false);
}

void TutorialLeadCampsiteIntroduction::ShowMenus(bool bShow) {
    RUITools::SetActive(m_CampsiteUIMode->m_objMenuLeft, bShow);
    RUITools::SetActive(m_CampsiteUIMode->m_objMenuRight, bShow);
    RUITools::SetActive(m_CampsiteUIMode->m_objMenuBottom, bShow);
}

void TutorialLeadCampsiteIntroduction::Act(TutorialLeadPhase phase) {
    switch (phase) {
        case TLP_InventoryClick: return m_CampsiteUIMode->OpenInventory();
        case TLP_SkillClick: return m_CampsiteUIMode->OpenSkill();
        case TLP_ArtifactClick: m_CampsiteUIMode->OpenArtifact(); return ShowMenus(true);
        case TLP_CampSiteClick: return m_CampsiteUIMode->OpenCampsite();
        case TLP_SurvivalModeStart:
            // Recorded before the battle is started, since that loads another scene. This lead has
            // no End of its own, so the completion is set here.
            PlayerGameInfo::Instance()->SetTutorialComplete(FTP_CampsiteIntroduction);
            if (m_CampsiteManager) m_CampsiteManager->OnBattleStart();
            return;
        default: return;
    }
}

void TutorialLeadTokenPassive::Prepare() {
    AddSpeech(TLP_TokenPassiveInfo, "$strKey_UI_Tutorial_TokenPassive_Speech_01");
    AddButton(TLP_TokenPassiveInventoryClick, -158, -606);
    AddButton(TLP_TokenPassiveRightClick, 330, 294);
    AddSpeech(TLP_TokenPassiveDescription, "$strKey_UI_Tutorial_TokenPassive_Speech_02");
}

void TutorialLeadTokenPassive::Act(TutorialLeadPhase phase) {
    if (phase == TLP_TokenPassiveInventoryClick) m_CampsiteUIMode->OpenInventory();
    // Relies on the step before, which opened the inventory page.
    if (phase == TLP_TokenPassiveRightClick) m_CampsiteUIMode->m_UIInventory->OnClickRight();
}

// Reached after the last speech, so a lead broken off earlier does not count as done.
void TutorialLeadTokenPassive::End() { PlayerGameInfo::Instance()->SetTutorialComplete(FTP_TokenPassive); }
