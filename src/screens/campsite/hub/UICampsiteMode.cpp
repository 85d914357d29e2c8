/*
 * Runs the campsite screen and ties its panels to the player's data. InitPlayerGameInfo supplies
 * the player, InitUI then gives the panels their listeners and data, and SetEvent completes the
 * boss rumble panel. Player actions come back from the panels to the handlers here, which let
 * ContentsManager make the change and then refresh the views that show it. The menu, the camera
 * and the background are switched together when a page opens.
 */
#include "screens/campsite/hub/UICampsiteMode.h"

#include "data/CheatManager.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/PlayerListeners.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/ShopManager.h"
#include "player/items/ItemInfo.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/cameras/CampsiteCameraMove.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/artifacts/UIArtifactBuy.h"
#include "screens/campsite/artifacts/UIArtifactInfo.h"
#include "screens/campsite/guardians/UIGuardianInfo.h"
#include "screens/campsite/hero/ViewerUnit.h"
#include "screens/campsite/inventory/UIEquipCompose.h"
#include "screens/campsite/inventory/UIInventory.h"
#include "screens/campsite/rumble/UIBossRumble.h"
#include "screens/campsite/skills/UISkillInfo.h"
#include "screens/rewards/attendance/UIAttendance.h"
#include "ui/RUITools.h"
#include "ui/hud/UIMenuButtons.h"
#include "ui/options/UIOption.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"
#include "ui/root/UIManager.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

// Camera page numbers. OpenPage works its number out from the menu type, so the campsite has to
// stay at 0.
constexpr int kCampsitePage = 0, kBossRumblePage = 3;
constexpr std::string_view kTips[] = {"$strKey_UI_Message_Game_WarningMessage",
                                      "$strKey_UI_Message_Game_WarningMessage2",
                                      "$strKey_UI_Message_Game_WarningMessage3"};
// Taken from the array, so the tips can grow without a second number to change.
constexpr int kTipCount = std::size(kTips);

}  // namespace

QUORVI_COMPONENT(UICampsiteMode);

// Fields and operations are registered under text names. Renaming a member does not change its
// text, so the two have to be kept in step by hand.
void UICampsiteMode::Describe(engine::Fields& fields) {
    UIMode::Describe(fields);
    fields.Add("m_objMenuLeft", m_objMenuLeft);
    fields.Add("m_objMenuRight", m_objMenuRight);
    fields.Add("m_objMenuBottom", m_objMenuBottom);
    fields.Add("m_UIInventory", m_UIInventory);
    fields.Add("m_labelSurvivalDay", m_labelSurvivalDay);
    fields.Add("m_labelEventReward", m_labelEventReward);
    fields.Add("m_labelWarningMessage", m_labelWarningMessage);
    fields.Add("m_objCampsiteBackGround", m_objCampsiteBackGround);
    fields.Add("m_objTimeMachine", m_objTimeMachine);
    fields.Add("m_objEventReward", m_objEventReward);
    fields.Add("m_objLeague", m_objLeague);
    fields.Add("m_objLeagueParticipation", m_objLeagueParticipation);
    fields.Add("m_tranLevelEffect", m_tranLevelEffect);
    fields.Add("m_tranHeroPlace", m_tranHeroPlace);
    fields.Add("m_btnEventReward", m_btnEventReward);
    fields.Add("m_UIMenuButton", m_UIMenuButton);
    fields.Add("m_UIGuardian", m_UIGuardian);
    fields.Add("m_UISkillInfo", m_UISkillInfo);
    fields.Add("m_UIArtifactInfo", m_UIArtifactInfo);
    fields.Add("m_UIBossRumble", m_UIBossRumble);
    fields.Add("m_UIMiniGame", m_UIMiniGame);
    fields.Operation("OpenGuardian", &UICampsiteMode::OpenGuardian);
    fields.Operation("OpenInventory", &UICampsiteMode::OpenInventory);
    fields.Operation("OpenCampsite", &UICampsiteMode::OpenCampsite);
    fields.Operation("OpenSkill", &UICampsiteMode::OpenSkill);
    fields.Operation("OpenArtifact", &UICampsiteMode::OpenArtifact);
    fields.Operation("OpenBossRumble", &UICampsiteMode::OpenBossRumble);
    fields.Operation("OpenMiniGame", &UICampsiteMode::OpenMiniGame);
    fields.Operation("OpenShop", &UICampsiteMode::OpenShop);
    fields.Operation("OpenChallenge", &UICampsiteMode::OpenChallenge);
    fields.Operation("OpenAchievement", &UICampsiteMode::OpenAchievement);
    fields.Operation("OpenRank", &UICampsiteMode::OpenRank);
    fields.Operation("OpenOption", &UICampsiteMode::OpenOption);
    fields.Operation("OpenGooglePlay", &UICampsiteMode::OpenGooglePlay);
    fields.Operation("OpenGameCenter", &UICampsiteMode::OpenGameCenter);
    fields.Operation("OpenTimeMachine", &UICampsiteMode::OpenTimeMachine);
    fields.Operation("OpenEquipCompose", &UICampsiteMode::OpenEquipCompose);
    fields.Operation("OpenGift", &UICampsiteMode::OpenGift);
    fields.Operation("OpenAttendance", &UICampsiteMode::OpenAttendance);
    fields.Operation("OpenLeague", &UICampsiteMode::OpenLeague);
    fields.Operation("OnClickAppLink", &UICampsiteMode::OnClickAppLink);
    fields.Operation("OnClickEventReward", &UICampsiteMode::OnClickEventReward);
}

