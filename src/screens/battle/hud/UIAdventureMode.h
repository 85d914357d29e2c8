#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "player/PlayerListeners.h"
#include "player/stats/UnitType.h"
#include "screens/battle/BattleScreenListeners.h"
#include "ui/hud/UIInGameUseItem.h"
#include "ui/menus/UIMenuInGame.h"
#include "ui/root/UIMode.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

class Buff;
class CItemBaseInfo;
class CSkillSlotInfo;
class CameraManager;
class HUDManager;
class Player;
class PlayerUnitInfo;
class QuestInfo;
class TestDebug;
class UIAutoSkillItem;
class UIBuffManager;
class UIGetItemManager;
class UIGuardianSkill;
class UIGuardianWindow;
class UIHeroInfoWindow;
class UIHolyBulletItem;
class UIItemWindow;
class UIKillCount;
class UIManager;
class UIMenuBuffRouletteADS;
class UIMenuGoldDungeon;
class UIMenuInGameWindow;
class UIMessageBox;
class UIMissionInfo;
class UIPotionItem;
class UIRebirthWindow;
class UISkill;
class Unit;
class rtDataGuardian;
class rtDataItem;
class rtDataShop;
struct stGetItemEffect;

/// The heads-up display of every stage battle: floating texts, buffs, the boss bar, reward fly-ins, and the buttons and
/// windows with which the player steers the fight. It keeps no saved state.
class UIAdventureMode : public UIMode {
public:
    void Describe(engine::Fields& fields) override;

    // Set-up, in this order

