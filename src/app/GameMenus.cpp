/*
 * Carries requests from the player layer, the UI root and the cheat manager to the screens of the
 * current scene. One helper opens a popup where something must appear, and the other looks up a
 * popup that may already exist, for refreshing, closing or asking about it. Both give null in a
 * scene without a popup manager, and the callers then drop the request without an error. Where a
 * popup takes a listener, that is handed over before the data that fills it.
 */
#include "app/GameMenus.h"

#include "player/economy/ContentsManager.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/artifacts/UIArtifactLevelUp.h"
#include "screens/campsite/rumble/UIBossRumbleCoolTimeReward.h"
#include "screens/campsite/shop/UIGacha.h"
#include "screens/campsite/shop/UIShop.h"
#include "screens/rewards/minigames/UIMiniGame.h"
#include "screens/rewards/notices/UIAdsDetailInfo.h"
#include "screens/rewards/notices/UILevelupRewardInfo.h"
#include "screens/rewards/quests/UIAchievement.h"
#include "screens/rewards/quests/UIChallenge.h"
#include "screens/rewards/titles/UITitleName.h"
#include "ui/messages/UIAlramLevelUp.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"
#include "ui/rewards/UIBaseReward.h"
#include "ui/root/UIManager.h"

namespace {

/// None in a scene without popups, or when the template is missing.
template <class T>
T* Open(UI_ID eUIID) {
    PopUpManager* popups = PopUpManager::Instance();
    return popups ? popups->OpenPopUpUI<T>(eUIID) : nullptr;
}

/// The popup if it was ever opened in this scene.
template <class T = UIPopUp>
T* Created(UI_ID eUIID) {
    // Opens nothing, so a refresh cannot bring up a screen by itself. A popup that has been closed
    // again is still found, so a caller that cares whether it shows must ask IsOpened too.
    const PopUpManager* popups = PopUpManager::Instance();
    return popups ? popups->GetPopUpUI<T>(eUIID) : nullptr;
}

}  // namespace

void GameMenus::UpdateItemInfo(const rtDataItem* updateItem) {
    if (auto* shop = Created<UIShop>(UI_SHOP)) shop->RefreshInfo();
    if (auto* hall = Created<UIMiniGame>(UI_MINIGAME)) hall->RefreshInfo(PlayerGameInfo::Instance()->GetMedal());
    if (auto* titles = Created<UITitleName>(UI_TITLENAME)) titles->SetInfo(PlayerGameInfo::Instance());
    // The changed item goes only to the root; the popups above refresh without being told which
    // item it was. Each screen is checked on its own, so a missing one does not hold back the
    // rest.
    if (UIManager* root = UIManager::Instance()) {
        root->UpdateGoods(PlayerGameInfo::Instance());
        root->UpdateItemInfo(updateItem);
    }
}

void GameMenus::RefreshChallengeInfo() {
    if (auto* popup = Created<UIChallenge>(UI_CHALLENGE)) popup->RefreshChallengeInfo();
}

void GameMenus::RefreshQuestInfo() {
    if (auto* popup = Created<UIAchievement>(UI_ACHIEVEMENT)) popup->RefreshQuestInfo();
}

void GameMenus::UpdateLevelInfo(int nLevel, float fExpRate, bool bLevelMax) {
    if (UIManager* root = UIManager::Instance()) root->UpdateLevelInfo(nLevel, fExpRate, bLevelMax);
}

void GameMenus::OpenMessageBox(const std::string& strText) { UIMessageString::Show(strText); }

void GameMenus::OpenOKBox(const std::string& strTitle, const std::string& strText, const std::string& strOK) {
    UIMessageBox::Show(UI_MESSAGEBOX_YSE, strTitle, strText, strOK);
}

void GameMenus::OpenShortageBox(const std::string& strTitle, const std::string& strText, GOODS_TYPE eType) {
    // The fourth argument, where OpenOKBox passes its button text, stays empty here. The kind of
    // goods can be stored only after Show has returned a box, hence the check.
    if (auto* box = UIMessageBox::Show(UI_MESSAGEBOX_YSENO, strTitle, strText, {},
                                       {ContentsManager::Instance(), &ContentsManager::OnOpenShop}))
        box->SetValue(eType);
}

// Takes null, so a caller may pass on a box that was never made.
void GameMenus::CloseBox(UIMessageBox* box) {
    if (box) box->Close();
}

void GameMenus::OpenScreenBlock() { UIScreenBlock::Show(); }

void GameMenus::CloseScreenBlock() { UIScreenBlock::Hide(); }

// Goes through the port rather than opening the popup here, so the shop opens the same way
// whichever layer asks for it.
void GameMenus::OpenShop(CorvaneEventListenerShopItemDataIntParam buyEvent) {
    FeatureScreens::Get().OpenShop(PlayerGameInfo::Instance(), std::move(buyEvent));
}

void GameFeatureScreens::OpenShop(PlayerGameInfo* gameInfo, CorvaneEventListenerShopItemDataIntParam buyEvent) {
    if (auto* shop = Open<UIShop>(UI_SHOP)) {
        shop->Init(std::move(buyEvent));
        shop->SetInfo(gameInfo);
    }
}

