/*
 * Runs the adventure mode's battle screen: it passes battle events to the unit displays, the boss
 * bar, the buffs and the item buttons, and the player's choices to listeners set by the mode.
 * Units are sorted by side, allies to one display root and all others to another. InitUI brings in
 * the UI manager that the level, goods and stage name calls go through, and SetEvent stores the
 * listeners and sets up the item buttons. The player's game info may still be absent in the first
 * frames, but most setup calls need it.
 */
#include "screens/battle/hud/UIAdventureMode.h"

#include <cmath>

#include "battle/buffs/Buff.h"
#include "battle/units/Player.h"
#include "battle/units/Unit.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "online/panels/TestDebug.h"
#include "player/economy/GoodsText.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDManager.h"
#include "screens/battle/guardians/UIGuardianSkill.h"
#include "screens/battle/hud/UIKillCount.h"
#include "screens/battle/hud/UIMissionInfo.h"
#include "screens/battle/hud/UISkill.h"
#include "screens/battle/items/UIAutoSkillItem.h"
#include "screens/battle/items/UIHolyBulletItem.h"
#include "screens/battle/items/UIPotionItem.h"
#include "ui/RUITools.h"
#include "ui/hud/UIBuffManager.h"
#include "ui/hud/UIGetItem.h"
#include "ui/hud/UIMenuButtons.h"
#include "ui/menus/UIMenuInGameWindow.h"
#include "ui/root/UIManager.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIAdventureMode);

namespace {

bool IsAlly(const Unit& unit) { return unit.GetUnitDetailType() == UDT_ALLY; }

// Texts start at the top of the unit: one standing at y = 1 with a height of 2 gets its text at y
// = 3.
engine::Vec3 TextPosition(const Unit& unit) { return unit.GetPosition() + engine::kUp * unit.GetColHeight(); }

}  // namespace

void UIAdventureMode::Describe(engine::Fields& fields) {
    UIMode::Describe(fields);
    fields.Add("m_AllyHUDRoot", m_AllyHUDRoot);
    fields.Add("m_EnemyHUDRoot", m_EnemyHUDRoot);
    fields.Add("m_tranSkill", m_tranSkill);
    fields.Add("m_skillTemplate", m_skillTemplate);
    fields.Add("m_UIBuffManager", m_UIBuffManager);
    fields.Add("m_tranGuardian", m_tranGuardian);
    fields.Add("m_guardianSkillTemplate", m_guardianSkillTemplate);
    fields.Add("m_UIAutoSkillItem", m_UIAutoSkillItem);
    fields.Add("m_UIGameSpeedItem", m_UIGameSpeedItem);
    fields.Add("m_UIHolyBulletItem", m_UIHolyBulletItem);
    fields.Add("m_UIPotionItem", m_UIPotionItem);
    fields.Add("m_objBossBtn", m_objBossBtn);
    fields.Add("m_spriteBossIcon", m_spriteBossIcon);
    fields.Add("m_spriteBossAlarm", m_spriteBossAlarm);
    fields.Add("m_progressBossHP", m_progressBossHP);
    fields.Add("m_labelBossHP", m_labelBossHP);
    fields.Add("m_objWarnning", m_objWarnning);
    fields.Add("m_UIBuffRouletteMenuADS", m_UIBuffRouletteMenuADS);
    fields.Add("m_UIMenuButton", m_UIMenuButton);
    fields.Add("m_UIMenuGoldDungeon", m_UIMenuGoldDungeon);
    fields.Add("m_UIInfoWindow", m_UIInfoWindow);
    fields.Add("m_UIGetItemManager", m_UIGetItemManager);
    fields.Add("m_arrayMenuIcon", m_arrayMenuIcon);
    fields.Add("m_KillCount", m_KillCount);
    fields.Add("m_UIMissionInfo", m_UIMissionInfo);
    fields.Add("m_CheckFrame", m_CheckFrame);
    fields.Operation("StartBossBattle", &UIAdventureMode::StartBossBattle);
    fields.Operation("OnGoCampsite", &UIAdventureMode::OnGoCampsite);
    fields.Operation("OnStartGoldDungeon", &UIAdventureMode::OnStartGoldDungeon);
    fields.Operation("OpenHeroInfo", &UIAdventureMode::OpenHeroInfo);
    fields.Operation("OpenGuardian", &UIAdventureMode::OpenGuardian);
    fields.Operation("OpenItem", &UIAdventureMode::OpenItem);
    fields.Operation("OpenRevival", &UIAdventureMode::OpenRevival);
    fields.Operation("OnCloseAllMenu", &UIAdventureMode::OnCloseAllMenu);
    fields.Operation("OpenOption", &UIAdventureMode::OpenOption);
    fields.Operation("OpenShop", &UIAdventureMode::OpenShop);
    fields.Operation("OpenChallenge", &UIAdventureMode::OpenChallenge);
    fields.Operation("OpenAchievement", &UIAdventureMode::OpenAchievement);
    fields.Operation("OpenBuffRouletteADSReward", &UIAdventureMode::OpenBuffRouletteADSReward);
}

