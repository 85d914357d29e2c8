/*
 * Binds the auto-skill item to a switch whose state is kept in PlayerGameInfo, so that Init can
 * restore it.
 */
#include "screens/battle/items/UIAutoSkillItem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(UIAutoSkillItem);

void UIAutoSkillItem::Describe(engine::Fields& fields) {
    UISwitchedItem::Describe(fields);
    fields.Add("m_buttonGameSpeed", m_buttonGameSpeed);
}

void UIAutoSkillItem::Init(PlayerGameInfo* gameInfo, CorvaneEventListenerBoolParam toggleEvent) {
    UIInGameUseItem::Init(gameInfo->GetAutoSkillItem(), nullptr);
    OnToggleAutoSkillItemEvent = std::move(toggleEvent);
    // Comes last, so that the item and the listener are in place when the saved state is applied.
    Restore(gameInfo, gameInfo->GetUseAutoSkillItem());
}

// Sprite and saved flag are both written from m_bToggle, which keeps them in step.
void UIAutoSkillItem::KeepToggle() {
    m_buttonGameSpeed->SetNormalSprite(m_bToggle ? "Item_Skill_Auto_On" : "Item_Skill_Auto_Off");
    m_getPlayerGameInfo->SetUseAutoSkillItem(m_bToggle);
}
