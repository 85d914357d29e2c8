/*
 * Gives the screens of all game modes their common services. Each frame it refreshes the rewarded
 * video button and handles the back key; the rest runs on calls and listeners. InitUI and
 * InitPlayerGameInfo supply the manager and the player's data, and until the latter has come the
 * reward box and the video button are left alone. Videos, chest rewards and sign-in all start
 * here, leave for a popup or an online service, and come back through a bound method.
 */
#include "ui/root/UIMode.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/ShopManager.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "ui/RUITools.h"
#include "ui/hud/UIMenuButtons.h"
#include "ui/messages/UIAlramLineMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/options/SignIn.h"
#include "ui/options/UIOption.h"
#include "ui/popups/AndroidKeyManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/ports/FeatureScreens.h"
#include "ui/ports/GameSystemState.h"
#include "ui/ports/UIOnline.h"
#include "ui/rewards/UIRewardBox.h"
#include "ui/root/UIManager.h"
#include "ui/text/UIFuntion.h"

using CorvaneDataManager::ToLocalize;

namespace {

// Answers the ticker only while it is open; one that exists but is closed counts as none, so
// callers open it anew.
UIAlramLineMessage* OpenTicker() {
    PopUpManager* popups = PopUpManager::Instance();
    auto* ticker = popups ? dynamic_cast<UIAlramLineMessage*>(popups->GetAlramUI(UI_ALRAM_LINE_MESSAGE)) : nullptr;
    return ticker && ticker->IsOpened() ? ticker : nullptr;
}

}  // namespace

void UIMode::Describe(engine::Fields& fields) {
    fields.Add("m_UIUnconfirmedRewardBox", m_UIUnconfirmedRewardBox);
    fields.Add("m_UIADS", m_UIADS);
    fields.Add("m_labelLocalize", m_labelLocalize);
    fields.Operation("OpenUnconfirmedReward", &UIMode::OpenUnconfirmedReward);
    fields.Operation("OpenADSReward", &UIMode::OpenADSReward);
}

void UIMode::OnFirstFrame() { RUITools::SetActive(m_UIADS, false); }

void UIMode::OnFrame() {
    UpdateADSReward();
    UpdateAndroidBackkey();
}

void UIMode::InitUI(UIManager* uiManager) { m_getUIManager = uiManager; }

void UIMode::InitPlayerGameInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    // The waiting rewards are known only from now on, so the box is brought up to date at once.
    UpdateUnconfirmedReward();
}

void UIMode::InitPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo, GAME_MODE_TYPE) {
    m_getPlayerUnitInfo = std::move(unitInfo);
    GameSystemState::Get().SetPlayerUnitInfo(m_getPlayerUnitInfo);
}

void UIMode::OnLanguageChange() {
    SetLocalize();
    OnLanguageChangeMode();
}

void UIMode::UpdateUnconfirmedReward() {
    if (!m_UIUnconfirmedRewardBox || !m_getPlayerGameInfo) return;
    m_UIUnconfirmedRewardBox->SetActive(m_getPlayerGameInfo->IsHaveUnconfirmedReward());
    // The count is set even when it is zero and the box has just been hidden.
    m_UIUnconfirmedRewardBox->SetInfo(static_cast<int>(m_getPlayerGameInfo->GetUnconfirmedRewardInfo().size()));
}

void UIMode::OpenUnconfirmedReward() {
    if (!m_getPlayerGameInfo || !m_getPlayerGameInfo->IsHaveUnconfirmedReward()) return;
    if (auto* box = PopUpManager::Instance()->OpenPopUpUI<UIRewardBox>(UI_REWARD_BOX)) {
        box->Init({this, &UIMode::OnRewardBoxOpen}, nullptr);
        box->SetInfo(m_getPlayerGameInfo->GetUnconfirmedRewardInfo());
    }
}

void UIMode::OnRewardBoxOpen(std::shared_ptr<CItemBaseInfo> rewardItemInfo) {
    // Looked up first because the pointer is moved away below and must not be read after that.
    const auto* itemData = CorvaneDataManager::Row<rtDataItem>(rewardItemInfo->m_nDataIndex);
    PlayerGameInfo* gameInfo = PlayerGameInfo::Instance();
    if (itemData) ContentsManager::Instance()->AddItem(std::move(rewardItemInfo));
    // Runs even if the item's row is missing. Nothing is granted then, but the reward leaves the
    // queue instead of waiting there for good.
    gameInfo->RemoveOneUnconfirmedRewadInfo();
    UpdateUnconfirmedReward();
    // Has to follow AddItem, so that the titles handed to the unit are read after the new one was
    // granted.
    if (itemData && itemData->m_itemType == IT_TITLENAME && m_getPlayerUnitInfo)
        m_getPlayerUnitInfo->SetTitleItem(gameInfo->m_dicTitleName);
}