void UIAdventureMode::OnCreated() {
    UIMode::OnCreated();
    ShowBossBtn(false);
    ShowWarnning(false);
    // The windows' nodes are switched on here, whatever state the scene left them in.
    for (UIMenuInGameWindow* window : m_UIInfoWindow) RUITools::SetActive(window, true);
    RUITools::SetActive(m_CheckFrame, false);
    RUITools::SetActive(m_UIMissionInfo, false);
    m_UIMissionInfo->SetEvent({this, &UIAdventureMode::MissionRewardItem});
    RUITools::SetActive(m_KillCount, true);
}

void UIAdventureMode::OnFirstFrame() {
    UIMode::OnFirstFrame();
    RUITools::SetActive(m_UIBuffRouletteMenuADS, false);
    RUITools::SetActive(m_UIMenuGoldDungeon, false);
    // The first icon's place is noted once, on the first frame, so the array needs at least one
    // entry.
    m_vCampsiteIconPos = m_arrayMenuIcon.at(0)->Position();
    if (m_getPlayerGameInfo) ShowMissionInfo();
}

void UIAdventureMode::OnFrame() {
    UIMode::OnFrame();
    // The menus below depend on the player's game info, so frames before it arrives only run the
    // base class.
    if (!m_getPlayerGameInfo) return;
    UpdateBuffRouletteMenu();
    UpdateGoldDungeonMenu();
}

void UIAdventureMode::SetLocalize() {
    RUITools::LocalizeLabels(m_labelLocalize,
                             {"$strKey_UI_Achievement_Name", "$strKey_UI_Bar_Name", "$strKey_UI_Option_Name",
                              "$strKey_UI_NonCheckReward_Name", "$strKey_UI_Challenge_Name"});
}

void UIAdventureMode::OnLanguageChangeMode() {
    m_UIMenuButton->OnLanguageChange();
    for (UIMenuInGameWindow* window : m_UIInfoWindow) window->OnLanguageChange();
    m_AllyHUDRoot->OnLanguageChangeMode();
    m_EnemyHUDRoot->OnLanguageChangeMode();
    // The mission text is rebuilt from its data, since it is not one of the fixed labels that
    // SetLocalize covers.
    m_UIMissionInfo->UpdateMissionInfo();
}

void UIAdventureMode::InitUI(UIManager* uiManager) {
    UIMode::InitUI(uiManager);
    // The goods menu is made before UpdateGoods fills it. Both updates read the player's game info
    // without a check, so it must be set before InitUI.
    uiManager->CreateMenuGoods({this, &UIAdventureMode::OpenShop});
    UpdateGoods();
    UpdateEXP();
    CreateGuardianSkills();
}

void UIAdventureMode::InitHUD(CameraManager* cameraManager) {
    m_CameraManager = cameraManager;
    // Each root gets the battle camera and the UI camera. The latter comes from the UI manager, so
    // InitUI has to run before this.
    m_AllyHUDRoot->Init(cameraManager->m_InGameCamera, m_getUIManager->m_UICamera);
    m_EnemyHUDRoot->Init(cameraManager->m_InGameCamera, m_getUIManager->m_UICamera);
}

void UIAdventureMode::SetEvent(CorvaneEventListener bossBattleEvent, CorvaneEventListenerIntParam useSkillEvent,
                               CorvaneEventListenerIntParam useGuardianSkillEvent,
                               CorvaneEventListenerBoolParam toggleAutoSkillEvent,
                               CorvaneEventListeneGameItemInfoBoolParam toggleGameSpeedItemEvent,
                               CorvaneEventListeneGameItemInfoBoolParam toggleHolyBulletItemEvent,
                               CorvaneEventListeneGameItemInfoParam usePotionItemEvent,
                               CorvaneEventListener goCampsiteEvent,
                               CorvaneEventListeneGuardianSpawn spawnGuardianEvent,
                               CorvaneEventListenerIntParam despawnGuardianEvent,
                               CorvaneEventListenerBoolParam rebirthEvent, CorvaneEventListener goGoldDungeonEvent) {
    OnBossBattleStartEvent = std::move(bossBattleEvent);
    OnUseSkillEvent = std::move(useSkillEvent);
    OnUseGuardianSkillEvent = std::move(useGuardianSkillEvent);
    OnAutoSkillEvent = std::move(toggleAutoSkillEvent);
    OnGameSpeedEvent = std::move(toggleGameSpeedItemEvent);
    OnGoCampsiteEvent = std::move(goCampsiteEvent);
    OnSpawnGuardianEvent = std::move(spawnGuardianEvent);
    OnDespawnGuardianEvent = std::move(despawnGuardianEvent);
    OnRebirthEvent = std::move(rebirthEvent);
    OnGoGoldDungeonEvent = std::move(goGoldDungeonEvent);

    // These two read the listeners from the members, so they come after the assignments above. The
    // members are kept because UpdateItemInfo sets the same buttons up again later; the holy
    // bullet and potion listeners are handed straight to their buttons.
    InitAutoSkillItem();
    InitGameSpeedItem();
    const CorvaneEventListener openItem{this, &UIAdventureMode::OpenItem};
    const CorvaneEventListenerStringParam showLine{this, &UIMode::SetAlramLineMessage};
    m_UIHolyBulletItem->Init(m_getPlayerGameInfo, std::move(toggleHolyBulletItemEvent), openItem, showLine);
    m_UIPotionItem->Init(m_getPlayerGameInfo, std::move(usePotionItemEvent), openItem, showLine);
}

