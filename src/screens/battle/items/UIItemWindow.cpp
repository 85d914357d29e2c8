/*
 * Ties three shop rows to one player. Init gives each row its offer and its callback, Open
 * refreshes the gold exchange, and OnFrame decides anew which rows can be bought with the gems at
 * hand. Rows lists them by their base type, so language changes and enabling treat them alike.
 */
#include "screens/battle/items/UIItemWindow.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "player/items/GameItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/items/UIItemBuy.h"
#include "screens/battle/items/UIItemBuyHolyBullet.h"
#include "screens/battle/items/UIItemBuyPotion.h"
#include "screens/battle/items/UIItemGoldExchange.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIItemWindow);

namespace {

constexpr int kPotionOffer = 9000, kHolyBulletOffer = 9001;

}  // namespace

void UIItemWindow::Describe(engine::Fields& fields) {
    UIMenuInGameWindow::Describe(fields);
    fields.Add("m_UIItemGoldExchange", m_UIItemGoldExchange);
    fields.Add("m_UIItemBuyPotion", m_UIItemBuyPotion);
    fields.Add("m_UIItemBuyHolyBullet", m_UIItemBuyHolyBullet);
}

std::array<UIItemBuy*, 3> UIItemWindow::Rows() const {
    return {m_UIItemGoldExchange.Get(), m_UIItemBuyPotion.Get(), m_UIItemBuyHolyBullet.Get()};
}

void UIItemWindow::SetLocalize() { RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Item_Name"}); }

void UIItemWindow::OnLanguageChangeWindow() {
    for (UIItemBuy* row : Rows()) row->OnLanguageChange();
}

void UIItemWindow::Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
                        CorvaneEventListeneItemBuyCountParam itemBuyEvent,
                        CorvaneEventListeneGoldExchangeParam goldExchangeEvent,
                        CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent) {
    UIMenuInGameWindow::Init(gameInfo, std::move(unitInfo), std::move(alramEvent), std::move(closeEvent));
    m_UIItemGoldExchange->SetInfo(gameInfo, std::move(goldExchangeEvent));
    // The callback is copied here and not moved, because the holy bullet row below needs it too.
    m_UIItemBuyPotion->SetInfo(CorvaneDataManager::Row<rtDataShop>(kPotionOffer), gameInfo->GetPotionItem(), gameInfo,
                               itemBuyEvent);
    m_UIItemBuyHolyBullet->SetInfo(CorvaneDataManager::Row<rtDataShop>(kHolyBulletOffer), gameInfo->GetHolyBulletItem(),
                                   itemBuyEvent);
}

void UIItemWindow::Open(bool bOpened) {
    UIMenuInGameWindow::Open(bOpened);
    // Runs on closing as well as on opening; without a player the row leaves itself unchanged.
    m_UIItemGoldExchange->RefreshInfo();
}

void UIItemWindow::OnFrame() {
    UIMenuInGameWindow::OnFrame();
    if (!m_getPlayerGameInfo) return;
    const double dGem = m_getPlayerGameInfo->GetGem();
    // Set afresh each frame because gems and costs change. With 50 gems a cost of 50 is enabled
    // and 51 is not; in the boss dungeon every row is off. The gold exchange also stays off once
    // its limit is reached.
    for (UIItemBuy* row : Rows()) row->SetEnable(m_eGameModeType != GMT_BOSS_DUNGEON && row->GetCost() <= dGem);
}
