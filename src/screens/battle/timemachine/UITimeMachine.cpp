/*
 * Leads from a list of days to a paid jump. A click on a row opens the info box, whose two
 * listeners come back here, either to pay the cost directly or to show a video first. Both ways
 * end in StartTimeMachine, which reads the chosen day and cost from members.
 */
#include "screens/battle/timemachine/UITimeMachine.h"

#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/VideoOffer.h"
#include "screens/battle/timemachine/UITimeMachineInfoBox.h"
#include "screens/battle/timemachine/UITimeMachineList.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/popups/PopUpManager.h"
#include "ui/ports/UIOnline.h"

QUORVI_COMPONENT(UITimeMachine);

void UITimeMachine::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_ListTimeMachine", m_ListTimeMachine);
}

void UITimeMachine::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    m_nJumpDay = 1;
    m_dTimeMachineCost = 1;
    // In a league only the days reached within it count.
    const int nLeagueDay = gameInfo->GetJoinLeaguePoint();
    // A league point of 0 falls back to the best day survived. The steps derived from this decide
    // which rows are locked.
    const int nReach = nLeagueDay != 0 ? nLeagueDay : gameInfo->GetSurvivalModeBestLiveDay();
    m_ListTimeMachine->SetInfo(gameInfo->GetSurvivalModeLiveDay(), GlobalFuntion::GetJumpStepCount(1, nReach),
                               {this, &UITimeMachine::OnClickStart});
}

void UITimeMachine::OnClickStart(UIListItemBase* row) {
    const auto* day = static_cast<const UITimeMachineItem*>(row);
    // Kept in members because the box's listeners pass no arguments back.
    m_nJumpDay = day->GetJumpDay();
    m_dTimeMachineCost = day->GetCost();
    auto* box = PopUpManager::Instance()->OpenPopUpUI<UITimeMachineInfoBox>(UI_TIME_MACHINEINFOBOX);
    if (!box) return;
    box->SetEvent({this, &UITimeMachine::StartTimeMachine}, {this, &UITimeMachine::StartTimeMachineADS});
    box->SetInfo(m_getPlayerGameInfo->GetSurvivalModeLiveDay(), m_nJumpDay, m_dTimeMachineCost);
}

void UITimeMachine::StartTimeMachine() {
    // If the jump is refused, the list stays open and the listener is not raised.
    if (!ContentsManager::Instance()->OnStartTimeMachine(m_nJumpDay, m_dTimeMachineCost)) return;
    Close();
    OnGoTimeMachineEvent();
}

void UITimeMachine::StartTimeMachineADS() {
    UIOnline::Get().ShowAds(nullptr, {this, &UITimeMachine::AdsFinish}, nullptr, nullptr);
}

void UITimeMachine::AdsFinish(const rtDataShop*, int) {
    // The video stands in for the price, so the cost must be zero before StartTimeMachine reads
    // it. The next click on a row sets a price again.
    m_dTimeMachineCost = 0;
    VideoOffer::ReportWatched();
    StartTimeMachine();
}
