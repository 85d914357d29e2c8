/*
 * Offers a trade for gold whose size and cost follow the player's state. SetInfo stores the player
 * and the callback and reads the base value and the limit, then RefreshInfo works out the offered
 * gold, the counter beside the name and the cost. RefreshInfo runs again on each frame and after a
 * successful purchase, so the row keeps no count of its own. OnClickBuy passes the amount last
 * worked out to the callback.
 */
#include "screens/battle/items/UIItemGoldExchange.h"

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "player/economy/GoodsText.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/controls/UICountAnimation.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIItemGoldExchange);

void UIItemGoldExchange::Describe(engine::Fields& fields) {
    UIItemBuy::Describe(fields);
    fields.Add("m_objEnable", m_objEnable);
    fields.Add("m_objDisable", m_objDisable);
}

void UIItemGoldExchange::SetInfo(PlayerGameInfo* gameInfo, CorvaneEventListeneGoldExchangeParam goldExchangeEvent) {
    m_getPlayerGameInfo = gameInfo;
    OnGoldExchangeEvent = std::move(goldExchangeEvent);
    m_dExchangeBaseValue = CorvaneDataManager::Tuning("IngameGoldExchangeBaseValue");
    m_nExchangeMaxCount = CorvaneDataManager::TuningInt("IngameGoldExchangeMaxCount");
    RefreshInfo();
}

void UIItemGoldExchange::SetLocalize() {
    SetNameAndExchangeCount();
    RUITools::SetLabelText(m_labelDescription, ToLocalize("$strKey_UI_Item_GoldExchangeDescription"));
}

void UIItemGoldExchange::OnLanguageChange() {
    SetLocalize();
    SetLabelCost();
}

bool UIItemGoldExchange::HasExchangesLeft() const {
    // False without a player, so the row cannot be enabled before SetInfo.
    return m_getPlayerGameInfo && m_getPlayerGameInfo->GetGoldExchangeCount() < m_nExchangeMaxCount;
}

void UIItemGoldExchange::RefreshInfo() {
    // Guards UpdateGoldExchange, which reads the player without a check of its own.
    if (!m_getPlayerGameInfo) return;
    m_CountAnimation->SetMaxCount(m_getPlayerGameInfo->GetGold());
    UpdateGoldExchange();
    SetNameAndExchangeCount();
    SetLabelCost();
}

void UIItemGoldExchange::SetNameAndExchangeCount() {
    std::string strName = ToLocalize("$strKey_UI_Item_GoldExchange");
    if (m_getPlayerGameInfo)
        strName += engine::Format(" ({0}/{1})", m_getPlayerGameInfo->GetGoldExchangeCount(), m_nExchangeMaxCount);
    RUITools::SetLabelText(m_labelName, strName);
}

void UIItemGoldExchange::SetLabelCost() {
    if (!m_getPlayerGameInfo) return;
    // The cost grows in a straight line with the exchanges made: with a base of 100, an increment
    // of 50 and a rate of 1, the third exchange, at count 2, costs 100 + 50 * 2 = 200.
    const double dSteps =
        m_getPlayerGameInfo->GetGoldExchangeCount() * CorvaneDataManager::Tuning("IngameGoldExchangeCountAddRate");
    m_dCost = CorvaneDataManager::Tuning("IngameGoldExchangeCount") +
              CorvaneDataManager::Tuning("IngameGoldExchangeCountGemIncrement") * dSteps;
    RUITools::SetActive(m_objEnable, HasExchangesLeft());
    RUITools::SetActive(m_objDisable, !HasExchangesLeft());
    UpdateLabelCost();
}

void UIItemGoldExchange::UpdateGoldExchange() {
    // Rounded down to hundreds: a total of 12345 gives 123 after the cut, so 12300 is offered.
    const double dTotal = m_dExchangeBaseValue + m_getPlayerGameInfo->GetAccrueGold() + m_getPlayerGameInfo->GetGold();
    // In single precision the factor is just under a hundredth, so a round hundred offers the one below.
    m_dExchangeGold = std::trunc(dTotal * 0.01f) * 100;
    RUITools::SetLabelText(m_labelBuyCount, UIFuntion::GetMeasureString(m_dExchangeGold));
}

void UIItemGoldExchange::OnClickBuy() {
    // A disabled row does not reach the callback, and a false answer leaves the row as it was,
    // without the effect.
    if (!m_bBuyEnable || !OnGoldExchangeEvent(m_dExchangeGold)) return;
    RefreshInfo();
    ShowBuyEffect();
}