void UICampsiteMode::OnCreated() {
    UIMode::OnCreated();
    SetActive(m_objLeague, false);
    SetActive(m_objEventReward, CheatManager::Instance()->IsOpenCheat(CT_EventReward));
}

void UICampsiteMode::InitPlayerGameInfo(PlayerGameInfo* gameInfo) {
    UIMode::InitPlayerGameInfo(gameInfo);
    m_UIMiniGame->SetMedalCount(gameInfo->GetMedal());
    // Stays hidden until the player has been reborn at least once.
    SetActive(m_objTimeMachine, gameInfo->GetRebirthCount() > 0);
}

// Needs the player and the unit record to be set already, since both are used here without a
// check.
void UICampsiteMode::InitUI(UIManager* uiManager) {
    UIMode::InitUI(uiManager);
    PlayerGameInfo* player = m_getPlayerGameInfo;
    uiManager->CreateMenuGoods({this, &UICampsiteMode::OpenShop});
    uiManager->UpdateGoods(player);
    uiManager->UpdateLevelInfo(player->GetPlayerLevel(), player->GetCurExpRate(), player->IsLevelMax());
    uiManager->AddUIMode(this);
    UIFuntion::CreateLevelEffectObject(player->GetPlayerLevel(), m_tranLevelEffect);
    SetSurvivalLevel();
    // None when the model has no template, so later uses test it. It is given the same record as
    // the inventory, so a change of equipment only needs a redraw here.
    m_HeroAtFire = ViewerUnit::Create(m_getPlayerUnitInfo, m_tranHeroPlace);

    // One goods check serves both the inventory and the skill panel.
    const CorvaneEventListenerCheckGoods checkGoods{ContentsManager::Instance(), &ContentsManager::OnCheckGoods};
    m_UIGuardian->Init(nullptr);
    m_UIInventory->Init({this, &UICampsiteMode::OnItemEnchantStart}, {this, &UICampsiteMode::OnItemOptionChangeDone},
                        {this, &UICampsiteMode::OnItemEquipUnEquip}, checkGoods,
                        {this, &UICampsiteMode::OnUpdateExclamationEquipItemIcon},
                        {this, &UICampsiteMode::OnFixedUnitEnchantStart});
    // Each panel gets its listeners before its data, so they are in place should filling the panel
    // raise one.
    m_UIInventory->SetInfo(player, m_getPlayerUnitInfo);
    m_UISkillInfo->Init({this, &UICampsiteMode::OnSkillEquip}, {this, &UICampsiteMode::OnSkillUnEquip},
                        {this, &UICampsiteMode::OnChangeRune}, {this, &UICampsiteMode::OnLearnSkillRune}, checkGoods);
    m_UISkillInfo->SetInfo(player);
    m_UIArtifactInfo->Init({this, &UICampsiteMode::OnArtifactBuy},
                           {this, &UICampsiteMode::OnRefreshArtifactBuyProductItem});
    m_UIArtifactInfo->SetInfo(player, player->GetArtifactBuyItemList());
}

