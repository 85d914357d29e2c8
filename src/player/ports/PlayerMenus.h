#pragma once

#include <string>

#include "player/economy/ContentsManager.h"

/// The menus, as the player state and the transaction controller see them. By default nothing is shown.
/// Texts arrive in the player's language. Any of these may be called while the scene has no popup manager or UI root.
class PlayerMenus {
public:
    static PlayerMenus& Get();
    virtual ~PlayerMenus() = default;

    /// The shop, mini-game and title popups that were created, open or not; then the UI root's goods and items.
    virtual void UpdateItemInfo(const rtDataItem* /*updateItem*/) {}
    /// The challenge or achievement popup, when it was created.
    virtual void RefreshChallengeInfo() {}
    virtual void RefreshQuestInfo() {}
    virtual void UpdateLevelInfo(int /*nLevel*/, float /*fExpRate*/, bool /*bLevelMax*/) {}

    /// A queued text message.
    virtual void OpenMessageBox(const std::string& /*strText*/) {}
    /// The box with only an OK button, and no listener.
    virtual void OpenOKBox(const std::string& /*strTitle*/, const std::string& /*strText*/,
                           const std::string& /*strOK*/) {}
    /// The yes/no box with the goods kind as its value, whose OK goes to `ContentsManager::OnOpenShop`.
    virtual void OpenShortageBox(const std::string& /*strTitle*/, const std::string& /*strText*/, GOODS_TYPE) {}
    virtual void CloseBox(UIMessageBox*) {}
    virtual void OpenScreenBlock() {}
    virtual void CloseScreenBlock() {}

    virtual void OpenShop(CorvaneEventListenerShopItemDataIntParam /*buyEvent*/) {}
    /// Refills the gacha screen when it is open already.
    virtual void OpenGacha(CorvaneEventListenerShopItemDataIntParam /*buyEvent*/,
                           const std::vector<ContentsManager::stGachaItemInfo>& /*listItem*/,
                           const rtDataShop* /*buyShopItem*/, int /*nBuyCount*/, bool /*bEquipGachaOnlyOne*/) {}
    /// Closes the window of the video offer, when it was created.
    virtual void CloseAdsRewardItemInfo() {}

    virtual bool IsBaseRewardOpen() { return false; }
    virtual void OpenBaseReward(const rtDataItem* /*item*/, double /*dCount*/, const std::string& /*strTitle*/,
                                const std::string& /*strText*/) {}
    /// The same popup, for a quest that still stands at the step being claimed.
    virtual void OpenQuestReward(const std::shared_ptr<QuestInfo>&) {}
    virtual void OpenArtifactLevelUp(const std::shared_ptr<ItemInfo>& /*artifactItemInfo*/) {}
    /// The description is a text key, so that it follows a change of language while it is shown.
    virtual void OpenBossRumbleCoolTimeReward(const ItemRecordList&, const std::string& /*strDescriptionKey*/) {}

    /// The level-up notification, blocking the screen, whose closing goes to `ContentsManager::OnLevelUpReward`.
    virtual void OpenLevelUpAlram(int /*nLevel*/) {}
    virtual void OpenLevelupRewardInfo(const rtDataAccountInfo*, int /*nLevel*/) {}
    /// The state of that window, asked each frame while a level-up waits for it.
    enum class WindowState { NotCreated, Open, Closed };
    virtual WindowState GetLevelupRewardInfoState() { return WindowState::NotCreated; }
};
