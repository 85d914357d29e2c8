/*
 * Builds one row per skill in the data table and keeps the rune strips folding in step.
 * SetItemData creates and wires missing rows, then fills each with its record and the player's
 * learned state. A row checks whether a rune may be learned before it reports the wish, and tells
 * the list when its strip opens or closes. The list answers by folding the other strips and
 * adjusting the scroll. UISkillList::Init must precede SetItemData, because each new row takes its
 * own copy of the events.
 */
#include "screens/campsite/skills/UISkillList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataSkill.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerSkillInfo.h"
#include "screens/campsite/skills/UIRuneList.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/messages/UIMessage.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UISkillItem);

void UISkillItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spritSkillIcon", m_spritSkillIcon);
    fields.Add("m_spritRuneIcon", m_spritRuneIcon);
    fields.Add("m_objRuneLock", m_objRuneLock);
    fields.Add("m_objEquiped", m_objEquiped);
    fields.Add("m_objLock", m_objLock);
    fields.Add("m_labelSkillName", m_labelSkillName);
    fields.Add("m_labelSkillDescription", m_labelSkillDescription);
    fields.Add("m_labelRuneName", m_labelRuneName);
    fields.Add("m_RuneList", m_RuneList);
    fields.Operation("OnClickEqiupSkill", &UISkillItem::OnClickEqiupSkill);
    fields.Operation("OnClickRune", &UISkillItem::OnClickRune);
    fields.Operation("OnCloseRune", &UISkillItem::OnCloseRune);
}

void UISkillItem::Init(SkillRowEvents events, CorvaneEventListeneUISkillItemParam runeListClickEvent,
                       CorvaneEventListener closeRuneListEvent) {
    m_Events = std::move(events);
    OnRuneListClickEvent = std::move(runeListClickEvent);
    OnCloseRuneListEvent = std::move(closeRuneListEvent);
    m_RuneList->Init({this, &UISkillItem::OnSelectRuneItem}, {this, &UISkillItem::OnLearnRuneItem},
                     [this](const UIRuneItem& row) { return RefusesRune(row); });
    // Starts the row folded. This calls the close listener, so the listeners above must already be
    // stored.
    OnCloseRune();
}

void UISkillItem::SetInfo(const rtDataPlayerSkill* skillData, std::shared_ptr<PlayerSkillInfo> skillInfo) {
    m_PlayerSkillData = skillData;
    m_PlayerSkillInfo = std::move(skillInfo);
    // Chooses the rune from the two members just set; the texts and the strip below depend on that
    // choice.
    SetSelectRuneData();
    SetSkillEquiped(false);
    SetSprite(m_spritSkillIcon, skillData->m_strIconName);
    m_spritSkillIcon->SetGray(!m_PlayerSkillInfo);
    SetActive(m_objLock, !m_PlayerSkillInfo);
    SetActive(m_objRuneLock, !m_PlayerSkillInfo);
    m_labelSkillName->SetKey(skillData->m_strName);
    OnLanguageChange();
    m_RuneList->SetInfo(*skillData, m_SelectRuneData, m_PlayerSkillInfo.get());
}

// A skill that is not learned shows its first rune, a learned one the rune whose index the player
// selected. If no index matches, the earlier choice stays, which is null at first and is tested
// for that reason.
void UISkillItem::SetSelectRuneData() {
    if (!m_PlayerSkillInfo) m_SelectRuneData = m_PlayerSkillData->m_linkSkillRune[0];
    for (const rtDataSkill* rune : m_PlayerSkillData->m_linkSkillRune)
        if (m_PlayerSkillInfo && rune->Index == m_PlayerSkillInfo->GetSelectRuneSkillIndex()) m_SelectRuneData = rune;
    if (m_SelectRuneData) SetSprite(m_spritRuneIcon, m_SelectRuneData->m_strIconName);
}

void UISkillItem::OnLanguageChange() {
    if (!m_SelectRuneData) return;
    // The description is set as finished text, so it has to be built again for the new language.
    SetLabelText(m_labelSkillDescription, UIRuneList::Description(m_SelectRuneData->m_strDesc));
    m_labelRuneName->SetKey(m_SelectRuneData->m_strName);
}

void UISkillItem::SetSkillEquiped(bool bEquiped) { SetActive(m_objEquiped, bEquiped); }

int UISkillItem::GetSkillIndex() const { return m_PlayerSkillInfo ? m_PlayerSkillData->Index : 0; }

void UISkillItem::OnClickEqiupSkill() {
    if (!m_PlayerSkillInfo) return;
    m_Events.OnSelectEquipSkillEvent(GetSkillIndex());
    PlayUISound("FX_skill_Equip");
}

void UISkillItem::OnClickRune() {
    // The strip opens before the report, so that while the list folds the others, OnCloseRuneList
    // finds this one open and leaves the scroll alone.
    SetActive(m_RuneList, true);
    OnRuneListClickEvent(this);
}

