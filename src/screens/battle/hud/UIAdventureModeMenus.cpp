/*
 * Runs the bottom-bar windows, skill and guardian buttons, popups and the rewarded-video offer of
 * the battle display. Presses and window callbacks arrive here and go on to ContentsManager, to
 * the popup and UI managers, or to the listeners stored by the mode, and the windows are refreshed
 * afterwards. m_bViewWindow is the state shared by the window methods: it records whether a window
 * is up, and is handed to Open and Close. InitWindows must run before a window is used, since it
 * gives the windows the callbacks that lead back here.
 */
#include <algorithm>

#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "data/records/rtDataSkill.h"
#include "data/records/rtDataUnit.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/ShopManager.h"
#include "player/ports/OnlineServices.h"
#include "player/records/SkillRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "screens/battle/VideoOffer.h"
#include "screens/battle/guardians/UIGuardianSkill.h"
#include "screens/battle/guardians/UIGuardianWindow.h"
#include "screens/battle/hero/UIHeroInfoWindow.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/hud/UISkill.h"
#include "screens/battle/items/UIItemWindow.h"
#include "screens/battle/rebirth/UIRebirth.h"
#include "screens/battle/rebirth/UIRebirthWindow.h"
#include "screens/battle/roulette/UIBuffRoulette.h"
#include "ui/hud/UIMenuButtons.h"
#include "ui/menus/UIMenuInGameWindow.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/options/UIOption.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UIScreenBlock.h"
#include "ui/ports/UIOnline.h"
#include "ui/root/UIManager.h"

using CorvaneDataManager::ToLocalize;

// The buttons and the windows of the battle's display.

UIHeroInfoWindow* UIAdventureMode::GetHeroInfoWindow() const {
    // The cast yields null when the slot is empty or holds another window type. Callers here
    // dereference the result unchecked, so the slot must hold a UIHeroInfoWindow before
    // InitWindows runs; the three getters below follow the same rule.
    return dynamic_cast<UIHeroInfoWindow*>(m_UIInfoWindow[MIT_Hero].Get());
}

UIGuardianWindow* UIAdventureMode::GetGuardianWindow() const {
    return dynamic_cast<UIGuardianWindow*>(m_UIInfoWindow[MIT_Guardian].Get());
}

UIItemWindow* UIAdventureMode::GetItemWindow() const {
    return dynamic_cast<UIItemWindow*>(m_UIInfoWindow[MIT_Item].Get());
}

UIRebirthWindow* UIAdventureMode::GetRebirthWindow() const {
    return dynamic_cast<UIRebirthWindow*>(m_UIInfoWindow[MIT_Rebirth].Get());
}

void UIAdventureMode::InitWindows(GAME_MODE_TYPE eGameModeType) {
    // Binds the menu bar itself as the receiver, so m_UIMenuButton has to be set by now. All four
    // windows share this listener and the close listener.
    const CorvaneEventListenerMenuInGameTypeBoolParam alram{m_UIMenuButton.Get(), &UIMenuInGame::OnAlramIconActive};
    const CorvaneEventListener close{this, &UIAdventureMode::OnMenuClose};
    GetHeroInfoWindow()->Init(m_getPlayerGameInfo, m_getPlayerUnitInfo, {this, &UIAdventureMode::OnUnitEnchantStart},
                              alram, close);
    GetGuardianWindow()->Init(m_getPlayerGameInfo, m_getPlayerUnitInfo, {this, &UIAdventureMode::OnSelectGuardian},
                              {this, &UIAdventureMode::OnDespawnGuardian}, alram, close);
    GetItemWindow()->Init(m_getPlayerGameInfo, m_getPlayerUnitInfo, {this, &UIAdventureMode::OnItemBuy},
                          {this, &UIAdventureMode::OnGoldExchange}, alram, close);
    GetRebirthWindow()->Init(m_getPlayerGameInfo, m_getPlayerUnitInfo, {this, &UIAdventureMode::OnClickRebirth}, alram,
                             close, {this, &UIAdventureMode::OnBuyRebirthUpgrade});
    // Runs only after all four Init calls, so every window already has its player records and
    // listeners when it learns the game mode.
    for (UIMenuInGameWindow* window : m_UIInfoWindow) window->SetInfo(eGameModeType);
}

