/*
 * Offers two ways out of the pause, each with its own listener. Any ordinary close raises the
 * continue event, while a confirmed exit raises the exit event instead.
 */
#include "screens/battle/rumble/UIBossRumblePause.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "ui/messages/UIMessageBox.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIBossRumblePause);

void UIBossRumblePause::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Operation("OnContinue", &UIBossRumblePause::OnContinue);
    fields.Operation("OnExit", &UIBossRumblePause::OnExit);
}

void UIBossRumblePause::SetLocalize() {
    LocalizeLabels({"$strKey_UI_Pause", "$strKey_UI_PlayContinue", "$strKey_UI_PlayStop"});
}

void UIBossRumblePause::SetEvent(CorvaneEventListener continueEvent, CorvaneEventListener exitEvent) {
    OnContinueEvent = std::move(continueEvent);
    OnExitEvent = std::move(exitEvent);
}

void UIBossRumblePause::Close() {
    // Without this check a second tap during the closing animation would raise the continue event
    // again.
    if (IsClosing()) return;
    UIPopUp::Close();
    OnContinueEvent();
}

void UIBossRumblePause::OnExit() {
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_Message_Application_Quit_Name"),
                       ToLocalize("$strKey_UI_BossRumble_Exit"), {}, {this, &UIBossRumblePause::OnBossRumbleExit});
}

void UIBossRumblePause::OnBossRumbleExit(UIMessageBox* box) {
    box->Close();
    OnExitEvent();
    // The base Close is called on purpose: the override would also raise the continue event and
    // resume a run that was just given up.
    UIPopUp::Close();
}
