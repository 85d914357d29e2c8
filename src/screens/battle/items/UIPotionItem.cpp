/*
 * Runs the potion button, where a tap and falling health both lead to UsePotionItem. Init stores
 * the player and the callbacks, and each frame brings the percent label and the effect into line
 * with the chosen share. Stock is not counted here: the item goes to the callback, and IsEmpty is
 * asked again afterwards.
 */
#include "screens/battle/items/UIPotionItem.h"

#include <utility>

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIPotionItem);

void UIPotionItem::Describe(engine::Fields& fields) {
    UIInGameUseItem::Describe(fields);
    fields.Add("m_objUserPercent", m_objUserPercent);
    fields.Add("m_labelUsePercent", m_labelUsePercent);
    fields.Operation("OnClickUseItem", &UIPotionItem::OnClickUseItem);
}

void UIPotionItem::Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoParam useItemEvent,
                        CorvaneEventListener buyItemWindowOpenEvent,
                        CorvaneEventListenerStringParam alramLineMessageEvent) {
    m_getPlayerGameInfo = gameInfo;
    UIInGameUseItem::Init(gameInfo->GetPotionItem(), std::move(alramLineMessageEvent));
    OnUsePotionItemEvent = std::move(useItemEvent);
    OnBuyItemWindowOpenEvent = std::move(buyItemWindowOpenEvent);
    // Made before the label update, which already shows or hides the effect.
    CreateUseEffect("FX_UI_posion_active");
    UpdateUsePotionRateLabel();
}

void UIPotionItem::OnFrame() {
    UIInGameUseItem::OnFrame();
    UpdateUsePotionRateLabel();
}

void UIPotionItem::UpdateUsePotionRateLabel() {
    if (!m_getPlayerGameInfo) return;
    const float fRate = m_getPlayerGameInfo->GetCurAutoPotionRate();
    RUITools::SetActive(m_objUserPercent, fRate != 0);
    ShowEffect(fRate != 0);
    // The text is rebuilt when the share changes; 0.5 reads 50%. A first share of 0 equals the
    // initial value and writes nothing.
    if (std::exchange(m_fUseRate, fRate) != fRate)
        RUITools::SetLabelText(m_labelUsePercent, engine::Format("{0}%", fRate * 100));
}

void UIPotionItem::SetHpInfo(double dCurHp, double dMaxHp) {
    if (!m_getPlayerGameInfo) return;
    const auto fHpRate = static_cast<float>(dCurHp / dMaxHp);
    // At a share of 0.5, 40 of 100 health drinks and 60 does not. Health of 0 fails the first
    // test, which also means that a share of 0 switches this off.
    if (fHpRate > 0 && fHpRate <= m_getPlayerGameInfo->GetCurAutoPotionRate()) UsePotionItem();
}

void UIPotionItem::UsePotionItem() {
    if (IsEmpty()) return;
    OnUsePotionItemEvent(m_ItemInfo);
    // Asked after the use, so the message can come with the last potion.
    PotionEmptyMessage();
}

void UIPotionItem::PotionEmptyMessage() {
    if (IsEmpty()) OnAlramLineMessageEvent(ToLocalize("$strKey_UI_Message_Potion_Empty"));
}

void UIPotionItem::OnClickUseItem() {
    if (!m_ItemInfo) return;
    if (!IsEmpty()) return UsePotionItem();
    OnBuyItemWindowOpenEvent();
    PotionEmptyMessage();
}