void UIAdventureMode::ToggleMenu(MENU_INGAME_TYPE eType) {
    // The menu bar knows which window is open. With the item window up, pressing Item closes
    // everything and stops here; pressing Hero goes on and switches windows.
    if (CheckMenuClose(eType)) return;
    OpenInfoWindow(eType);
    m_UIMenuButton->OnClickMenu(eType);
}

bool UIAdventureMode::CheckMenuClose(MENU_INGAME_TYPE eType) {
    if (m_UIMenuButton->GetOpenMenuType() != eType) return false;
    OnCloseAllMenu();
    return true;
}

void UIAdventureMode::OpenInfoWindow(MENU_INGAME_TYPE eType) {
    // Every window is told to open or close, so at most the one of the asked type stays up.
    // m_bViewWindow still holds the earlier state here: false when opening from a bare screen,
    // true when switching from one window to another. Setting it before the loop would make the
    // two cases look alike.
    for (UIMenuInGameWindow* window : m_UIInfoWindow)
        window->GetMenuType() == eType ? window->Open(m_bViewWindow) : window->Close(m_bViewWindow);
    m_CameraManager->ChangeCameraForUI(true, 0.3f, VelmorMath::easeOutQuart);
    m_bViewWindow = true;
}

// Resets the menu bar, the flag and the camera, but closes no window. The windows hold it as their
// close listener, and OnCloseAllMenu builds on it.
void UIAdventureMode::OnMenuClose() {
    m_UIMenuButton->OnAllCloseMenu();
    m_bViewWindow = false;
    m_CameraManager->ChangeCameraForUI(false, 0.2f, VelmorMath::easeOutQuart);
}

void UIAdventureMode::OnCloseAllMenu() {
    // Comes before the loop and clears m_bViewWindow, so every window receives false in Close,
    // unlike during a switch in OpenInfoWindow.
    OnMenuClose();
    for (UIMenuInGameWindow* window : m_UIInfoWindow) window->Close(m_bViewWindow);
}

void UIAdventureMode::OnLockMenu(MENU_INGAME_TYPE eType, bool bLock) { m_UIMenuButton->OnLockMenu(eType, bLock); }

bool UIAdventureMode::OnUnitEnchantStart(MainAbilityType eAbilityType, double dCost) {
    const bool bDone = ContentsManager::Instance()->OnUnitEnchantStart(m_getPlayerUnitInfo.get(), eAbilityType, dCost);
    // Refreshes the window whether or not the enchant went through; the result is only passed back
    // to the caller.
    GetHeroInfoWindow()->UpdateEnchant();
    return bDone;
}

bool UIAdventureMode::IsUnitEnchantAlram() const { return GetHeroInfoWindow()->IsDefenceEnchantReady(); }

void UIAdventureMode::CreateGuardianSkills() {
    for (int i = 0; i < CorvaneDataManager::TuningInt("IngameGuardianSpawnMaxCount"); ++i) {
        UIGuardianSkill& button = engine::Instantiate(*m_guardianSkillTemplate, m_tranGuardian);
        button.CalPosition(i);
        // Buttons are made once, up to the tuned maximum, and start hidden. m_listGuardianSkill
        // keeps them all, so hiding one later does not remove it.
        button.SetActive(false);
        m_listGuardianSkill.emplace_back(&button);
    }
}

bool UIAdventureMode::OnSelectGuardian(const rtDataGuardian* guardianData) {
    // Refuses once the selected guardians reach the limit: with a limit of 3, a third is accepted
    // while 2 are selected and a fourth is not. True means that the spawn listener was called.
    if (CorvaneDataManager::Tuning("IngameGuardianSpawnMaxCount") <= m_getPlayerGameInfo->GetSelectGuardians().size())
        return false;
    OnSpawnGuardianEvent(guardianData);
    return true;
}

void UIAdventureMode::OnDespawnGuardian(int nGuardianIndex) {
    OnDespawnGuardianEvent(nGuardianIndex);
    int nPlace = 0;
    for (UIGuardianSkill* button : m_listGuardianSkill) {
        // Hiding comes before the active test, so the leaving guardian's button takes no place and
        // the rest close the gap. With buttons at places 0, 1 and 2, removing the middle one
        // leaves the first at 0 and moves the last to 1.
        if (button->GetGuardianIndex() == nGuardianIndex) button->SetActive(false);
        if (button->GetActive()) button->CalPosition(nPlace++);
    }
    GetGuardianWindow()->OnDespawnGuardian(nGuardianIndex);
}