void UICampsiteMode::SetCameraMove(CampsiteCameraMove* cameraMove) { m_getCameraMove = cameraMove; }

// The battle start comes from the caller, so this is a step apart from InitUI. The point and
// reward listeners go straight to ContentsManager and do not pass through the handlers of this
// class. The last one leads back to the campsite page.
void UICampsiteMode::SetEvent(CorvaneEventListener bossRumbleBattleStartEvent) {
    m_UIBossRumble->SetEvent({ContentsManager::Instance(), &ContentsManager::OnBossRumblePointInit},
                             {ContentsManager::Instance(), &ContentsManager::OnBossRumblePointBuy},
                             std::move(bossRumbleBattleStartEvent),
                             {ContentsManager::Instance(), &ContentsManager::OnBossRumbleCoolTimeRewardItemUnlock},
                             {ContentsManager::Instance(), &ContentsManager::OnBossRumbleCoolTimeRewardOpenImmediately},
                             {ContentsManager::Instance(), &ContentsManager::OnRewardBossRumbleCoolTimeRewardItem},
                             {this, &UICampsiteMode::OpenCampsite});
    m_UIBossRumble->SetInfo(m_getPlayerGameInfo);
}

void UICampsiteMode::SetSurvivalLevel() {
    SetLabelText(m_labelSurvivalDay,
                 ToLocalize("$strKey_UI_Bar_SurvivalDay", m_getPlayerGameInfo->GetSurvivalModeLiveDay()));
}

void UICampsiteMode::OnFrame() {
    // Without a player nothing runs, the base class's frame step included.
    if (!m_getPlayerGameInfo) return;
    UIMode::OnFrame();
    // The timer counts down in seconds and starts again at 10 once it falls below 0. The index
    // wraps round: with three tips, (2 + 1) % 3 = 0 brings back the first.
    if ((m_fWarningMessageChangeTime -= engine::DeltaTime()) < 0) {
        m_fWarningMessageChangeTime = 10;
        ShowTip(m_nWarningMessageIndex = (m_nWarningMessageIndex + 1) % kTipCount);
    }
    UpdateEventReward();
    UpdateLeagueButton();
    m_getPlayerGameInfo->UpdateChargeItem();
}

void UICampsiteMode::ShowTip(int nIndex) { m_labelWarningMessage->SetKey(kTips[nIndex]); }

void UICampsiteMode::OnLanguageChangeMode() {
    // The day label is built from a number and a translated text, so it has to be made again in
    // the new language.
    SetSurvivalLevel();
    m_UIMenuButton->OnLanguageChange();
    m_UIInventory->OnLanguageChange();
    m_UISkillInfo->OnLanguageChange();
    m_UIArtifactInfo->RefreshInfo(m_getPlayerGameInfo->GetArtifactBuyItemList());
    m_UIBossRumble->OnLanguageChange();
    // The random choice leaves m_nWarningMessageIndex alone. If the index is 0 and tip 2 is drawn
    // here, the next timed change still shows tip 1.
    ShowTip(VelmorFuntion::RandomIndex(kTipCount));
}

bool UICampsiteMode::UpdateAndroidBackkeyMode() {
    // True means the key has been dealt with. Until the introduction is done the key is swallowed;
    // after that it leads back to the campsite, and only on the campsite itself is it left to the
    // caller.
    if (!m_getPlayerGameInfo->GetTutorialCompleted(FTP_CampsiteIntroduction)) return true;
    if (m_UIMenuButton->GetCurMenuType() == MCT_Campsite) return false;
    OpenCampsite();
    return true;
}

void UICampsiteMode::ShowPage(int nPage) {
    m_getCameraMove->SetPage(nPage);
    SetActive(m_objCampsiteBackGround, nPage == kCampsitePage);
}

void UICampsiteMode::OpenPage(MENU_CAMPSITE_TYPE eMenu) {
    m_UIMenuButton->OnClickMenu(eMenu);
    // The page is the distance from the campsite entry, which gives 0 for the campsite itself. The
    // order of the menu types therefore has to match the order of the camera pages.
    m_getCameraMove->SetPage(eMenu - MCT_Campsite);
    if (eMenu == MCT_Inventory) m_UIInventory->InitWindow();
    if (eMenu == MCT_Skill) m_UISkillInfo->InitWindow();
    SetActive(m_objCampsiteBackGround, eMenu == MCT_Campsite);
    // The boss rumble page opens through its own method and not through this one, so its window is
    // reset at each page change made here.
    m_UIBossRumble->InitWindow();
}

