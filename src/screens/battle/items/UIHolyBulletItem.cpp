/*
 * Runs the holy bullet switch, keeping its state in PlayerGameInfo and its sprite in step with it.
 * A click goes to the shared toggle first and, if the stock is empty, also asks for the shop
 * window and a message.
 */
#include "screens/battle/items/UIHolyBulletItem.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "player/state/PlayerGameInfo.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIHolyBulletItem);

void UIHolyBulletItem::Describe(engine::Fields& fields) {
    UISwitchedItem::Describe(fields);
    fields.Add("m_buttonHolyBullet", m_buttonHolyBullet);
}

void UIHolyBulletItem::Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent,
                            CorvaneEventListener buyItemWindowOpenEvent,
                            CorvaneEventListenerStringParam alramLineMessageEvent) {
    UIInGameUseItem::Init(gameInfo->GetHolyBulletItem(), std::move(alramLineMessageEvent));
    OnToggleHolyBulletItemEvent = std::move(useItemEvent);
    OnBuyItemWindowOpenEvent = std::move(buyItemWindowOpenEvent);
    // Runs after the three listeners are stored, so that applying the saved state finds them set.
    Restore(gameInfo, gameInfo->m_bUseHollyBullet);
}

void UIHolyBulletItem::KeepToggle() {
    m_buttonHolyBullet->SetNormalSprite(m_bToggle ? "Btn_Gold" : "Btn_Plain");
    m_getPlayerGameInfo->m_bUseHollyBullet = m_bToggle;
}

void UIHolyBulletItem::OnClickToggleUseItem() {
    UISwitchedItem::OnClickToggleUseItem();
    // Without a bound item there is no stock to judge, so neither window nor message is raised.
    if (!m_ItemInfo || !IsEmpty()) return;
    OnBuyItemWindowOpenEvent();
    ShowEmptyMessage();
}

void UIHolyBulletItem::ShowEmptyMessage() {
    // Tests the stock itself, since as an override it can also be called from outside the click
    // above.
    if (IsEmpty()) OnAlramLineMessageEvent(ToLocalize("$strKey_UI_Message_HolyBullet_Empty"));
}
