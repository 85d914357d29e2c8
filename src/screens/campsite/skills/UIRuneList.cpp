/*
 * Shows a skill's runes as a horizontal strip and turns taps on them into listener calls.
 * UIRuneList::Init stores the listeners, and SetInfo then passes them to each row along with its
 * rune, so Init has to come first. A tap on a row moves the pointer and fills the description in
 * SelectItemByIndex, while the learn button goes from the row straight to its listener.
 */
#include "screens/campsite/skills/UIRuneList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataSkill.h"
#include "engine/core/Color.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/stats/PlayerSkillInfo.h"
#include "ui/RUITools.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIRuneItem);

void UIRuneItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_spriteRuneIcon", m_spriteRuneIcon);
    fields.Add("m_labelRuneName", m_labelRuneName);
    fields.Add("m_labelRuneCost", m_labelRuneCost);
    fields.Add("m_objSelect", m_objSelect);
    fields.Add("m_objLock", m_objLock);
    fields.Add("m_btnLearn", m_btnLearn);
    fields.Operation("OnClickLearn", &UIRuneItem::OnClickLearn);
}

// The refusal test reads m_RuneData when it is asked, not now, so the same row can be refilled
// with another rune. Without rune data or a test, the button counts as not refused.
void UIRuneItem::SetEvent(CorvaneEventListenerUIListItemBaseParam learnRuneEvent, RuneRefusal wouldRefuse) {
    OnLearnRuneEvent = std::move(learnRuneEvent);
    m_wouldRefuse = std::move(wouldRefuse);
    // Greyed while its skill would refuse it; a tap still asks, and hears why.
    if (m_btnLearn) m_btnLearn->SetRefusal([this] { return m_RuneData && m_wouldRefuse && m_wouldRefuse(*this); });
}

// runeData must not be null. m_bEquip has to be stored before InitEquipRune, which picks the
// background from it.
void UIRuneItem::SetData(const rtDataSkill* runeData, bool bLearn, bool bEquip) {
    m_RuneData = runeData;
    m_bLearn = bLearn;
    m_bEquip = bEquip;
    SetActive(m_objLock, !bLearn);
    SetActive(m_objSelect, bEquip);
    SetSprite(m_spriteRuneIcon, runeData->m_strIconName);
    m_labelRuneName->SetKey(runeData->m_strName);
    SetLabelText(m_labelRuneCost, runeData->m_SkillLearnCost);
    InitEquipRune();
}

void UIRuneItem::SelectRune(bool bSelect) { SetSprite(m_spriteBG, bSelect ? "Frame_Back_11" : "Frame_Back_05"); }

QUORVI_COMPONENT(UIRuneList);

void UIRuneList::Describe(engine::Fields& fields) {
    UIListBase::Describe(fields);
    fields.Add("m_tranRuneArrow", m_tranRuneArrow);
    fields.Add("m_objRuneDescription", m_objRuneDescription);
    fields.Add("m_labelRuneDescription", m_labelRuneDescription);
    fields.Add("m_objNextRuneArrow", m_objNextRuneArrow);
}

void UIRuneList::Init(CorvaneEventListenerIntParam selectRuneEvent,
                      CorvaneEventListenerUIListItemBaseParam learnRuneEvent, RuneRefusal wouldRefuse) {
    OnSelectRuneEvent = std::move(selectRuneEvent);
    OnLearnRuneEvent = std::move(learnRuneEvent);
    m_wouldRefuse = std::move(wouldRefuse);
}

void UIRuneList::SetInfo(const rtDataPlayerSkill& skillData, const rtDataSkill* selectRune,
                         const PlayerSkillInfo* skill) {
    const auto& runes = skillData.m_linkSkillRune.ToList();
    FillAll<UIRuneItem>(runes.size(), [&](UIRuneItem& row, int i) {
        // A skill that is not learned marks no rune as in use, even though its row passes its
        // first rune as selectRune.
        const bool bInUse = skill && runes[i] == selectRune;
        // Every rune of the strip bears its skill's row index.
        row.GetNode().SetName(engine::ToText(skillData.Index));
        row.SetEvent(OnLearnRuneEvent, m_wouldRefuse);
        row.SetData(runes[i], skill && skill->IsLearnRune(runes[i]->Index), bInUse);
        if (bInUse) m_nSelectItemIndex = i;
    });
    // Arrow i joins rune i to the next one, so three runes show arrows 0 and 1. Adding to i,
    // rather than subtracting from the unsigned size, keeps an empty strip from wrapping round.
    for (size_t i = 0; i < m_objNextRuneArrow.size(); ++i) SetActive(m_objNextRuneArrow[i], i + 1 < runes.size());
}

void UIRuneList::CloseRuneList() {
    SetActive(m_objRuneDescription, false);
    // Drops the highlight of a tapped rune and gives it back to the equipped one.
    for (UIListItemBase* row : m_listItem) static_cast<UIRuneItem*>(row)->InitEquipRune();
}

std::string UIRuneList::Description(std::string_view strKey) {
    return VelmorFuntion::SettingLabelStringDefaultColor(ToLocalize(strKey), engine::Color::FromRgb(0x9C9683));
}

UIListItemBase* UIRuneList::SelectItemByIndex(int nIndex) {
    auto* rune = static_cast<UIRuneItem*>(UIListBase::SelectItemByIndex(nIndex));
    if (!rune) return nullptr;
    SetActive(m_objRuneDescription, true);
    SetLabelText(m_labelRuneDescription, Description(rune->GetRuneData()->m_strSimpleDesc));
    engine::Vec3 vPointer = m_tranRuneArrow->LocalPosition();
    // The pointer stands at -280 for rune 0 and one item width further right for each rune after
    // it; its other coordinates are kept.
    vPointer.x = static_cast<float>(nIndex * m_nItemWidth - 280);
    m_tranRuneArrow->SetLocalPosition(vPointer);
    // A rune not yet learned can be read about but is not reported as chosen.
    if (rune->GetLearn()) OnSelectRuneEvent(rune->GetRuneData()->Index);
    return rune;
}