void UIAdventureMode::InitAutoSkillItem() {
    // The button is hidden while the player has no such item, yet it is still initialised, so that
    // it is ready when UpdateItemInfo shows it.
    RUITools::SetActive(m_UIAutoSkillItem, m_getPlayerGameInfo->GetAutoSkillItem() != nullptr);
    m_UIAutoSkillItem->Init(m_getPlayerGameInfo, OnAutoSkillEvent);
}

void UIAdventureMode::InitGameSpeedItem() {
    RUITools::SetActive(m_UIGameSpeedItem, m_getPlayerGameInfo->GetGameSpeedItem() != nullptr);
    m_UIGameSpeedItem->Init(m_getPlayerGameInfo, OnGameSpeedEvent);
}

void UIAdventureMode::UpdateItemInfo(const rtDataItem* updateItem) {
    // The cast gives null both for a null item and for one that is no game item, and either is
    // ignored. Of the game items only the two whose buttons appear with ownership matter here.
    const auto* gameItem = dynamic_cast<const rtDataGameItem*>(updateItem);
    if (!gameItem) return;
    if (gameItem->m_GameItemType == GAT_AUTOSKILL) InitAutoSkillItem();
    if (gameItem->m_GameItemType == GAT_GAMESPEED) InitGameSpeedItem();
}

void UIAdventureMode::InitPlayerUnit(Player* playerUnit) { m_PlayerUnit = playerUnit; }

void UIAdventureMode::InitPlayerUnitInfo(std::shared_ptr<PlayerUnitInfo> unitInfo, GAME_MODE_TYPE eGameModeType) {
    // The base class goes first, as the skills and windows set up below draw on the unit info it
    // is given.
    UIMode::InitPlayerUnitInfo(std::move(unitInfo), eGameModeType);
    RefreshSkillInfo();
    InitWindows(eGameModeType);
    SetSurvivalLiveDay(m_getPlayerGameInfo->GetClearDayCount());
    // The guardian menu is locked whatever the mode, and only after the windows have been
    // initialised.
    OnLockMenu(MIT_Guardian, true);
}

// Only UDT_ALLY counts as the player's side; a boss or any other type goes to the enemy root.
HUDManager& UIAdventureMode::RootOf(const Unit& unit) const { return IsAlly(unit) ? *m_AllyHUDRoot : *m_EnemyHUDRoot; }

void UIAdventureMode::OnUnitViewName(Unit* unit, const engine::Color& color) {
    RootOf(*unit).AddViewName(unit, "name", color);
}

void UIAdventureMode::OnUnitViewName(Unit* unit, const std::string& strName, const engine::Color& color) {
    RootOf(*unit).AddViewName(unit, strName, "name", color);
}

void UIAdventureMode::OnUnitGage(Unit* unit) {
    // An ally that is a clone gets its own kind of gauge; an enemy clone keeps the common one.
    const bool bClone = IsAlly(*unit) && unit->GetUnitType() == UT_CLONEONESELF;
    RootOf(*unit).AddUnitGage(unit, bClone ? HUD_ONESELF_GAGE : HUD_GAGE);
}

void UIAdventureMode::OnUnitHpGage(Unit* unit, double dCurGage, double dMaxGage) {
    // The gauge takes its fill from the unit, not from the two amounts passed in, which serve only
    // the boss label and the potion button. The unit's own health must therefore be up to date
    // before this call.
    RootOf(*unit).SetHpGage(unit, unit->GetUnitHpRate());
    if (unit->GetUnitDetailType() == UDT_BOSS) {
        // The boss bar is filled even while hidden, so it is right when ShowBossHP turns it on.
        RUITools::SetFillAmount(m_progressBossHP, unit->GetUnitHpRate());
        RUITools::SetLabelText(m_labelBossHP, engine::Format("{0}/{1}", UIFuntion::GetMeasureString(dCurGage),
                                                             UIFuntion::GetMeasureString(dMaxGage)));
    }
    // Only the player's own health reaches the potion button; clones and other allies are left
    // out.
    if (IsAlly(*unit) && unit->GetUnitType() == UT_PLAYER) m_UIPotionItem->SetHpInfo(dCurGage, dMaxGage);
}