void GameMenus::OpenGacha(CorvaneEventListenerShopItemDataIntParam buyEvent,
                          const std::vector<ContentsManager::stGachaItemInfo>& listItem, const rtDataShop* buyShopItem,
                          int nBuyCount, bool bEquipGachaOnlyOne) {
    auto* gacha = Created<UIGacha>(UI_GACHA);
    // A gacha screen that is open and staying open is filled again in place. One never created,
    // already closed or on its way out is opened afresh, since results put on a closing window
    // would vanish with it.
    if (!gacha || !gacha->IsOpened() || gacha->IsClosing()) gacha = Open<UIGacha>(UI_GACHA);
    if (!gacha) return;
    // Runs for a reused screen too, so the listener always belongs to the same purchase as the
    // items set next.
    gacha->Init(std::move(buyEvent));
    gacha->SetInfo(listItem, buyShopItem, nBuyCount, bEquipGachaOnlyOne);
}

void GameMenus::OpenArtifactLevelUp(const std::shared_ptr<ItemInfo>& artifactItemInfo) {
    // The item is dereferenced once the popup opens, so the caller must not pass an empty pointer.
    if (auto* popup = Open<UIArtifactLevelUp>(UI_ARTIFACT_LEVEL_UP)) popup->SetInfo(*artifactItemInfo);
}

void GameMenus::OpenBossRumbleCoolTimeReward(const ItemRecordList& listReward, const std::string& strDescriptionKey) {
    if (auto* popup = Open<UIBossRumbleCoolTimeReward>(UI_BOSSRUMBLECOOLTIMEREWARD))
        popup->SetInfo(listReward, strDescriptionKey);
}

void GameMenus::CloseAdsRewardItemInfo() {
    // A popup that was closed earlier still exists, so its existence alone is no reason to close
    // it.
    if (UIPopUp* popup = Created(UI_ADS_REWARD_ITEM_INFO); popup && popup->IsOpened()) popup->CloseWindow();
}

bool GameMenus::IsBaseRewardOpen() {
    const UIPopUp* popup = Created(UI_BASE_REWARD);
    return popup && popup->IsOpened();
}

void GameMenus::OpenBaseReward(const rtDataItem* item, double dCount, const std::string& strTitle,
                               const std::string& strText) {
    if (auto* popup = Open<UIBaseReward>(UI_BASE_REWARD)) popup->SetInfo(item, dCount, strTitle, strText);
}

void GameMenus::OpenQuestReward(const std::shared_ptr<QuestInfo>& questInfo) {
    // Quest rewards share the popup of OpenBaseReward through another SetInfo, so IsBaseRewardOpen
    // answers for both.
    if (auto* popup = Open<UIBaseReward>(UI_BASE_REWARD)) popup->SetInfo(*questInfo);
}

void GameMenus::OpenLevelUpAlram(int nLevel) {
    if (auto* notice = Open<UIAlramLevelUp>(UI_LEVEL_UP)) {
        // The data carries a listener bound to the contents manager, so handling the reward is
        // left to OnLevelUpReward and not done here.
        notice->SetAlramData(AlramData::CreateAlramLevelUpData(
            nLevel, 0, {ContentsManager::Instance(), &ContentsManager::OnLevelUpReward}));
        notice->OnScreenBlock();
    }
}

void GameMenus::OpenLevelupRewardInfo(const rtDataAccountInfo* accountData, int nLevel) {
    if (auto* popup = Open<UILevelupRewardInfo>(UI_LEVELUP_REWARD_INFO)) popup->SetInfo(accountData, nLevel);
}

PlayerMenus::WindowState GameMenus::GetLevelupRewardInfoState() {
    const UIPopUp* popup = Created(UI_LEVELUP_REWARD_INFO);
    // Null and closed are told apart: a popup never opened in this scene gives NotCreated, one
    // opened and closed again gives Closed. A scene without a popup manager also counts as
    // NotCreated.
    return !popup ? WindowState::NotCreated : popup->IsOpened() ? WindowState::Open : WindowState::Closed;
}

void GameFeatureScreens::OpenChallenge(PlayerGameInfo* gameInfo, CorvaneEventListenertQuestInfoParam rewardEvent) {
    if (auto* popup = Open<UIChallenge>(UI_CHALLENGE)) {
        popup->Init(std::move(rewardEvent));
        popup->SetInfo(gameInfo);
    }
}

void GameFeatureScreens::OpenAchievement(PlayerGameInfo* gameInfo, CorvaneEventListenertQuestInfoParam rewardEvent) {
    if (auto* popup = Open<UIAchievement>(UI_ACHIEVEMENT)) {
        popup->Init(std::move(rewardEvent));
        // Unlike the challenge screen, this one gets only the achievement part, so gameInfo is
        // dereferenced and must not be null.
        popup->SetInfo(gameInfo->GetAchievemneInfo());
    }
}

void GameFeatureScreens::OpenAdsDetailInfo(const rtDataShop* rewardItem, CorvaneEventListener playEvent) {
    // Opened under the id that CloseAdsRewardItemInfo looks up, which is how that call finds this
    // popup.
    if (auto* popup = Open<UIAdsDetailInfo>(UI_ADS_REWARD_ITEM_INFO)) {
        popup->SetEvent(std::move(playEvent));
        popup->SetInfo(rewardItem);
    }
}

void CheatWarning::OpenMessageBoxOK(const std::string& title, const std::string& text, const std::string& button) {
    UIMessageBox::Show(UI_MESSAGEBOX_YSE, title, text, button);
}
