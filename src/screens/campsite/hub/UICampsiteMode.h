#pragma once

#include <memory>
#include <string>

#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"
#include "ui/menus/UIMenuCampsite.h"
#include "ui/root/UIMode.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine
class CampsiteCameraMove;
class ItemInfo;
class PlayerGameInfo;
class UIArtifactBuyItem;
class UIArtifactInfo;
class UIBossRumble;
class UIGuardianInfo;
class UIInventory;
class UIManager;
class UIMenuCampsite;
class UIMenuMiniGame;
class UIMessageBox;
class UIMiniGame;
class UISkillInfo;
class ViewerUnit;
class rtDataItem;
class rtDataMiniGame;

/// The campsite's screen: six pages side by side, the buttons that open its popups, and the handlers that turn what the
/// pages report into transactions.
class UICampsiteMode : public UIMode {
public:
    void Describe(engine::Fields& fields) override;

    /// The set-up, in this order; `InitPlayerUnitInfo` comes second.
    void InitPlayerGameInfo(PlayerGameInfo* gameInfo) override;
    void InitUI(UIManager* uiManager) override;
    void SetCameraMove(CampsiteCameraMove* cameraMove);
    void SetEvent(CorvaneEventListener bossRumbleBattleStartEvent);

    void UpdateItemInfo(const rtDataItem* updateItem) override;
    void SetSurvivalLevel();

    void OpenGuardian() { OpenPage(MCT_Guardian); }
    void OpenInventory() { OpenPage(MCT_Inventory); }
    void OpenCampsite() { OpenPage(MCT_Campsite); }
    void OpenSkill() { OpenPage(MCT_Skill); }
    void OpenArtifact() { OpenPage(MCT_Artifact); }
    /// Needs the network time and a sign-in.
    void OpenBossRumble();

    void OpenMiniGame();
    void OpenShop();
    void OpenChallenge();
    void OpenAchievement();
    void OpenRank();
    void OpenOption();
    void OpenGooglePlay();
    /// The platform service of the other kind of phone, opened the same way.
    void OpenGameCenter();
    void OpenTimeMachine();
    void OpenEquipCompose();
    void OpenGift();
    void OpenAttendance();
    void OpenLeague();
    void OnClickAppLink();
    void OnClickEventReward();

    /// Takes the stake and starts the game in the open hall.
    void OnMiniGameStart(const rtDataMiniGame* miniGameData, int nBatting);
    void OnMiniGameReward(const rtDataItem* rewardItem, double dCount);
    void OnRewardGift(const std::string& strCouponNumber);

    /// The tutorials hide these three groups of buttons.
    engine::Handle<engine::Node> m_objMenuLeft, m_objMenuRight, m_objMenuBottom;
    engine::Handle<UIInventory> m_UIInventory;

private:
    void OnCreated() override;
    void OnFrame() override;
    /// Leaving the game from the more-games page is rewarded, once.
    void OnAppPause(bool bPaused) override;
    void SetLocalize() override {}
    void OnLanguageChangeMode() override;
    bool UpdateAndroidBackkeyMode() override;

    void OpenPage(MENU_CAMPSITE_TYPE eMenu);
    void ShowPage(int nPage);
    engine::Routine OpenBossRumbleOnceTimed();
    void ShowTip(int nIndex);
    void OnUpdateItemInfo();

    void OnItemEquipUnEquip(const std::shared_ptr<ItemInfo>& item, bool bEquip);
    void OnItemEnchantStart(const std::shared_ptr<ItemInfo>& item);
    void OnItemOptionChangeDone(const std::shared_ptr<ItemInfo>& item);
    void OnUpdateExclamationEquipItemIcon();
    bool OnFixedUnitEnchantStart(MainAbilityType eType, double dCost);
    void OnSkillEquip(int nSkillIndex, int nSlotIndex);
    void OnSkillUnEquip(int nSlotIndex);
    void OnChangeRune(int nSkillIndex, int nRuneIndex);
    void OnLearnSkillRune(int nSkillIndex, int nRuneIndex);
    bool OnArtifactBuy(UIArtifactBuyItem* buyItem);
    void OnRefreshArtifactBuyProductItem(int nRefreshPrice);
    void AfterGearChange();
    void AfterSkillChange();
    void AfterSlotChange();

    void UpdateEventReward();
    engine::Routine ClaimEventReward();
    /// Plays the prize that was drawn after the last spin, and draws the next.
    void SpinRoulette(UIMiniGame* hall, double dCost);
    void OnGoTimeMachine();

    void UpdateLeagueButton();
    engine::Routine EnterLeague();
    /// True when a ranking is on its way, whose arrival lifts the screen block.
    bool OpenLeagueRank();
    void LeagueRankingInfoLoadDone(const std::string& strLeagueID);
    void JoinLeague(UIMessageBox* box);

    engine::Handle<CampsiteCameraMove> m_getCameraMove;
    engine::Handle<engine::Label> m_labelSurvivalDay, m_labelEventReward, m_labelWarningMessage;
    engine::Handle<engine::Node> m_objCampsiteBackGround, m_objTimeMachine, m_objEventReward, m_objLeague,
        m_objLeagueParticipation;
    engine::Handle<engine::Node> m_tranLevelEffect, m_tranHeroPlace;
    engine::Handle<ViewerUnit> m_HeroAtFire;
    engine::Handle<engine::Button> m_btnEventReward;
    engine::Handle<UIMenuCampsite> m_UIMenuButton;
    engine::Handle<UIGuardianInfo> m_UIGuardian;
    engine::Handle<UISkillInfo> m_UISkillInfo;
    engine::Handle<UIArtifactInfo> m_UIArtifactInfo;
    engine::Handle<UIBossRumble> m_UIBossRumble;
    engine::Handle<UIMenuMiniGame> m_UIMiniGame;
    float m_fWarningMessageChangeTime = 0;
    int m_nWarningMessageIndex = 0;
};
