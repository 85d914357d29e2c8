/*
 * Draws one day's card and the reward slots on it. UIAttendanceItem::SetInfo stores the day's
 * state and fills the slots; SetRewardedItem then replaces the random boxes of a collected day
 * with what was drawn from them, so it must come second. SetOpen on card and slot only plays the
 * collecting, without touching the stored state. Cards and slots are reused, so each fill sets
 * every visible part again.
 */
#include "screens/rewards/attendance/UIAttendanceItem.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataReward.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/records/GameData.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/lists/ItemSprites.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIAttendanceRewardItem);
QUORVI_COMPONENT(UIAttendanceItem);

using RUITools::SetActive;

namespace {

// A faded plate is slightly smaller and half as opaque. Size and alpha are set even when it is
// hidden, so nothing lingers from an earlier use.
void ShowPlate(engine::Sprite& plate, bool bShown, bool bFaded) {
    SetActive(&plate, bShown);
    plate.SetSize(bFaded ? engine::Size(108, 118) : engine::Size(110, 120));
    plate.SetAlpha(bFaded ? 0.3f : 0.6f);
}

}  // namespace

void UIAttendanceRewardItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteActive", m_spriteActive);
    fields.Add("m_spriteItemIcon", m_spriteItemIcon);
    fields.Add("m_spriteEquipItemBack", m_spriteEquipItemBack);
    fields.Add("m_labelCount", m_labelCount);
    m_stars.Describe(fields);
}

void UIAttendanceRewardItem::SetInfo(const rtDataItem* itemData, int nCount, bool bToday, bool bRewarded) {
    m_rewardItemData = itemData;
    m_nRewardItemCount = nCount;
    // Makes a reused slot count as a closed box again, so that a recorded draw can be put into it.
    m_bSetRandomBoxRewardInfo = false;
    m_labelCount->SetText(engine::Format("x{0}", nCount));
    ShowPlate(*m_spriteActive, !bToday, bRewarded && !bToday);
    ShowItem(itemData, 84);
}

void UIAttendanceRewardItem::SetItemInfo(int nItemIndex) {
    // Set even if the index has no record, so the box counts as opened and the next draw goes to
    // the next box. m_rewardItemData keeps the original reward.
    m_bSetRandomBoxRewardInfo = true;
    const auto* itemData = CorvaneDataManager::Row<rtDataItem>(nItemIndex);
    if (!itemData) return;
    ShowItem(itemData, 110);
    if (const auto* equip = itemData->As<rtDataEquip>()) {
        // Has to follow ShowItem, which hides this background.
        SetActive(m_spriteEquipItemBack, !UIFuntion::GetEquipGradeSpriteName(equip->m_Grade).empty());
        m_spriteEquipItemBack->SetSpriteName(UIFuntion::GetEquipGradeBGSpriteName(equip->m_Grade));
    }
}

void UIAttendanceRewardItem::ShowItem(const rtDataItem* itemData, int nSize) {
    UIFuntion::ShowItemIcon(m_spriteItemIcon, itemData);
    m_spriteItemIcon->SetSize(engine::Size(nSize));
    // Background and stars are cleared first, as the slot may have shown equipment before; only
    // equipment gets its stars back.
    SetActive(m_spriteEquipItemBack, false);
    m_stars.Hide();
    if (const auto* equip = itemData->As<rtDataEquip>()) m_stars.Show(equip->m_Grade);
}

void UIAttendanceRewardItem::SetOpen() { EffectManager::AddEffectInPool("FX_UI_attendance", &GetNode()); }

bool UIAttendanceRewardItem::IsClosedRandomBox() const {
    // The reward's type remains a random box after the draw, so the flag is what tells an opened
    // one.
    return m_rewardItemData->m_itemType == IT_RANDOMBOX && !m_bSetRandomBoxRewardInfo;
}

void UIAttendanceItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_tranRewardItemList", m_tranRewardItemList);
    fields.Add("m_objToday", m_objToday);
    fields.Add("m_spriteDeActive", m_spriteDeActive);
    fields.Add("m_objClear", m_objClear);
    fields.Add("m_aniClear", m_aniClear);
    fields.Add("m_labelDAY", m_labelDAY);
    fields.Add("m_labelDAYCount", m_labelDAYCount);
}

void UIAttendanceItem::SetInfo(const rtDataAttendance& dayData, int nDay, bool bToday, bool bRewarded) {
    // Stored before SetRewardItems, which passes the flags on to each slot.
    m_nDay = nDay;
    m_bToday = bToday;
    m_bRewarded = bRewarded;
    SetActive(m_objToday, bToday);
    SetActive(m_objClear, bRewarded);
    ShowPlate(*m_spriteDeActive, !bRewarded, bRewarded);
    RUITools::SetLabelText(m_labelDAYCount, nDay);
    for (engine::Label* label : {m_labelDAY, m_labelDAYCount})
        label->SetColor(engine::Color::FromRgb(bRewarded && !bToday ? 0x5D5B54 : 0xF0CD7A));
    SetRewardItems(dayData);
}

void UIAttendanceItem::SetRewardItems(const rtDataAttendance& dayData) {
    // The shorter list decides: three items with two counts give two slots, so neither is read
    // past its end.
    const int nItems = std::min<int>(dayData.linkAttendanceItems.GetCount(), dayData.m_AttendanceItemCounts.size());
    // Slots are added when short but not removed. After a day with three rewards, a day with one
    // uses slot 0 and hides the other two.
    while (std::ssize(m_listRewardItem) < nItems)
        m_listRewardItem.emplace_back(
            UIFuntion::CreateUIObject("UI_AttendanceRewardItem", m_tranRewardItemList)->Get<UIAttendanceRewardItem>());
    m_listUseRewardItem.assign(m_listRewardItem.begin(), m_listRewardItem.begin() + nItems);
    for (int i = 0; UIAttendanceRewardItem * slot : m_listRewardItem) {
        SetActive(slot, i < nItems);
        if (i < nItems) {
            slot->SetInfo(dayData.linkAttendanceItems[i], dayData.m_AttendanceItemCounts[i], m_bToday, m_bRewarded);
            slot->GetNode().SetLocalPosition({VelmorFuntion::GetPosForCenterSort(nItems, i, 120), 0, 0});
        }
        ++i;
    }
}

void UIAttendanceItem::SetRewardedItem(const CAttendanceInfo& attendanceInfo) {
    if (!m_bRewarded) return;
    for (const auto& record : attendanceInfo.m_listRewarded) {
        if (record->m_CUID != m_nDay) continue;
        // A record names the day but not the slot, so draws are matched by order: with two boxes,
        // the first record fills the first box, which then no longer counts as closed, and the
        // second record fills the other. Records beyond the last closed box are ignored.
        const auto box = std::ranges::find_if(m_listUseRewardItem, &UIAttendanceRewardItem::IsClosedRandomBox);
        if (box != m_listUseRewardItem.end()) (*box)->SetItemInfo(record->m_nDataIndex);
    }
}

void UIAttendanceItem::SetOpen() {
    SetActive(m_spriteDeActive, false);
    SetActive(m_objClear, true);
    // Runs the animation from its start, even if the card has played it before.
    m_aniClear->Restart();
}