void UIAdventureMode::OnItemBuy(GAMEITEM_TYPE eType, int nCount) {
    // The shop row found for the item type decides what is bought; nCount goes only into the usage
    // log. A failed purchase logs nothing.
    if (!ContentsManager::Instance()->OnShopItemFastBuy(ShopManager::Instance()->GetShopDataForFastBuy(eType))) return;
    // Any type other than GAT_HOLYBULLET is logged as a potion, so a further item type would need
    // its own case here.
    OnlineServices::Get().GemUseLog(eType == GAT_HOLYBULLET ? GUT_BuyHollyBullet : GUT_BuyPotion, nCount, 0);
}

bool UIAdventureMode::OnGoldExchange(double dExchangeValue) {
    return ContentsManager::Instance()->OnGoldExchnage(dExchangeValue);
}

void UIAdventureMode::SetSurvivalLiveDay(int nClearDay) { GetRebirthWindow()->SetSurvivalLiveDay(nClearDay); }

void UIAdventureMode::OnClickRebirth() {
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIRebirth>(UI_REBIRTH);
    if (!popup) return;
    popup->SetEvent({this, &UIAdventureMode::OnRebirthStart});
    // The amount shown is the product of both values: a reward of 50 and a tuned count of 10 would
    // show 500.
    popup->SetInfo(m_getPlayerGameInfo->GetADSRebirthReward() *
                   CorvaneDataManager::Tuning("SurvivalModeRebirthGoldMonsterCount"));
}

void UIAdventureMode::OnRebirthStart(bool bADS) {
    // Windows, flag and camera are put back before the listener starts the rebirth.
    OnCloseAllMenu();
    OnRebirthEvent(bADS);
}

void UIAdventureMode::OnBuyRebirthUpgrade(int nIndex) {
    if (!ContentsManager::Instance()->OnRebrithUpgrade(nIndex)) return;
    GetRebirthWindow()->OnUpdateRebirthUpgrade();
    // Sets the cleared days again after a successful upgrade, so the rebirth window shows values
    // that fit the new level.
    SetSurvivalLiveDay(m_getPlayerGameInfo->GetClearDayCount());
}

void UIAdventureMode::RefreshSkillInfo() {
    for (const std::shared_ptr<CSkillSlotInfo>& slot : m_getPlayerGameInfo->GetSlotSkillInfo())
        if (slot) SetSkillInfo(slot.get(), slot->m_bySlotIndex);
}

// Shows or hides the slot's node and fills its button. An index outside m_tranSkill is ignored.
void UIAdventureMode::SetSkillInfo(const CSkillSlotInfo* skillInfo, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= std::ssize(m_tranSkill)) return;
    m_tranSkill[slotIndex]->SetActive(skillInfo != nullptr);
    if (!skillInfo) return;

    // Each slot's button is created on first use and reused afterwards, so changing a skill only
    // runs Init again. The search relies on GetSlotIndex matching the slotIndex given to Init;
    // otherwise a second button would be stacked on the same node.
    const auto found = std::ranges::find(m_listSkill, slotIndex, &UISkill::GetSlotIndex);
    UISkill* button = found != m_listSkill.end()
                          ? *found
                          : m_listSkill.emplace_back(&engine::Instantiate(*m_skillTemplate, m_tranSkill[slotIndex]));
    button->Init(CorvaneDataManager::Row<rtDataPlayerSkill>(skillInfo->m_nSkillIndex),
                 m_getPlayerUnitInfo->GetActiveSkill(skillInfo->m_nSelectRuneIndex), slotIndex,
                 m_getPlayerGameInfo->GetCurGameModeType(), OnUseSkillEvent);
}

void UIAdventureMode::OnSkillEnable(bool bEnable) {
    for (UISkill* button : m_listSkill) button->OnSkillEnable(bEnable);
}