void UISkillItem::OnCloseRune() {
    m_RuneList->CloseRuneList();
    // Must be hidden before the event, since the listener tells open strips from closed ones by
    // whether they are active.
    SetActive(m_RuneList, false);
    OnCloseRuneListEvent();
}

bool UISkillItem::IsCloseRune() const { return !GetActive(m_RuneList); }

void UISkillItem::OnSelectRuneItem(int nRuneIndex) {
    if (m_PlayerSkillInfo) m_Events.OnSelectRuneEvent(GetSkillIndex(), nRuneIndex);
}

// In a learned skill, a rune needs the rune named by its condition index to be learned. In one not
// learned, only the first rune qualifies; comparing addresses works because the strip's rows point
// at the same linked records.
bool UISkillItem::IsRuneAllowed(const rtDataSkill& rune) const {
    return m_PlayerSkillInfo ? m_PlayerSkillInfo->IsLearnRune(rune.m_SkillLearnConditionIndex)
                             : &rune == m_PlayerSkillData->m_linkSkillRune[0];
}

bool UISkillItem::RefusesRune(const UIRuneItem& row) const {
    const rtDataSkill* rune = row.GetRuneData();
    // A learned rune is not refused here, though a tap on it does nothing. The goods are asked
    // about only once the condition is met.
    return !row.GetLearn() && rune && m_PlayerSkillData &&
           (!IsRuneAllowed(*rune) || !m_Events.OnCheckGoodsEvent(GT_GEM, rune->m_SkillLearnCost, false));
}

void UISkillItem::OnLearnRuneItem(UIListItemBase* row) {
    const auto& item = static_cast<UIRuneItem&>(*row);
    if (item.GetLearn()) return;
    const rtDataSkill& rune = *item.GetRuneData();
    // The condition is tested before the price, so a rune that fails it brings up the name of the
    // rune required and the goods are not asked about.
    if (!IsRuneAllowed(rune)) {
        const auto* condition = CorvaneDataManager::Row<rtDataSkill>(rune.m_SkillLearnConditionIndex);
        UIMessageString::Show(
            ToLocalize("$strKey_UI_Skill_Rune_LearnCondition", condition ? ToLocalize(condition->m_strName) : ""));
    } else if (m_Events.OnCheckGoodsEvent(GT_GEM, rune.m_SkillLearnCost, true)) {
        // Takes the index from the record, because GetSkillIndex gives 0 for a skill not yet
        // learned, whose first rune can be learned here.
        m_Events.OnLearnRuneEvent(m_PlayerSkillData->Index, rune.Index);
    }
}

QUORVI_COMPONENT(UISkillList);

void UISkillList::SetItemData(const PlayerGameInfo& gameInfo) {
    // New rows start below the existing ones: 0 for an empty list, or five item heights down when
    // there are five rows.
    int nRow = 0, x = 0, y = -GetItemCount() * m_nItemHeight;
    for (const rtDataPlayerSkill* skill : CorvaneDataManager::Rows<rtDataPlayerSkill>()) {
        // Only missing rows are created and wired, so a later call just refills them. CreateItem
        // gets a copy of the number, and nRow still names the new row afterwards.
        if (int nNext = nRow; nRow == GetItemCount()) {
            CreateItem({}, nNext, x, y)->GetNode().SetName(engine::ToText(skill->Index));
            GetRow(nRow).Init(m_Events, {this, &UISkillList::OnClickRuneList}, {this, &UISkillList::OnCloseRuneList});
        }
        GetRow(nRow++).SetInfo(skill, gameInfo.GetLearnSkillInfo(skill->Index));
    }
}

void UISkillList::SetSkillEquip(int nSkillIndex) {
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetRow(i).GetSkillIndex() == nSkillIndex) GetRow(i).SetSkillEquiped(true);
}

// Passing null folds every strip. Strips already folded are skipped, so they send no close event.
void UISkillList::CloseRunesBut(const UISkillItem* row) {
    for (int i = 0; i < GetItemCount(); ++i)
        if (&GetRow(i) != row && !GetRow(i).IsCloseRune()) GetRow(i).OnCloseRune();
}

void UISkillList::OnClickRuneList(UISkillItem* row) {
    constexpr float kStripHeight = 322;
    CloseRunesBut(row);
    VelmorFuntion::AutoScroll(m_ScrollView->GetNode(), *m_ScrollView->GetPanel(), m_nItemHeight, row->m_Index + 1,
                              GetItemCount(), kStripHeight);
}

void UISkillList::OnCloseRuneList() {
    // While any strip is still open the scroll position is left as it is.
    for (int i = 0; i < GetItemCount(); ++i)
        if (!GetRow(i).IsCloseRune()) return;
    m_ScrollView->RestrictWithinBounds(false);
}