    void InitUI(UIManager* uiManager) override;
    void InitHUD(CameraManager* cameraManager);
    void SetEvent(CorvaneEventListener bossBattleEvent, CorvaneEventListenerIntParam useSkillEvent,
                  CorvaneEventListenerIntParam useGuardianSkillEvent,
                  CorvaneEventListenerBoolParam toggleAutoSkillEvent,
                  CorvaneEventListeneGameItemInfoBoolParam toggleGameSpeedItemEvent,
                  CorvaneEventListeneGameItemInfoBoolParam toggleHolyBulletItemEvent,
                  CorvaneEventListeneGameItemInfoParam usePotionItemEvent, CorvaneEventListener goCampsiteEvent,
                  CorvaneEventListeneGuardianSpawn spawnGuardianEvent,
                  CorvaneEventListenerIntParam despawnGuardianEvent, CorvaneEventListenerBoolParam rebirthEvent,
                  CorvaneEventListener goGoldDungeonEvent);
    void SetUseBuffRouletteMenuADS(bool bUse) { m_bUseBuffRouletteMenuADS = bUse; }
    void SetUseMission(bool bUse) { m_bUseMission = bUse; }
    void SetUseGoldDungeon(bool bUse) { m_bUseGoldDungeon = bUse; }
    void InitPlayerUnit(Player* playerUnit);
    /// Builds the skill buttons and wires the four windows.
    void InitPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo, GAME_MODE_TYPE eGameModeType) override;

    // What the units report

    void OnUnitViewName(Unit* unit, const engine::Color& color);
    void OnUnitViewName(Unit* unit, const std::string& strName, const engine::Color& color);
    /// Gives the unit a gauge that follows it.
    void OnUnitGage(Unit* unit);
    void OnUnitHpGage(Unit* unit, double dCurGage, double dMaxGage);
    void OnUnitDamaged(Unit* unit, double dDamage, bool bCritical, DAMAGE_TYPE eDamageType);
    void OnUnitHeal(Unit* unit, double dHeal);
    void OnUnitRecovered(Unit*, int) {}
    void OnGetGold(Unit* unit, double dGetAmount);
    void OnAddBuff(Buff* buff);
    void OnSubBuff(Buff* buff);

    // What the mode shows

    void ShowBossBtn(bool bShow, int nBossLevel = 0);
    void ShowBossHP(bool bShow);
    /// The warning of low health.
    void ShowWarnning(bool bShow);
    void UpdateEXP();
    void UpdateGoods();
    void UpdateItemInfo(const rtDataItem* updateItem) override;
    void ShowNextStageName(std::string_view strName, std::string_view strSubName, const engine::Color& color,
                           CorvaneEventListener callback);
    void ShowBossRumbleStageName(std::string_view strName, CorvaneEventListener callback);
    void HideNextStageName();
    /// Answers where the banner is, for the streak's gold to start from.
    engine::Vec3 ShowKillCount(int nKillCount, double dReward, const std::string& strKill);
    void SetSurvivalLiveDay(int nClearDay);
    void OnSkillEnable(bool bEnable);

    // Rewards fly to whatever holds them and are granted as they arrive. Each flies with a copy of the record.

    /// From a point of the battlefield. Answers the item's row; none when nothing flies.
    const rtDataItem* AddRewardItemFromUnit(const CItemBaseInfo& itemInfo, Unit* unit, const engine::Vec3& vWorldPos);
    /// From a point of this screen.
    const rtDataItem* AddRewardItem(const CItemBaseInfo& itemInfo, Unit* unit, const engine::Vec3& vStartPos);
    void AddGoldRewardItem(const CItemBaseInfo& itemInfo, const engine::Vec3& vStartPos);
    /// Flies to the gold dungeon's button, and is handed to the listener rather than granted.
    void ShowGetGoldForGoldDungeon(const CItemBaseInfo& itemInfo, const engine::Vec3& vWorldPos,
                                   CorvaneEventListenerCItemBaseInfoParam arriveEvent);
    void OnAddGetItem(std::shared_ptr<CItemBaseInfo> itemInfo);
    /// How many icons stand for an amount: its leading digit. Each further digit widens `nSize` by a tenth.
    static int CalShowRewardItemCountAndSize(double dCount, int& nSize);

    // Missions

    void AddMissionItem(const engine::Vec3& vWorldPos);
    /// Once the points suffice, unrolls the current mission, drawing one if need be.
    void ShowMissionInfo(std::shared_ptr<CItemBaseInfo> arrived = nullptr);
    void MissionRewardItem(std::shared_ptr<QuestInfo> info);

    // The windows of the bottom bar. Opening the one that is up closes it.

    void OpenHeroInfo() { ToggleMenu(MIT_Hero); }
    void OpenGuardian() { ToggleMenu(MIT_Guardian); }
    void OpenItem() { ToggleMenu(MIT_Item); }
    /// The rebirth window.
    void OpenRevival() { ToggleMenu(MIT_Rebirth); }
    /// Closes all when that window is the open one, and answers whether it was.
    bool CheckMenuClose(MENU_INGAME_TYPE eType);
    void OpenInfoWindow(MENU_INGAME_TYPE eType);
    void OnMenuClose();
    void OnCloseAllMenu();
    void OnLockMenu(MENU_INGAME_TYPE eType, bool bLock);
    UIHeroInfoWindow* GetHeroInfoWindow() const;
    UIGuardianWindow* GetGuardianWindow() const;
    UIItemWindow* GetItemWindow() const;
    UIRebirthWindow* GetRebirthWindow() const;

    // What the windows ask for

    bool OnUnitEnchantStart(MainAbilityType eAbilityType, double dCost);
    /// Whether the player can pay for the next level of defence.
    bool IsUnitEnchantAlram() const;
    bool OnSelectGuardian(const rtDataGuardian* guardianData);
    void OnDespawnGuardian(int nGuardianIndex);
    void OnItemBuy(GAMEITEM_TYPE eType, int nCount);
    bool OnGoldExchange(double dExchangeValue);
    void OnClickRebirth();
    void OnRebirthStart(bool bADS);
    void OnBuyRebirthUpgrade(int nIndex);

    // The buttons

    void RefreshSkillInfo();
    /// Without a record the slot is hidden.
    void SetSkillInfo(const CSkillSlotInfo* skillInfo, int slotIndex);
    void StartBossBattle() { OnBossBattleStartEvent(); }
    void OnGoCampsite() { OnGoCampsiteEvent(); }
    void OnStartGoldDungeon();
    void OpenOption();
    void OpenShop();
    void OpenChallenge();
    void OpenAchievement();
    void OpenBuffRouletteADSReward();
    void OnBuffRouletteADSReward(UIMessageBox* box);
    void StartBuffRoulette(const rtDataShop* rewardItem, int nCount);
    void CancleBuffRouletteADS();

    /// The controls that the training and the boss rumble hide and show.
    std::vector<engine::Handle<engine::Node>> m_tranSkill;
    engine::Handle<UIAutoSkillItem> m_UIAutoSkillItem;
    engine::Handle<UIGameSpeedItem> m_UIGameSpeedItem;
    engine::Handle<UIHolyBulletItem> m_UIHolyBulletItem;
    engine::Handle<UIPotionItem> m_UIPotionItem;
    engine::Handle<engine::Node> m_objBossBtn;
    engine::Handle<UIMenuInGame> m_UIMenuButton;
    /// The first is the campsite's.
    std::vector<engine::Handle<engine::Node>> m_arrayMenuIcon;
    /// By `MENU_INGAME_TYPE`.
    std::array<engine::Handle<UIMenuInGameWindow>, MIT_None> m_UIInfoWindow;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetLocalize() override;
    void OnLanguageChangeMode() override;

    void CreateGuardianSkills();
    void InitAutoSkillItem();
    void InitGameSpeedItem();
    void InitWindows(GAME_MODE_TYPE eGameModeType);
    void ToggleMenu(MENU_INGAME_TYPE eType);
    void UpdateBuffRouletteMenu();
    void UpdateGoldDungeonMenu();
    void EndBuffRouletteVideo();

    HUDManager& RootOf(const Unit& unit) const;
    engine::Vec3 ToScreen(const engine::Vec3& vWorldPos) const;
    /// Gives the fly-in its target and its effects by the kind of item; false when that kind has no target.
    bool Aim(stGetItemEffect& effect) const;
    void Launch(stGetItemEffect effect, const engine::Vec3& vStartPos, int nCount, bool bDelayTime);

    engine::Handle<Player> m_PlayerUnit;
    engine::Handle<HUDManager> m_AllyHUDRoot, m_EnemyHUDRoot;
    engine::Handle<CameraManager> m_CameraManager;
    std::vector<engine::Handle<UISkill>> m_listSkill;
    engine::Handle<UISkill> m_skillTemplate;
    engine::Handle<UIBuffManager> m_UIBuffManager;
    engine::Handle<engine::Node> m_tranGuardian;
    std::vector<engine::Handle<UIGuardianSkill>> m_listGuardianSkill;
    engine::Handle<UIGuardianSkill> m_guardianSkillTemplate;
    engine::Handle<engine::Sprite> m_spriteBossIcon, m_spriteBossAlarm;
    engine::Handle<engine::ProgressBar> m_progressBossHP;
    engine::Handle<engine::Label> m_labelBossHP;
    engine::Handle<engine::Node> m_objWarnning;
    engine::Handle<UIMenuBuffRouletteADS> m_UIBuffRouletteMenuADS;
    engine::Handle<UIMenuGoldDungeon> m_UIMenuGoldDungeon;
    bool m_bViewWindow = false;
    engine::Handle<UIGetItemManager> m_UIGetItemManager;
    engine::Handle<UIKillCount> m_KillCount;
    engine::Handle<UIMissionInfo> m_UIMissionInfo;
    engine::Vec3 m_vCampsiteIconPos;
    bool m_bUseBuffRouletteMenuADS = true, m_bUseMission = true, m_bUseGoldDungeon = true;
    /// The developers' frame counter.
    engine::Handle<TestDebug> m_CheckFrame;

    CorvaneEventListener OnBossBattleStartEvent, OnGoCampsiteEvent, OnGoGoldDungeonEvent;
    CorvaneEventListenerIntParam OnUseSkillEvent, OnUseGuardianSkillEvent, OnDespawnGuardianEvent;
    CorvaneEventListeneGuardianSpawn OnSpawnGuardianEvent;
    CorvaneEventListenerBoolParam OnRebirthEvent, OnAutoSkillEvent;
    CorvaneEventListeneGameItemInfoBoolParam OnGameSpeedEvent;
};
