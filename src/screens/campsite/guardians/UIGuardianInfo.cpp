/*
 * Lists all guardians from the data tables and lets the player choose one whose soul stone has a
 * level. A refresh hands the soul stones to the list, which pairs each guardian with its stone and
 * greys the ones not owned. A selected row travels through the list's listener to the page, which
 * shows the portrait and, for an owned guardian, reports the stone's item index and moves the
 * mark. `Init` has to connect those listeners before any row can be selected.
 */
#include "screens/campsite/guardians/UIGuardianInfo.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataUnit.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/items/SoulStoneItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIGuardianListItem);

void UIGuardianListItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelCount", m_labelCount);
    fields.Add("m_objEquiped", m_objEquiped);
}

int UIGuardianListItem::GetIndex() const { return m_guardianData ? m_guardianData->Index : 0; }

std::string UIGuardianListItem::GetStoneCount() const { return m_labelCount ? m_labelCount->Text() : std::string(); }

void UIGuardianListItem::SetData(const rtDataGuardian* guardianData) {
    m_guardianData = guardianData;
    GetNode().SetName(ToLocalize(guardianData->m_strName));
    SetSprite(m_spriteIcon, guardianData->m_IconName);
    // Refilling a row takes its mark away, so after `UpdateList` no row is marked until the next
    // choice.
    OnEquiped(false);
}

void UIGuardianListItem::SetInfo(std::shared_ptr<SoulStoneItemInfo> stone) {
    m_soulStoneInfo = std::move(stone);
    m_spriteIcon->SetGray(!IsOwned());
}

// The stone may be null, which counts as not owned, as does a stone at level 0.
bool UIGuardianListItem::IsOwned() const { return m_soulStoneInfo && m_soulStoneInfo->GetItemLevel() > 0; }

void UIGuardianListItem::OnEquiped(bool bEquiped) { SetActive(m_objEquiped, bEquiped); }

QUORVI_COMPONENT(UIGuardianList);

void UIGuardianList::SetItemData(SoulStoneList listSoulStone, const SoulStoneList& /*listEquipSoulStone*/) {
    m_listSoulStoneInfo = std::move(listSoulStone);
    UpdateList();
}

void UIGuardianList::UpdateList() {
    // Clears the selection through the base class, so the override below cannot raise the listener
    // during a refill.
    UIListBase::SelectItemByIndex(-1);
    std::vector<const rtDataGuardian*> guardians;
    for (const rtDataGuardian* guardian : CorvaneDataManager::Rows<rtDataGuardian>()) guardians.push_back(guardian);
    FillAll<UIGuardianListItem>(guardians.size(), [&](UIGuardianListItem& row, int i) {
        row.SetData(guardians[i]);
        // Stones are matched by guardian index and not by position, so their order does not
        // matter.
        row.SetInfo(FindShared(m_listSoulStoneInfo, row.GetIndex(), &SoulStoneItemInfo::GetGuardianIndex));
    });
}

// Each page is a block of columns and lines, and the next page starts to its right. With 3 columns
// and 2 lines a page holds 6: index 10 is on page 1, so x is (3 + 1) widths and y is one height
// down. Both counts must be above 0, as they are divisors.
void UIGuardianList::CalNextItemPosition(int& x, int& y, int nWidth, int nHeight, int nIndex) {
    const int nPerPage = m_nHorizontalCount * m_nVerticalCount;
    x = (nIndex / nPerPage * m_nHorizontalCount + nIndex % m_nHorizontalCount) * nWidth;
    y = -(nIndex % nPerPage / m_nHorizontalCount) * nHeight;
}

UIListItemBase* UIGuardianList::SelectItemByIndex(int nIndex) {
    // Selecting the current row again returns it without raising the listener.
    if (nIndex == m_nSelectItemIndex) return GetItem(nIndex);
    auto* row = static_cast<UIGuardianListItem*>(UIListBase::SelectItemByIndex(nIndex));
    if (row) OnSelectGuardianInfoEvent(row);
    return row;
}

QUORVI_COMPONENT(UIGuardianInfo);

void UIGuardianInfo::Describe(engine::Fields& fields) {
    fields.Add("m_GuardianList", m_GuardianList);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelGuardianName", m_labelGuardianName);
    fields.Add("m_objLock", m_objLock);
}

void UIGuardianInfo::Init(CorvaneEventListenerIntParam selectGuardianEvent) {
    OnSelectGuardianEvent = std::move(selectGuardianEvent);
    m_GuardianList->OnSelectGuardianInfoEvent = {this, &UIGuardianInfo::SelectGuardianInfo};
    InitWindow();
}

void UIGuardianInfo::InitWindow() {
    SetActive(m_spriteIcon, false);
    SetLabelText(m_labelGuardianName, "");
}

void UIGuardianInfo::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    SetActive(m_objLock, false);
    RefreshInfo();
}

void UIGuardianInfo::RefreshInfo() { m_GuardianList->SetItemData(m_getPlayerGameInfo->GetSoulStone(), {}); }

void UIGuardianInfo::SelectGuardianInfo(UIGuardianListItem* row) {
    SetActive(m_spriteIcon, true);
    SetSprite(m_spriteIcon, row->GetData()->m_IconName);
    m_labelGuardianName->SetKey(row->GetData()->m_strName);
    // A guardian not owned can still be looked at: portrait and name change, but the mark and the
    // reported choice stay with the earlier one.
    if (!row->IsOwned()) return;
    // The old mark goes before the new one is set. In the other order, choosing the marked
    // guardian again would leave it unmarked.
    if (m_EquipGuardian) m_EquipGuardian->OnEquiped(false);
    // Reports the item index of the soul stone, which is not the guardian's own table index.
    OnSelectGuardianEvent(row->GetInfo()->GetItemIndex());
    row->OnEquiped(true);
    m_EquipGuardian = row;
}