void UIMode::UpdateADSReward() {
    if (!m_UIADS || !m_bUseAds || !m_getPlayerGameInfo) return;
    // Until that tutorial step is completed the button stays hidden, whether or not a video could
    // be shown. As this runs every frame, the button appears without any further call once the
    // step is done.
    if (!m_getPlayerGameInfo->GetTutorialCompleted(FTP_CampsiteIntroduction)) return m_UIADS->SetActive(false);
    m_UIADS->SetActive(UIOnline::Get().IsShowableAds());
    m_UIADS->SetInfo(ShopManager::Instance()->GetADSRewardItem());
    m_UIADS->UpdateRewardRemainTime(m_getPlayerGameInfo->GetADSNexADSRewardTime());
}

void UIMode::OpenADSReward() {
    // The wait is known only from the button's widget; a screen without one goes straight to the
    // details.
    if (m_UIADS && m_UIADS->IsADSWaitTime()) return;
    FeatureScreens::Get().OpenAdsDetailInfo(ShopManager::Instance()->GetADSRewardItem(), {this, &UIMode::PlayADS});
}

void UIMode::PlayADS() {
    // The exchange sets the flag and answers its old value: the first call gets false and goes on,
    // a second one gets true and stops. Only AdsFinish and CancleADS clear it, so each video has
    // to end in one of them before another can start.
    if (std::exchange(m_bShowAds, true)) return;
    UIOnline::Get().ShowAds(ShopManager::Instance()->GetADSRewardItem(), {this, &UIMode::AdsFinish},
                            {this, &UIMode::CancleADS}, {this, &UIMode::CancleADS});
}

void UIMode::AdsFinish(const rtDataShop* rewardItem, int nCount) {
    m_bShowAds = false;
    ContentsManager::Instance()->AdsFinish(rewardItem, nCount);
}

void UIMode::CancleADS() {
    if (UIPopUp* popup = PopUpManager::Instance()->GetPopUpUI(UI_ADS_REWARD_ITEM_INFO); popup && popup->IsOpened())
        popup->CloseWindow();
    // The reward time is set on this path as well, although no reward was given.
    PlayerGameInfo::Instance()->SetADSRewardTime();
    m_bShowAds = false;
}

void UIMode::UpdateAndroidBackkey() {
    if (AndroidKeyManager::CheckKey() != AKR_Back) return;
    PopUpManager* popups = PopUpManager::Instance();
    // The order matters: an open popup has the first claim on the key, and the screen is asked
    // only if no popup took it. The quit question comes last, and one forbidding screen in the
    // manager's list is enough to stop it.
    if ((popups && popups->UpdateAndroidKey(AKR_Back)) || UpdateAndroidBackkeyMode()) return;
    if (!m_getUIManager || !m_getUIManager->IsQuitForbidden()) AndroidKeyManager::MessageApplicationQuit();
}

bool UIMode::CheckSocialLogin() {
    if (UIOnline::Get().IsSocialAuthenticated()) return true;
    // The question is only put up here and false is answered at once. A later sign-in does not
    // resume what the caller was doing, so the player has to start that again.
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_GooglePlay_Name"),
                       ToLocalize("$strKey_UI_GooglePlay_Login_Question"),
                       ToLocalize("$strKey_UI_Option_GooglePlayLogIn"), {this, &UIMode::OnGoogleLogin});
    return false;
}

void UIMode::OnGoogleLogin(UIMessageBox* box) {
    box->Close();
    UIOnline::Get().SocialLogin();
    StartRoutine(WaitForLogin());
}

engine::Routine UIMode::WaitForLogin() {
    co_await WaitForSignIn(true);
    // Looked up after the wait, as the options may have been opened or closed in the meantime. If
    // they are not there the cast gives null and nothing is refreshed.
    if (auto* options = dynamic_cast<UIOption*>(PopUpManager::Instance()->GetPopUpUI(UI_OPTION)))
        options->RefreshOption();
}

void UIMode::SetAlramLineMessage(const std::string& strMessage) {
    if (UIAlramLineMessage* ticker = OpenTicker()) {
        // An open ticker takes the text itself; otherwise the popup manager opens one with it.
        // Without a manager the message is dropped.
        ticker->SetInfo(strMessage);
    } else if (PopUpManager* popups = PopUpManager::Instance()) {
        popups->OpenAlramUI(AlramData::CreateAlramLineMessageData(strMessage));
    }
}

void UIMode::SetSkillWarningMessage(const std::string& strMessage) {
    // With no open ticker there is nothing to repeat, so the message goes out. This lets a caller
    // send the same warning many times over without piling it up.
    if (UIAlramLineMessage* ticker = OpenTicker(); !ticker || !ticker->IsExistReserveMessage(strMessage))
        SetAlramLineMessage(strMessage);
}

UIMode* UIMode::ShowQuestLead(UIMode* questLead) {
    // An overlay made earlier is only switched on again, so it is not registered with the manager
    // twice.
    if (questLead) {
        questLead->GetNode().SetActive(true);
        return questLead;
    }
    engine::Node* overlay = UIFuntion::CreateUIObject("TutorialLeadUI", nullptr);
    if (!overlay) return nullptr;
    overlay->SetActive(false);
    overlay->SetActive(true);
    // InitUI must have run before, since the overlay is registered with this screen's own manager.
    // That also places it clear of the other screens and gives it its root.
    m_getUIManager->SetUIMode(overlay->Get<UIMode>());
    return overlay->Get<UIMode>();
}