void UIAdventureMode::OpenOption() {
    if (auto* options = PopUpManager::Instance()->OpenPopUpUI<UIOption>(UI_OPTION))
        options->SetEvent({this, &UIMode::CheckSocialLogin});
}

void UIAdventureMode::OpenShop() {
    m_getUIManager->OpenShop(m_getPlayerGameInfo);
    ShopManager::Instance()->InitNewOpenShopItem();
}

void UIAdventureMode::OpenChallenge() { m_getUIManager->OpenChallenge(m_getPlayerGameInfo); }

void UIAdventureMode::OpenAchievement() { m_getUIManager->OpenAchievement(m_getPlayerGameInfo); }

void UIAdventureMode::UpdateGoldDungeonMenu() {
    // With the feature switched off the button is left exactly as it is, not hidden.
    // UpdateBuffRouletteMenu does the same.
    if (!m_UIMenuGoldDungeon || !m_bUseGoldDungeon) return;
    const bool bShow = m_getPlayerGameInfo->GetTutorialCompleted(FTP_CampsiteIntroduction) &&
                       m_getPlayerGameInfo->IsShowGoldDungeonMenu();
    m_UIMenuGoldDungeon->SetActive(bShow);
    if (bShow) m_UIMenuGoldDungeon->SetInfo(m_getPlayerGameInfo->GetGoldDungeonOpenPoint());
}

void UIAdventureMode::OnStartGoldDungeon() {
    if (m_getPlayerGameInfo->IsGoldDungeonOpen()) OnGoGoldDungeonEvent();
    ContentsManager::Instance()->OnStartGoldDungeon(false);
}

void UIAdventureMode::UpdateBuffRouletteMenu() {
    if (!m_UIBuffRouletteMenuADS || !m_bUseBuffRouletteMenuADS) return;
    const bool bShow =
        m_getPlayerGameInfo->GetTutorialCompleted(FTP_CampsiteIntroduction) && UIOnline::Get().IsShowableAds();
    m_UIBuffRouletteMenuADS->SetActive(bShow);
    if (bShow) m_UIBuffRouletteMenuADS->UpdateRewardRemainTime(m_getPlayerGameInfo->GetADSNexBuffRouletteADSTime());
}

void UIAdventureMode::OpenBuffRouletteADSReward() {
    if (m_UIBuffRouletteMenuADS->IsADSWaitTime()) return;
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_BuffRoulette_Name"),
                       ToLocalize("$strKey_UI_BuffRoulette_Ads_RewardDescription"), ToLocalize("$strKey_UI_Ads_Start"),
                       {this, &UIAdventureMode::OnBuffRouletteADSReward});
}

void UIAdventureMode::OnBuffRouletteADSReward(UIMessageBox*) {
    // The block comes first, since a video that fails may say so at once.
    UIScreenBlock::Show();
    const CorvaneEventListener cancel{this, &UIAdventureMode::CancleBuffRouletteADS};
    // One listener serves both of the last two callbacks, so either way the block is lifted
    // through CancleBuffRouletteADS.
    UIOnline::Get().ShowAds(nullptr, {this, &UIAdventureMode::StartBuffRoulette}, cancel, cancel);
}

// Neither argument is used; the roulette needs only the player unit. The block and the message box
// are cleared first, so the popup opens on a free screen. The video is reported as watched even if
// the popup did not open.
void UIAdventureMode::StartBuffRoulette(const rtDataShop*, int) {
    EndBuffRouletteVideo();
    if (auto* roulette = PopUpManager::Instance()->OpenPopUpUI<UIBuffRoulette>(UI_BUFF_ROULETTE))
        roulette->SetInfo(m_PlayerUnit);
    VideoOffer::ReportWatched();
}

void UIAdventureMode::CancleBuffRouletteADS() { EndBuffRouletteVideo(); }

// Common end of the video, for the reward and the cancel path alike. The roulette's video time is
// therefore set in both cases, and the message box is closed only if it exists and is still open.
void UIAdventureMode::EndBuffRouletteVideo() {
    UIScreenBlock::Hide();
    if (UIPopUp* box = PopUpManager::Instance()->GetPopUpUI(UI_MESSAGEBOX_YSENO); box && box->IsOpened()) box->Close();
    m_getPlayerGameInfo->SetBuffRouletteADSTime();
}