void UICampsiteMode::OpenBossRumble() {
    const TimeManager& time = *TimeManager::Instance();
    if (!time.IsLoadTimeZoneComplete()) {
        // Only a time request still under way is worth waiting for. If loading has ended without a
        // complete result, or none is running, the error is shown at once.
        if (time.IsLoadedTimeZone() || !time.IsLoadingTimeZone()) return ShowNetworkError();
        StartRoutine(OpenBossRumbleOnceTimed());
    } else if (CheckSocialLogin()) {
        // The menu closes only after both the time and the login have been checked, so a refusal
        // leaves the present page as it is.
        m_UIMenuButton->OnAllCloseMenu();
        ShowPage(kBossRumblePage);
        m_UIBossRumble->OnOpen();
    }
}

engine::Routine UICampsiteMode::OpenBossRumbleOnceTimed() {
    co_await AwaitFreshTime();
    // The block goes first, so that it does not cover the page or the error. The second call
    // repeats all checks: with the time now complete it opens the page, and otherwise it ends in
    // the error or in another wait.
    UIScreenBlock::Hide();
    OpenBossRumble();
}

void UICampsiteMode::OpenShop() {
    m_getUIManager->OpenShop(m_getPlayerGameInfo);
    ShopManager::Instance()->InitNewOpenShopItem();
}

void UICampsiteMode::OpenChallenge() { m_getUIManager->OpenChallenge(m_getPlayerGameInfo); }

void UICampsiteMode::OpenAchievement() { m_getUIManager->OpenAchievement(m_getPlayerGameInfo); }

void UICampsiteMode::OpenOption() {
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIOption>(UI_OPTION))
        popup->SetEvent({this, &UICampsiteMode::CheckSocialLogin});
}

void UICampsiteMode::OpenGooglePlay() {
    // The login check comes first, so without a login the popup is not opened.
    if (CheckSocialLogin()) PopUpManager::Instance()->OpenPopUpUI(UI_GOOGLE_PLAY);
}

// Both buttons share one popup and one login check.
void UICampsiteMode::OpenGameCenter() { OpenGooglePlay(); }

void UICampsiteMode::OpenEquipCompose() {
    // The popup is filled only if the manager hands one back.
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIEquipCompose>(UI_EQUIP_COMPOSE))
        popup->SetInfo(m_getPlayerGameInfo);
}

void UICampsiteMode::OpenAttendance() {
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIAttendance>(UI_ATTENDANCE))
        popup->SetInfo(m_getPlayerGameInfo);
}

// The item itself does not matter, because the panels are refreshed as a whole. Medals are set
// apart, since OnUpdateItemInfo leaves the mini game out.
void UICampsiteMode::UpdateItemInfo(const rtDataItem*) {
    OnUpdateItemInfo();
    m_UIMiniGame->SetMedalCount(m_getPlayerGameInfo->GetMedal());
}

void UICampsiteMode::OnUpdateItemInfo() {
    m_UIInventory->RefreshItemInfo(true);
    m_UIArtifactInfo->RefreshInfo();
    m_UIBossRumble->RefreshInfo();
}

// The record has to change first: the inventory and the model by the fire both read it when they
// are refreshed.
void UICampsiteMode::OnItemEquipUnEquip(const std::shared_ptr<ItemInfo>& item, bool bEquip) {
    ContentsManager::Instance()->OnItemEquipUnEquip(m_getPlayerUnitInfo.get(), item, bEquip);
    m_UIInventory->RefreshItemInfo(true);
    if (m_HeroAtFire) m_HeroAtFire->ChangeEquipModel();
}

// Shared by enchanting, changing an option and buying an artifact. It runs after ContentsManager
// has made the change, so that the views pick up the new values.
void UICampsiteMode::AfterGearChange() {
    m_UIInventory->RefreshItemInfo(false);
    m_UIBossRumble->RefreshInfo();
    if (m_HeroAtFire) m_HeroAtFire->ChangeEquipModel();
}

