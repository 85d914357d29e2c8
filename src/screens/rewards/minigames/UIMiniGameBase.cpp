/*
 * Handles what the medal games share: the bet with its buttons and labels, and the prize popup.
 * Init gives a panel its table row and listeners, puts the bet at 1 and opens the game. From then
 * on each change by a betting button goes through SetBatting, which holds the bet still during a
 * round. Derived games call the start listener themselves, but the reward listener is private and
 * is reached through ShowPrize. The table row must be set before a label or limit is worked out,
 * as both read the cost from it.
 */
#include "screens/rewards/minigames/UIMiniGameBase.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/economy/ContentsManager.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIButtonPressed.h"
#include "ui/popups/PopUpManager.h"

using CorvaneDataManager::ToLocalize;
using VelmorFuntion::PositionalNumber;

void UIMiniGameBase::Describe(engine::Fields& fields) {
    fields.Add("m_btnEffectStart", m_btnEffectStart);
    fields.Add("m_btnEffectPlus", m_btnEffectPlus);
    fields.Add("m_btnEffectMinus", m_btnEffectMinus);
    fields.Add("m_btnEffectMaxBatting", m_btnEffectMaxBatting);
    fields.Add("m_btnEffectClearBatting", m_btnEffectClearBatting);
    fields.Add("m_UIButtonPlusPressed", m_UIButtonPlusPressed);
    fields.Add("m_UIButtonMinusPressed", m_UIButtonMinusPressed);
    fields.Add("m_labelBetting", m_labelBetting);
    fields.Add("m_labelPaymentCount", m_labelPaymentCount);
    fields.Operation("OnClickStart", &UIMiniGameBase::OnClickStart);
    fields.Operation("OnClickBattingUp", &UIMiniGameBase::OnClickBattingUp);
    fields.Operation("OnClickBattingDown", &UIMiniGameBase::OnClickBattingDown);
    fields.Operation("OnClickBattingMax", &UIMiniGameBase::OnClickBattingMax);
    fields.Operation("OnClickBattingClear", &UIMiniGameBase::OnClickBattingClear);
}

void UIMiniGameBase::OnFirstFrame() {
    // A panel may lack these buttons. Holding one calls the same method as a click, so the same
    // limits apply.
    if (m_UIButtonPlusPressed) m_UIButtonPlusPressed->SetEvent({this, &UIMiniGameBase::OnClickBattingUp});
    if (m_UIButtonMinusPressed) m_UIButtonMinusPressed->SetEvent({this, &UIMiniGameBase::OnClickBattingDown});
}

void UIMiniGameBase::Init(const rtDataMiniGame* miniGameData, engine::Camera* camera,
                          CorvaneEventListenerMiniGameDataIntParam startEvent,
                          CorvaneEventListeneItemDataDoubleParam rewardEvent) {
    m_MiniGameData = miniGameData;
    m_MiniGameCamera = camera;
    OnMiniGameStartEvent = std::move(startEvent);
    OnMiniGameRewardEvent = std::move(rewardEvent);
    // Set directly, because SetBatting would ignore the change while the game counts as playing.
    m_nBattingCount = 1;
    // Greyed while the medals are short of the bet, which the hall then refuses with its words.
    if (m_btnEffectStart && m_btnEffectStart->m_Btn)
        m_btnEffectStart->m_Btn->SetRefusal([this] {
            // The bet is read each time the button asks, so the answer follows later changes: a
            // cost of 10 at a bet of 3 needs 30 medals. The cast comes before the product, which
            // is therefore worked out as a double and cannot overflow an int.
            return m_MiniGameData &&
                   !ContentsManager::Instance()->OnCheckGoods(
                       GT_MEDAL, static_cast<double>(m_MiniGameData->m_MiniGameCost) * m_nBattingCount, false);
        });
    Open();
    UpdateBatting();
}

void UIMiniGameBase::UpdateBatting() {
    RUITools::SetLabelText(m_labelBetting, ToLocalize("$strKey_UI_MiniGame_Multi", m_nBattingCount));
    RUITools::SetLabelText(m_labelPaymentCount, PositionalNumber(GetPaymentCount()));
}

void UIMiniGameBase::SetBatting(int nCount) {
    // A held button goes on repeating after the charge, and the prize must follow the bet that was paid for.
    if (IsGamePlaying()) return;
    // Going down from 1 asks for 0 and stays at 1, and so does the maximum when the medals do not
    // cover a single bet. A bet of 0 would also make HighestBatting divide by zero.
    m_nBattingCount = std::max(nCount, 1);
    UpdateBatting();
}

int UIMiniGameBase::HighestBatting() const {
    // Dividing the payment by the bet gives the price of one step, also for a game that overrides
    // GetPaymentCount, as long as its payment grows evenly with the bet. A payment of 15 at a bet
    // of 3 makes 5 a step; 42 medals then cover 8.4 steps, cut to 8, unless the table's maximum is
    // lower.
    const int nStep = GetPaymentCount() / m_nBattingCount, nMax = m_MiniGameData->m_MiniGameMaxBatting;
    // A free game has no limit from the medals, so the table's maximum stands alone.
    return nStep > 0 ? static_cast<int>(std::min<double>(nMax, m_dMedalCount / nStep)) : nMax;
}

void UIMiniGameBase::OnClickBattingUp() {
    // The limit is worked out afresh on each call, so a held button stops once it gets there.
    if (m_nBattingCount < HighestBatting()) SetBatting(m_nBattingCount + 1);
}

void UIMiniGameBase::OnClickBattingDown() { SetBatting(m_nBattingCount - 1); }
void UIMiniGameBase::OnClickBattingMax() { SetBatting(HighestBatting()); }
void UIMiniGameBase::OnClickBattingClear() { SetBatting(1); }

void UIMiniGameBase::SetButtonEnable(bool bEnable) {
    for (UIButtonEffect* button :
         {m_btnEffectStart, m_btnEffectPlus, m_btnEffectMinus, m_btnEffectMaxBatting, m_btnEffectClearBatting})
        if (button) button->SetEnable(bEnable);
}

void UIMiniGameBase::ShowPrize(const rtDataItem* item, double dCount, CorvaneEventListener onConfirmed) {
    // Without an item there is nothing to show or grant, so the game simply goes on.
    if (!item) return onConfirmed();
    ShowPrize(item, dCount,
              ToLocalize("$strKey_UI_MiniGame_Roulette_Reward_Description", ToLocalize(item->m_strName),
                         PositionalNumber(dCount)),
              std::move(onConfirmed));
}

void UIMiniGameBase::ShowPrize(const rtDataItem* item, double dCount, const std::string& strDescription,
                               CorvaneEventListener onConfirmed) {
    // The count is captured by value, so resetting the bet later does not change the prize.
    CorvaneEventListener grant{this, [this, item, dCount] { OnMiniGameRewardEvent(item, dCount); }};
    grant.Add(onConfirmed);
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBaseReward>(UI_MINIGAME_REWARD);
    // If the popup does not open, the prize is granted at once. Otherwise the player would lose it
    // and the game would wait for a confirmation that never comes.
    if (!popup) return grant();
    popup->SetEvent(grant);
    popup->SetInfo(item, dCount, ToLocalize("$strKey_UI_Congratulation"), strDescription);
}
