#include "screens/battle/items/UIAutoSkillItem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(UIAutoSkillItem);

void UIAutoSkillItem::Describe(engine::Fields& fields) {
    UIInGameUseItem::Describe(fields);
    fields.Add("m_buttonGameSpeed", m_buttonGameSpeed);
    fields.Operation("OnClickToggleUseItem", &UIAutoSkillItem::OnClickToggleUseItem);
}

void UIAutoSkillItem::Init(PlayerGameInfo* gameInfo, CorvaneEventListenerBoolParam toggleEvent) {
    UIInGameUseItem::Init(gameInfo->GetAutoSkillItem(), nullptr);
    m_getPlayerGameInfo = gameInfo;
    OnToggleAutoSkillItemEvent = std::move(toggleEvent);
    CreateUseEffect("FX_UI_HollyBullet");
    SetToggle(gameInfo->GetUseAutoSkillItem());
    if (m_bToggle) OnToggleAutoSkillItemEvent(true);
}

void UIAutoSkillItem::SetToggle(bool bToggle) {
    m_bToggle = bToggle;
    ShowEffect(bToggle);
    m_buttonGameSpeed->SetNormalSprite(bToggle ? "Item_Skill_Auto_On" : "Item_Skill_Auto_Off");
    if (m_getPlayerGameInfo) m_getPlayerGameInfo->SetUseAutoSkillItem(bToggle);
}

void UIAutoSkillItem::OnFrame() {
    if (!m_ItemInfo) return;
    UIInGameUseItem::OnFrame();
    CheckItemCount();
}

void UIAutoSkillItem::CheckItemCount() {
    if (m_bToggle && IsEmpty()) SetToggle(false);
}

void UIAutoSkillItem::OnClickToggleUseItem() {
    if (!m_ItemInfo) return;
    if (IsEmpty()) return SetToggle(false);
    SetToggle(!m_bToggle);
    OnToggleAutoSkillItemEvent(m_bToggle);
}