void UICampsiteMode::OnItemEnchantStart(const std::shared_ptr<ItemInfo>& item) {
    ContentsManager::Instance()->OnItemEnchantStart(m_getPlayerUnitInfo.get(), item);
    AfterGearChange();
}

void UICampsiteMode::OnItemOptionChangeDone(const std::shared_ptr<ItemInfo>& item) {
    ContentsManager::Instance()->OnItemOptionChangeDone(m_getPlayerUnitInfo.get(), item);
    AfterGearChange();
}

void UICampsiteMode::OnUpdateExclamationEquipItemIcon() {
    // The icon shows as long as at least one equipment type is listed, and goes out when the list
    // is empty.
    m_UIMenuButton->OnMenuNewIcon(MCT_Inventory, !m_getPlayerGameInfo->m_listExclamationEquipItemType.empty());
}

bool UICampsiteMode::OnFixedUnitEnchantStart(MainAbilityType eType, double dCost) {
    // The result is kept because the refresh has to come between the purchase and the return. It
    // travels back through the hero window's OnEnchantStart to the row that asked. The refresh
    // runs after a refusal too.
    const bool bBought = ContentsManager::Instance()->OnFixedUnitEnchantStart(m_getPlayerUnitInfo.get(), eType, dCost);
    m_UIInventory->RefreshItemInfo(false);
    return bBought;
}

void UICampsiteMode::AfterSkillChange() {
    m_UISkillInfo->RefreshInfo();
    m_UIBossRumble->RefreshInfo();
    // Saved last, after the handler has made its change, so the saved data include it.
    m_getPlayerGameInfo->SaveData();
}

// The lobby builds its preview anew each time it opens, so a change of slots need not reach it here.
void UICampsiteMode::AfterSlotChange() {
    m_UISkillInfo->RefreshInfo();
    m_getPlayerGameInfo->SaveData();
}

// The handler passes the skill and the slot on as they come; checking their range is not done
// here.
void UICampsiteMode::OnSkillEquip(int nSkillIndex, int nSlotIndex) {
    ContentsManager::Instance()->OnSkillEquip(m_getPlayerUnitInfo.get(), nSkillIndex, nSlotIndex);
    AfterSlotChange();
}

void UICampsiteMode::OnSkillUnEquip(int nSlotIndex) {
    ContentsManager::Instance()->OnSkillUnEquip(m_getPlayerUnitInfo.get(), nSlotIndex);
    AfterSlotChange();
}

// Choosing a rune takes the wider refresh, which includes the boss rumble panel, while putting a
// skill into a slot does not.
void UICampsiteMode::OnChangeRune(int nSkillIndex, int nRuneIndex) {
    ContentsManager::Instance()->OnChangeRune(m_getPlayerUnitInfo.get(), nSkillIndex, nRuneIndex);
    AfterSkillChange();
}

void UICampsiteMode::OnLearnSkillRune(int nSkillIndex, int nRuneIndex) {
    ContentsManager::Instance()->OnLearnSkillRune(nSkillIndex, nRuneIndex);
    AfterSkillChange();
}

bool UICampsiteMode::OnArtifactBuy(UIArtifactBuyItem* buyItem) {
    // Read before anything is refreshed, because the effect at the end still needs it and the row
    // may show another artifact by then.
    const rtDataArtifact* artifact = buyItem->GetData();
    // Asks for the level above the present one: an artifact at level 2 is bought at level 3. A
    // refusal returns false and leaves the views untouched.
    if (!ContentsManager::Instance()->OnBuyArtifactItem(m_getPlayerUnitInfo.get(), artifact,
                                                        buyItem->GetInfo()->m_nLevel + 1))
        return false;
    AfterGearChange();
    m_UIArtifactInfo->RefreshInfo(m_getPlayerGameInfo->GetArtifactBuyItemList());
    // The effect comes after the list has been renewed, so that it plays on the row as it stands
    // after the purchase.
    m_UIArtifactInfo->ShowUpgradeArtifactEffect(artifact);
    return true;
}

void UICampsiteMode::OnRefreshArtifactBuyProductItem(int nRefreshPrice) {
    ContentsManager::Instance()->OnRefreshArtifactBuyItem(nRefreshPrice);
    // The list is read again from the player after the call, so the panel shows whatever offers
    // the player holds now.
    m_UIArtifactInfo->RefreshInfo(m_getPlayerGameInfo->GetArtifactBuyItemList());
}
