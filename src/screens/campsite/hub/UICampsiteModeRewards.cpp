/*
 * Handles the campsite's rewards: the timed event gift, the mini-game hall, coupons, the
 * more-games bonus and the time machine. The popups opened here get handlers of this class as
 * callbacks, and the transactions go through `ContentsManager`. What may be claimed only once or
 * once per period is guarded by marks and reset times in the player's state or the time manager.
 * These are checked at the moment of payment, not only when the button is drawn.
 */
#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataMiniGame.h"
#include "data/time/TimeManager.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/RewardManager.h"
#include "player/gifts/CouponManager.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/timemachine/UITimeMachine.h"
#include "screens/battle/timemachine/UITimeMachineStartEffect.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/hub/UICampsiteMode.h"
#include "screens/rewards/gifts/UIGift.h"
#include "screens/rewards/minigames/UIMiniGame.h"
#include "ui/RUITools.h"
#include "ui/extras/UIMoreGame.h"
#include "ui/messages/UIMessage.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

constexpr int kEventRewardGems = 200;
constexpr int kMoreGameReward = 60004;

}  // namespace

// The reward is due once the remaining time has gone below zero; at exactly zero ticks the clock
// is still shown and the button stays unusable. Nothing is computed while the event's node is
// hidden.
void UICampsiteMode::UpdateEventReward() {
    if (!GetActive(m_objEventReward)) return;
    const engine::Duration remain = TimeManager::Instance()->GetResetRemainTime(RTT_CAMPSITE_EVENT);
    const bool bDue = remain.ticks < 0;
    SetLabelText(m_labelEventReward, bDue ? ToLocalize("$strKey_UI_Reward") : ClockText(remain));
    m_btnEventReward->SetUsable(bDue);
}

void UICampsiteMode::OnClickEventReward() { StartRoutine(ClaimEventReward()); }

// The reset time is tested after the wait, against fresh time, so the button's last drawn state
// decides nothing. A second claim finds the timer already moved on and pays nothing, but still
// reaches the `Hide` at the end.
engine::Routine UICampsiteMode::ClaimEventReward() {
    co_await AwaitFreshTime();
    if (TimeManager* time = TimeManager::Instance(); time->IsResetTimePass(RTT_CAMPSITE_EVENT)) {
        const rtDataItem* gem = m_getPlayerGameInfo->GetItemGoods(GT_GEM)->GetItemData();
        ContentsManager::Instance()->AddItem(gem, kEventRewardGems);
        ContentsManager::Congratulate(*gem, kEventRewardGems, "$strKey_UI_Message_BetaTestReward",
                                      engine::ToText(kEventRewardGems));
        m_btnEventReward->SetNormalSprite("Item_Box_03_1");
        // One step both restarts the timer and hands the new reset time to the player's state.
        // Without it the next tap would pay again.
        m_getPlayerGameInfo->SetNextEventReward(time->RefreshResetTime(RTT_CAMPSITE_EVENT, time->GetCurUtcTimeZone()));
    }
    UIScreenBlock::Hide();
}

// The three callbacks are, in order, for starting a game, for paying out a win and for shop
// purchases made inside the hall.
void UICampsiteMode::OpenMiniGame() {
    auto* hall = PopUpManager::Instance()->OpenPopUpUI<UIMiniGame>(UI_MINIGAME);
    if (!hall) return;
    hall->Init({this, &UICampsiteMode::OnMiniGameStart}, {this, &UICampsiteMode::OnMiniGameReward},
               {ContentsManager::Instance(), &ContentsManager::OnShopItemBuy});
    hall->SetInfo(m_getPlayerGameInfo->GetMedal());
}

void UICampsiteMode::OnMiniGameStart(const rtDataMiniGame* miniGameData, int nBatting) {
    ContentsManager& contents = *ContentsManager::Instance();
    const rtDataItem* medal = m_getPlayerGameInfo->GetItemGoods(GT_MEDAL)->GetItemData();
    // Widened to double before multiplying, so a large stake can't overflow an int. A game costing
    // 5 medals played at a stake of 3 costs 15.
    const double dCost = static_cast<double>(miniGameData->m_MiniGameCost) * nBatting;
    if (!contents.OnCheckGoods(GT_MEDAL, dCost, false))
        return UIMessageString::Show(ToLocalize("$strKey_UI_Shop_Buy_Error_Description", ToLocalize(medal->m_strName)));

    // May be null if the hall is no longer open, hence the checks on `hall` below.
    auto* hall = OpenedPopUp<UIMiniGame>(UI_MINIGAME);
    const MiniGameType eType = miniGameData->m_MiniGameType;
    // Roulette is charged inside `SpinRoulette`, because medals may be taken only when there is a
    // prize to land on.
    if (eType == MGT_Roulette) SpinRoulette(hall, dCost);
    if (eType == MGT_Slot || eType == MGT_CardGame) contents.AddItem(medal, -dCost);
    if (hall && eType == MGT_Slot) hall->OnStartSlotGame();
    if (hall && eType == MGT_CardGame) hall->OnStartCardGame();
    if (hall && eType == MGT_Dart) hall->OnStartDart();
    contents.UpdateItemInfo();
    m_getPlayerGameInfo->SaveDataEverywhere();
}

