#include "screens/battle/items/UIHolyBulletItem.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "player/state/PlayerGameInfo.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIHolyBulletItem);

void UIHolyBulletItem::Describe(engine::Fields& fields) {
    UIInGameUseItem::Describe(fields);
    fields.Add("m_buttonHolyBullet", m_buttonHolyBullet);
    fields.Operation("OnClickToggleUseItem", &UIHolyBulletItem::OnClickToggleUseItem);
}

void UIHolyBulletItem::Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent,
                            CorvaneEventListener buyItemWindowOpenEvent,
                            CorvaneEventListenerStringParam alramLineMessageEvent) {
    UIInGameUseItem::Init(gameInfo->GetHolyBulletItem(), std::move(alramLineMessageEvent));
    m_getPlayerGameInfo = gameInfo;
    OnToggleHolyBulletItemEvent = std::move(useItemEvent);
    OnBuyItemWindowOpenEvent = std::move(buyItemWindowOpenEvent);
    CreateUseEffect("FX_UI_HollyBullet");
    SetToggle(gameInfo->m_bUseHollyBullet);
    if (m_bToggle) OnToggleHolyBulletItemEvent(m_ItemInfo, true);
}

void UIHolyBulletItem::SetToggle(bool bToggle) {
    m_bToggle = bToggle;
    ShowEffect(bToggle);
    m_buttonHolyBullet->SetNormalSprite(bToggle ? "Btn_Gold" : "Btn_Plain");
    if (m_getPlayerGameInfo) m_getPlayerGameInfo->m_bUseHollyBullet = bToggle;
}

void UIHolyBulletItem::OnFrame() {
    if (!m_ItemInfo) return;
    UIInGameUseItem::OnFrame();
    CheckItemCount();
}

void UIHolyBulletItem::CheckItemCount() {
    if (m_bToggle && IsEmpty()) SetToggle(false);
}

void UIHolyBulletItem::OnClickToggleUseItem() {
    if (!m_ItemInfo) return;
    if (IsEmpty()) {
        SetToggle(false);
        OnBuyItemWindowOpenEvent();
        return ShowEmptyMessage();
    }
    SetToggle(!m_bToggle);
    OnToggleHolyBulletItemEvent(m_ItemInfo, m_bToggle);
}

void UIHolyBulletItem::ShowEmptyMessage() {
    if (IsEmpty()) OnAlramLineMessageEvent(ToLocalize("$strKey_UI_Message_HolyBullet_Empty"));
}
