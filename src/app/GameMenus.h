/*
 * Connects three ports to the game's real screens: one that the player layer calls, one for the UI
 * root and one for the cheat manager's warnings. The classes hold no fields, so whatever state
 * there is lives in the popups and managers that they look up at each call. The shop can be asked
 * for through either of the first two, and the player layer's version passes the request on to the
 * other port.
 */
#pragma once

#include "data/CheatManager.h"
#include "player/ports/PlayerMenus.h"
#include "ui/ports/FeatureScreens.h"

/// The real screens behind the transactions of the player layer.
class GameMenus : public PlayerMenus {
public:
    // May be called whether or not a screen is up, since it refreshes only those that already
    // exist.
    void UpdateItemInfo(const rtDataItem* updateItem) override;
    void RefreshChallengeInfo() override;
    void RefreshQuestInfo() override;
    void UpdateLevelInfo(int nLevel, float fExpRate, bool bLevelMax) override;

    void OpenMessageBox(const std::string& strText) override;
    void OpenOKBox(const std::string& strTitle, const std::string& strText, const std::string& strOK) override;
    void OpenShortageBox(const std::string& strTitle, const std::string& strText, GOODS_TYPE eType) override;
    void CloseBox(UIMessageBox* box) override;
    void OpenScreenBlock() override;
    void CloseScreenBlock() override;

    void OpenShop(CorvaneEventListenerShopItemDataIntParam buyEvent) override;
    // An open gacha screen is given the new items instead of being opened again.
    void OpenGacha(CorvaneEventListenerShopItemDataIntParam buyEvent,
                   const std::vector<ContentsManager::stGachaItemInfo>& listItem, const rtDataShop* buyShopItem,
                   int nBuyCount, bool bEquipGachaOnlyOne) override;
    void OpenArtifactLevelUp(const std::shared_ptr<ItemInfo>& artifactItemInfo) override;
    void OpenBossRumbleCoolTimeReward(const ItemRecordList& listReward, const std::string& strDescriptionKey) override;

    void CloseAdsRewardItemInfo() override;
    bool IsBaseRewardOpen() override;
    void OpenBaseReward(const rtDataItem* item, double dCount, const std::string& strTitle,
                        const std::string& strText) override;
    void OpenQuestReward(const std::shared_ptr<QuestInfo>& questInfo) override;
    void OpenLevelUpAlram(int nLevel) override;
    void OpenLevelupRewardInfo(const rtDataAccountInfo* accountData, int nLevel) override;
    // Has three answers because a bool could not tell a popup never created from one that was
    // closed.
    WindowState GetLevelupRewardInfoState() override;
};

/// The real screens behind the UI root.
class GameFeatureScreens : public FeatureScreens {
public:
    void OpenShop(PlayerGameInfo* gameInfo, CorvaneEventListenerShopItemDataIntParam buyEvent) override;
    void OpenChallenge(PlayerGameInfo* gameInfo, CorvaneEventListenertQuestInfoParam rewardEvent) override;
    void OpenAchievement(PlayerGameInfo* gameInfo, CorvaneEventListenertQuestInfoParam rewardEvent) override;
    void OpenAdsDetailInfo(const rtDataShop* rewardItem, CorvaneEventListener playEvent) override;
};

// Its one method is private here, so callers reach it through the port and not through this class.
class CheatWarning : public CheatWarningPort {
    void OpenMessageBoxOK(const std::string& title, const std::string& text, const std::string& button) override;
};