void UIAdventureMode::OnUnitDamaged(Unit* unit, double dDamage, bool bCritical, DAMAGE_TYPE) {
    if (!unit) return;
    // The fraction is cut off, not rounded, so 12.9 shows as 12. The minus sign marks damage to
    // the player; other units show the bare number.
    const std::string strText =
        (unit->GetUnitType() == UT_PLAYER ? "-" : "") + UIFuntion::GetMeasureString(std::trunc(dDamage));
    RootOf(*unit).AddText(unit, "Damage", strText, TextPosition(*unit), HUD_DAMAGE);
    // A critical hit adds its mark to the damage text instead of replacing it.
    if (bCritical) RootOf(*unit).AddCritical(unit, TextPosition(*unit));
}

void UIAdventureMode::OnUnitHeal(Unit* unit, double dHeal) {
    // A heal that arrives after death shows nothing.
    if (!unit || unit->IsDead()) return;
    RootOf(*unit).AddText(unit, "Heal", "+" + UIFuntion::GetMeasureString(dHeal), TextPosition(*unit), HUD_DAMAGE);
}

// Gold texts go to the ally root whichever side the unit is on, so a fallen enemy's gold appears
// there too.
void UIAdventureMode::OnGetGold(Unit* unit, double dGetAmount) {
    if (unit)
        m_AllyHUDRoot->AddText(unit, "Gold", UIFuntion::GetMeasureString(dGetAmount), TextPosition(*unit), HUD_GOLD);
}

void UIAdventureMode::OnAddBuff(Buff* buff) {
    // A buff that the manager does not accept brings no message either.
    if (!m_UIBuffManager->AddBuff(buff)) return;
    // The flag picks the colour of the line, and [-] ends it. The buff's name is translated first
    // and then set into the translated sentence.
    SetAlramLineMessage((buff->GetBuffDeBuff() ? "[6FCFFF]" : "[FF6D6D]") +
                        ToLocalize("$strKey_UI_Message_Buff_Alram", ToLocalize(buff->GetBuffName())) + "[-]");
}

void UIAdventureMode::OnSubBuff(Buff* buff) { m_UIBuffManager->SubBuff(buff); }

void UIAdventureMode::ShowBossBtn(bool bShow, int nBossLevel) {
    RUITools::SetActive(m_objBossBtn, bShow);
    // Hiding stops here, so the level matters only when showing, and the sprites keep their last
    // pictures. Level 3 picks Icon_Boss_Img_3 and Icon_Boss_Alarm_3.
    if (!bShow) return;
    RUITools::SetSprite(m_spriteBossIcon, engine::Format("Icon_Boss_Img_{0}", nBossLevel));
    RUITools::SetSprite(m_spriteBossAlarm, engine::Format("Icon_Boss_Alarm_{0}", nBossLevel));
}

void UIAdventureMode::ShowBossHP(bool bShow) { RUITools::SetActive(m_progressBossHP, bShow); }

void UIAdventureMode::ShowWarnning(bool bShow) { RUITools::SetActive(m_objWarnning, bShow); }

void UIAdventureMode::UpdateEXP() {
    // The level, the progress within it and the mark for the highest level go over together, so
    // the display never mixes old and new values.
    m_getUIManager->UpdateLevelInfo(m_getPlayerGameInfo->GetPlayerLevel(), m_getPlayerGameInfo->GetCurExpRate(),
                                    m_getPlayerGameInfo->IsLevelMax());
}

void UIAdventureMode::UpdateGoods() { m_getUIManager->UpdateGoods(m_getPlayerGameInfo); }

void UIAdventureMode::ShowNextStageName(std::string_view strName, std::string_view strSubName,
                                        const engine::Color& color, CorvaneEventListener callback) {
    m_getUIManager->ShowNextStageName(strName, strSubName, color, std::move(callback));
}

void UIAdventureMode::ShowBossRumbleStageName(std::string_view strName, CorvaneEventListener callback) {
    m_getUIManager->ShowBossRumbleStageName(strName, std::move(callback));
}

void UIAdventureMode::HideNextStageName() { m_getUIManager->HideNextStageName(); }

engine::Vec3 UIAdventureMode::ShowKillCount(int nKillCount, double dReward, const std::string& strKill) {
    m_KillCount->SetInfo(nKillCount, dReward, strKill);
    // The counter's position is handed back so that the caller need not know the widget.
    return m_KillCount->GetPosition();
}
