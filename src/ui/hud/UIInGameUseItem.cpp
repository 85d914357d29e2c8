/*
 * Runs the buttons for items used in battle and a separate on/off switch. A switched item keeps
 * one state, m_bToggle, and a change passes through SetToggle, which plays or stops the effect and
 * then lets KeepToggle update the button and the player's record. Only a click or a restored "on"
 * state also reaches the listener, through RaiseToggle. The item's count is polled every frame,
 * and an item that runs out is switched off.
 */
#include "ui/hud/UIInGameUseItem.h"

#include "engine/widgets/Button.h"
#include "player/items/GameItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIInGameUseItem);
QUORVI_COMPONENT(UIGameSpeedItem);
QUORVI_COMPONENT(UIPKOnOff);

void UIInGameUseItem::Describe(engine::Fields& fields) {
    fields.Add("m_EffectUseItem", m_EffectUseItem);
    fields.Add("m_labelCount", m_labelCount);
    fields.Add("m_labelLocalize", m_labelLocalize);
}

void UIInGameUseItem::Init(std::shared_ptr<GameItemInfo> itemInfo,
                           CorvaneEventListenerStringParam alramLineMessageEvent) {
    m_ItemInfo = std::move(itemInfo);
    OnAlramLineMessageEvent = std::move(alramLineMessageEvent);
    RUITools::SetLabelText(m_labelCount, 0);
}

void UIInGameUseItem::ShowEffect(bool bShow) {
    // The new state is stored and compared with the old one in one step, so a repeated call
    // neither restarts the effect nor shows the empty message twice.
    if (std::exchange(m_bShowEffect, bShow) == bShow) return;
    if (!bShow) ShowEmptyMessage();
    if (m_EffectUseItem) bShow ? m_EffectUseItem->Play() : m_EffectUseItem->Stop(true);
}

void UIInGameUseItem::CreateUseEffect(std::string_view strEffectName) {
    // An effect that is already held is kept, and the pool is not asked for another.
    const engine::Node* effect = m_EffectUseItem ? nullptr : EffectManager::AddEffectInPool(strEffectName, &GetNode());
    if (!effect) return;
    m_EffectUseItem = effect->Get<ManagedParticleRes>();
    m_EffectUseItem->SetAutoPlay(false);
    m_EffectUseItem->m_bAutoDestory = false;
}

bool UIInGameUseItem::IsEmpty() const { return !m_ItemInfo || m_ItemInfo->GetItemCount() <= 0; }

void UIInGameUseItem::OnFrame() {
    if (!m_ItemInfo) return;
    RUITools::SetLabelText(m_labelCount, m_ItemInfo->GetItemCount());
    if (!m_bShowEffect && m_EffectUseItem && m_EffectUseItem->IsPlaying()) m_EffectUseItem->Stop(true);
}

void UISwitchedItem::Describe(engine::Fields& fields) {
    UIInGameUseItem::Describe(fields);
    fields.Operation("OnClickToggleUseItem", &UISwitchedItem::OnClickToggleUseItem);
}

void UISwitchedItem::Restore(PlayerGameInfo* gameInfo, bool bToggle) {
    m_getPlayerGameInfo = gameInfo;
    // The effect has to exist before SetToggle: ShowEffect skips a missing one, and a second call
    // with the same state returns early, so it would not start later.
    CreateUseEffect("FX_UI_HollyBullet");
    SetToggle(bToggle);
    if (bToggle) RaiseToggle();
}

void UISwitchedItem::SetToggle(bool bToggle) {
    m_bToggle = bToggle;
    ShowEffect(bToggle);
    if (m_getPlayerGameInfo) KeepToggle();
}

void UISwitchedItem::OnClickToggleUseItem() {
    if (!m_ItemInfo) return;
    // With nothing left, a click can only switch the item off, and the listener is not called.
    if (IsEmpty()) return SetToggle(false);
    SetToggle(!m_bToggle);
    RaiseToggle();
}

void UISwitchedItem::OnFrame() {
    UIInGameUseItem::OnFrame();
    CheckItemCount();
}

void UISwitchedItem::CheckItemCount() {
    if (m_bToggle && IsEmpty()) SetToggle(false);
}

void UIGameSpeedItem::Describe(engine::Fields& fields) {
    UISwitchedItem::Describe(fields);
    fields.Add("m_buttonGameSpeed", m_buttonGameSpeed);
}

void UIGameSpeedItem::Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent) {
    // The item and the listener are both stored before Restore, which may raise the event at once
    // and passes m_ItemInfo with it.
    UIInGameUseItem::Init(gameInfo->GetGameSpeedItem(), nullptr);
    OnToggleGameSpeedItemEvent = std::move(useItemEvent);
    Restore(gameInfo, gameInfo->GetUseGameSpeedItem());
}

void UIGameSpeedItem::KeepToggle() {
    if (m_buttonGameSpeed) m_buttonGameSpeed->SetNormalSprite(m_bToggle ? "Goods_07" : "Item_Speed_Off");
    m_getPlayerGameInfo->SetUseGameSpeedItem(m_bToggle);
}

void UIPKOnOff::Describe(engine::Fields& fields) {
    fields.Add("m_spritePKOnOff", m_spritePKOnOff);
    fields.Add("m_EffectUseItem", m_EffectUseItem);
    fields.Operation("OnClickTogglePKOnOff", &UIPKOnOff::OnClickTogglePKOnOff);
}

void UIPKOnOff::Init(CorvaneEventListenerBoolParam toggleEvent) {
    OnTogglePKOnOffEvent = std::move(toggleEvent);
    SetToggle(false);
    // The effect's node stays hidden until the first switch to on. Later switches to off only stop
    // the effect.
    RUITools::SetActive(m_EffectUseItem, false);
}

void UIPKOnOff::SetToggle(bool bToggle) {
    m_bToggle = bToggle;
    RUITools::SetSprite(m_spritePKOnOff, bToggle ? "Btn_Pk_On" : "Btn_Pk_Off");
    if (!m_EffectUseItem) return;
    if (bToggle) RUITools::SetActive(m_EffectUseItem, true);
    bToggle ? m_EffectUseItem->Play() : m_EffectUseItem->Stop(true);
}

void UIPKOnOff::OnClickTogglePKOnOff() {
    SetToggle(!m_bToggle);
    OnTogglePKOnOffEvent(m_bToggle);
}