// The prize of a spin is settled beforehand and kept in the player's state as a row index; the
// caller saves that state afterwards. If the index matches no row, a prize is drawn on the spot,
// and if that fails too the spin ends before any medal is taken.
void UICampsiteMode::SpinRoulette(UIMiniGame* hall, double dCost) {
    const rtDataRoulette* prize =
        CorvaneDataManager::Row<rtDataRoulette>(m_getPlayerGameInfo->GetMiniGameRouletteIndex());
    if (!prize) prize = RewardManager::GetMiniGameRouletteReward();
    if (!prize) return;
    ContentsManager::Instance()->AddItem(m_getPlayerGameInfo->GetItemGoods(GT_MEDAL)->GetItemData(), -dCost);
    // The wheel needs the prize's place among the rows, not its index: a prize in the third row
    // gives position 2.
    int nPosition = 0;
    for (const rtDataRoulette* row : CorvaneDataManager::Rows<rtDataRoulette>()) {
        if (row == prize) break;
        ++nPosition;
    }
    if (hall) hall->OnStartRoulette(prize, nPosition);
    const rtDataRoulette* next = RewardManager::GetMiniGameRouletteReward();
    // Stores 0 when no next prize could be drawn.
    m_getPlayerGameInfo->SetMiniGameRouletteIndex(next ? next->Index : 0);
}

void UICampsiteMode::OnMiniGameReward(const rtDataItem* rewardItem, double dCount) {
    ContentsManager::Instance()->AddItem(rewardItem, dCount);
    m_getPlayerGameInfo->SaveData();
}

void UICampsiteMode::OpenGift() {
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIGift>(UI_GIFT);
    if (!popup) return;
    popup->SetEvent({this, &UICampsiteMode::OnRewardGift});
    popup->SetInfo(m_getPlayerGameInfo);
}

// Looks the coupon up in the player's own gift list. An unknown number, or a gift whose item has
// no data row, ends here without paying and without marking the coupon as used.
void UICampsiteMode::OnRewardGift(const std::string& strCouponNumber) {
    const auto& gifts = m_getPlayerGameInfo->GetGiftList();
    const auto gift = std::ranges::find(gifts, strCouponNumber, &stCouponData::strCouponNumber);
    const rtDataItem* item = gift != gifts.end() ? CorvaneDataManager::Row<rtDataItem>(gift->nItemIndex) : nullptr;
    if (!item) return;
    ContentsManager::Instance()->OnRewardGiftItem(item, gift->dItemCount);
    // Marks the coupon as used after the item is given. `gift` points into the player's list, so
    // its count is read before this call and the iterator isn't touched afterwards.
    m_getPlayerGameInfo->SetRewardGiftItem(strCouponNumber);
}

void UICampsiteMode::OnClickAppLink() {
    // The popup is told whether the reward can still be earned, by the same mark that `OnAppPause`
    // checks.
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIMoreGame>(UI_MORE_GAME))
        popup->SetInfo(!m_getPlayerGameInfo->IsGetedSecretReward(kMoreGameReward));
}

// The pause flag is ignored; what counts is that the more-games popup is open when the call comes.
// The popup is closed even if the reward was already taken or has no data row.
void UICampsiteMode::OnAppPause(bool) {
    auto* popup = OpenedPopUp<UIMoreGame>(UI_MORE_GAME);
    if (!popup) return;
    popup->Close();
    const auto* reward = CorvaneDataManager::Row<rtDataSecretReward>(kMoreGameReward);
    const rtDataItem* item = reward ? reward->linkRewardItem.GetData() : nullptr;
    if (!item || m_getPlayerGameInfo->IsGetedSecretReward(kMoreGameReward)) return;
    // The mark is set before the item is added, and both are written by the one `SaveData` at the
    // end.
    m_getPlayerGameInfo->SetSecretReward(kMoreGameReward);
    ContentsManager::Instance()->AddItem(item, reward->m_RewardItemCount);
    ContentsManager::Congratulate(*item, reward->m_RewardItemCount, "$strKey_UI_Message_SecretReward_Description",
                                  engine::ToText(reward->m_RewardItemCount));
    m_getPlayerGameInfo->SaveData();
}

void UICampsiteMode::OpenTimeMachine() {
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UITimeMachine>(UI_TIME_MACHINE);
    if (!popup) return;
    popup->SetEvent({this, &UICampsiteMode::OnGoTimeMachine});
    popup->SetInfo(m_getPlayerGameInfo);
}

// `SetSurvivalLevel` is passed on as the effect's callback, so this method itself changes nothing
// on the campsite.
void UICampsiteMode::OnGoTimeMachine() {
    if (auto* effect = PopUpManager::Instance()->OpenPopUpUI<UITimeMachineStartEffect>(UI_TIME_MACHINE_STARTEFFECT))
        effect->SetInfo({this, &UICampsiteMode::SetSurvivalLevel});
}
