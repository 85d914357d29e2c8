/*
 * Polls the platform keys and puts up the quit question, whose confirmation stores the rest bonus
 * time before the app ends.
 */
#include "ui/popups/AndroidKeyManager.h"

#include "data/CorvaneDataManager.h"
#include "engine/platform/Input.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"

namespace AndroidKeyManager {

namespace {

void OnApplicationQuit(UIMessageBox*) {
    // Without an existing player there is no time to store, and the app just quits.
    if (PlayerGameInfo* player = PlayerGameInfo::Existing()) player->SetRestBonusLastPlayTime();
    engine::TheWorld().RequestQuit();
}

}  // namespace

AndroidKeyReult CheckKey() {
    const engine::Input& input = engine::TheWorld().GetInput();
    // The order decides when several keys are held: Home wins over Escape, and Escape over Menu.
    if (input.IsHeld(engine::Key::Home)) return AKR_Home;
    if (input.IsHeld(engine::Key::Escape)) return AKR_Back;
    return input.IsHeld(engine::Key::Menu) ? AKR_Menu : AKR_None;
}

void MessageApplicationQuit() {
    PopUpManager* manager = PopUpManager::Instance();
    if (!manager) return;
    auto* box = manager->GetPopUpUI<UIMessageBox>(UI_MESSAGEBOX_YSENO);
    if (box && box->IsOpened() && box->GetDisableAndroidKey()) return;

    box = manager->OpenPopUpUI<UIMessageBox>(UI_MESSAGEBOX_YSENO);
    if (!box) return;
    box->SetInfo(CorvaneDataManager::ToLocalize("$strKey_UI_Message_Application_Quit_Name"),
                 CorvaneDataManager::ToLocalize("$strKey_UI_Message_Application_Quit_Question"), "",
                 &OnApplicationQuit);
    // Makes the next call return early while the box shows, as a held key is reported in each
    // frame.
    box->SetDisableAndroidKey(true);
}

}  // namespace AndroidKeyManager
