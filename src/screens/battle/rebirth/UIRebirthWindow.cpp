/*
 * Works out what a rebirth would pay on the current day, opens the button once that day is late
 * enough, and passes taps and upgrade purchases to the listeners from `Init`. `SetSurvivalLiveDay`
 * drives the display: it stores the day, derives `m_bEnable` from it, and redraws texts, reward
 * and buttons from the two. `Init` comes before `Open`, which reads the player's game info.
 */
#include "screens/battle/rebirth/UIRebirthWindow.h"

#include <cmath>
#include <utility>

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/Formulas.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/rebirth/UIRebirthUpgradeList.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIClickSound.h"
#include "ui/text/UIFuntion.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIRebirthWindow);

void UIRebirthWindow::Describe(engine::Fields& fields) {
    UIMenuInGameWindow::Describe(fields);
    fields.Add("m_btnRebirth", m_btnRebirth);
    fields.Add("m_labelClearDay", m_labelClearDay);
    fields.Add("m_labelClearDayDescription", m_labelClearDayDescription);
    fields.Add("m_labelBaseReward", m_labelBaseReward);
    fields.Add("m_labelBonusReward", m_labelBonusReward);
    fields.Add("m_labelRewardCount", m_labelRewardCount);
    fields.Add("m_RebirthUpgradeList", m_RebirthUpgradeList);
    fields.Add("m_ClickSound", m_ClickSound);
    fields.Operation("OnClickRebirthEvent", &UIRebirthWindow::OnClickRebirthEvent);
}

void UIRebirthWindow::SetLocalize() {
    RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Rebirth_Name", "$strKey_UI_Rebirth_Button",
                                               "$strKey_UI_Rebirth_Reward", "$strKey_UI_Rebirth_BaseRewardName",
                                               "$strKey_UI_Rebirth_BonusRewardName", "$strKey_UI_Rebirth_ClearCount",
                                               "$strKey_UI_Rebirth_LiveDay", "$strKey_UI_Rebirth_TokenBonus"});
}

// Built from the stored day, so a language change can call it without being given the day again.
void UIRebirthWindow::SetDescription() {
    RUITools::SetLabelText(m_labelClearDayDescription,
                           ToLocalize("$strKey_UI_Rebirth_ClearCount_Description", m_nClearDay,
                                      CorvaneDataManager::TuningInt("SurvivalModeRebirthDay")));
}

void UIRebirthWindow::Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
                           CorvaneEventListener rebirthEvent, CorvaneEventListenerMenuInGameTypeBoolParam alramEvent,
                           CorvaneEventListener closeEvent, CorvaneEventListenerIntParam rebirthUpgradeEvent) {
    UIMenuInGameWindow::Init(gameInfo, std::move(unitInfo), std::move(alramEvent), std::move(closeEvent));
    OnRebirthEvent = std::move(rebirthEvent);
    // Confirmed purchases go from the list straight to this listener, without passing through the
    // window.
    m_RebirthUpgradeList->OnRebirthUpgradeEvent = std::move(rebirthUpgradeEvent);
}

void UIRebirthWindow::SetSurvivalLiveDay(int nClearDay) {
    m_nClearDay = nClearDay;
    // The day and this flag must be set before the calls below, which read them. With a threshold
    // of 30, day 29 is refused and day 30 is accepted.
    m_bEnable = CorvaneDataManager::Tuning("SurvivalModeRebirthDay") <= nClearDay;
    // The count starts at 1, so day 31 shows 30 days cleared.
    RUITools::SetLabelText(m_labelClearDay, nClearDay - 1);
    SetDescription();
    ShowReward();
    m_btnRebirth->SetEnable(m_bEnable);
    m_ClickSound->SetEnable(m_bEnable);
    // The alarm follows the flag only until the player has looked at the window with rebirth
    // available; after that a new day leaves it alone.
    if (m_getPlayerGameInfo && !m_getPlayerGameInfo->m_bCheckedRebirth) OnAlramEvent(MIT_Rebirth, m_bEnable);
}

void UIRebirthWindow::ShowReward() {
    const float fHeroRate = m_getPlayerUnitInfo ? m_getPlayerUnitInfo->GetAbilityTokenGainUpValue() : 0;
    // The upgrade rate goes by the live day in the game info, not by `m_nClearDay`.
    const float fUpgradeRate =
        m_getPlayerUnitInfo
            ? m_getPlayerGameInfo->GetRebirthUpgradeRewardRate(m_getPlayerGameInfo->GetSurvivalModeLiveDay())
            : 0;
    const auto bonus = UIFuntion::GetAbilityStringAndValueString(AT_TOKEN_GAIN_UP, fHeroRate + fUpgradeRate, true);
    RUITools::SetLabelText(m_labelBonusReward, "+" + bonus.m_strValue + bonus.m_strMark);

    // Before the required day the base and the total are 0, while the bonus is still shown. The
    // two rates are added, not multiplied: a base of 200 with 0.5 and 0.25 pays 200 * 1.75 = 350,
    // and a fraction of a token is dropped.
    const double dBase = m_bEnable ? GlobalFuntion::GetRebirthRewardCount(m_nClearDay) : 0;
    RUITools::SetLabelText(m_labelBaseReward, UIFuntion::GetMeasureString(dBase));
    // Summed in the order of the payout, so that both round alike.
    RUITools::SetLabelText(m_labelRewardCount,
                           UIFuntion::GetMeasureString(std::trunc(dBase * ((fHeroRate + 1) + fUpgradeRate))));
}

void UIRebirthWindow::Open(bool bOpened) {
    UIMenuInGameWindow::Open(bOpened);
    // The exchange tests and sets the mark in one step. It is skipped while rebirth is
    // unavailable, so an early visit does not use up the alarm.
    if (m_bEnable && !std::exchange(m_getPlayerGameInfo->m_bCheckedRebirth, true)) OnAlramEvent(MIT_Rebirth, false);
    OnUpdateRebirthUpgrade();
}

void UIRebirthWindow::OnUpdateRebirthUpgrade() { m_RebirthUpgradeList->SetInfo(m_getPlayerGameInfo); }

void UIRebirthWindow::OnClickRebirthEvent() {
    if (m_bEnable) OnRebirthEvent();
}
