/*
 * Joins the equip slots to the skill list and passes the player's choices to outside listeners. A
 * tap on a skill comes back from the list to OnClickSkillEquip, which picks the slot; rune and
 * goods events pass through to the list's listeners untouched. The clicks change no slot
 * themselves: slots and marks are redrawn from the player's data in RefreshInfo. Init and then
 * SetInfo must run before any refresh.
 */
#include "screens/campsite/skills/UISkillInfo.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Sprite.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerSkillInfo.h"
#include "screens/campsite/skills/UISkillList.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/messages/UIMessage.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UISkillEquipItem);

void UISkillEquipItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_nSlotIndex", m_nSlotIndex);
}

void UISkillEquipItem::Equip(std::shared_ptr<PlayerSkillInfo> skillInfo) {
    m_SkillInfo = std::move(skillInfo);
    SetSprite(m_spriteIcon, m_SkillInfo->GetPlayerSkillIconName());
    SetActive(m_spriteIcon, true);
}

void UISkillEquipItem::UnEquip() {
    // The sound plays only if the slot held a skill, so refreshing an empty slot stays silent.
    if (std::exchange(m_SkillInfo, nullptr)) PlayUISound("FX_skill_unequip");
    SetActive(m_spriteIcon, false);
}

QUORVI_COMPONENT(UISkillInfo);

void UISkillInfo::Describe(engine::Fields& fields) {
    fields.Add("m_UISkillList", m_UISkillList);
    fields.Add("m_UISkillEquipItem", m_UISkillEquipItem);
    fields.Operation("OnClickSkillUnEquip", &UISkillInfo::OnClickSkillUnEquip);
}

void UISkillInfo::Init(CorvaneEventListenerIntIntParam skillEquipEvent, CorvaneEventListenerIntParam skillUnEquipEvent,
                       CorvaneEventListenerIntIntParam changeRuneEvent, CorvaneEventListenerIntIntParam learnRuneEvent,
                       CorvaneEventListenerCheckGoods checkGoodsEvent) {
    OnSkillEquipEvent = std::move(skillEquipEvent);
    OnSkillUnEquipEvent = std::move(skillUnEquipEvent);
    m_UISkillList->Init({{this, &UISkillInfo::OnClickSkillEquip},
                         std::move(changeRuneEvent),
                         std::move(learnRuneEvent),
                         std::move(checkGoodsEvent)});
}

void UISkillInfo::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    RefreshInfo();
}

void UISkillInfo::RefreshInfo() {
    // The list goes first because filling a row clears its equipped mark, which the loop below
    // then sets again for each occupied slot.
    m_UISkillList->SetItemData(*m_getPlayerGameInfo);
    for (const auto& slot : m_UISkillEquipItem) {
        const int nSkillIndex = m_getPlayerGameInfo->GetSlotSkillInfo(slot->m_nSlotIndex)->m_nSkillIndex;
        if (auto skill = m_getPlayerGameInfo->GetLearnSkillInfo(nSkillIndex)) {
            slot->Equip(std::move(skill));
            m_UISkillList->SetSkillEquip(nSkillIndex);
        } else {
            slot->UnEquip();
        }
    }
}

void UISkillInfo::InitWindow() {
    m_UISkillList->InitRuneList();
    m_UISkillList->InitScrollView();
}

void UISkillInfo::OnLanguageChange() { m_UISkillList->OnLanguageChange(); }

// All slots are searched for the skill before any free one is considered. With slot 0 empty and
// the skill in slot 1, a single pass would stop at slot 0 and equip it again instead of taking it
// out.
void UISkillInfo::OnClickSkillEquip(int nSkillIndex) {
    for (const auto& slot : m_UISkillEquipItem)
        if (slot->GetSkillInfo() && slot->GetSkillInfo()->GetParentSkillIndex() == nSkillIndex)
            return OnClickSkillUnEquip(slot);
    for (const auto& slot : m_UISkillEquipItem)
        if (!slot->GetSkillInfo()) return OnSkillEquipEvent(nSkillIndex, slot->m_nSlotIndex);
    UIMessageString::Show(ToLocalize("$strKey_UI_Skill_Equip_NotEmpty_Error"));
}

void UISkillInfo::OnClickSkillUnEquip(UISkillEquipItem* slot) {
    // The slot keeps its skill here; its index is only reported, and an empty slot gets a message
    // instead.
    slot->GetSkillInfo() ? OnSkillUnEquipEvent(slot->m_nSlotIndex)
                         : UIMessageString::Show(ToLocalize("$strKey_UI_Skill_EmptySlot_Click"));
}
