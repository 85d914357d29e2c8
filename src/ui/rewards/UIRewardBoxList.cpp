/*
 * Shows the rewards that came out of a chest as a strip of rows. The list keeps its own record of
 * each reward; every change goes through UpdateList, which hands the new count to the base list,
 * and UpdateDragList fills the rows from the records by index. A row holds no reward of its own,
 * only what SetInfo last drew on it.
 */
#include "ui/rewards/UIRewardBoxList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "player/records/ItemRecords.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIRewardBoxItem);
QUORVI_COMPONENT(UIRewardBoxList);

void UIRewardBoxItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    m_stars.Describe(fields);
    fields.Add("m_spriteItemIcon", m_spriteItemIcon);
    fields.Add("m_spriteEquipItemBack", m_spriteEquipItemBack);
    fields.Add("m_labelCount", m_labelCount);
    fields.Add("m_objWarning", m_objWarning);
    fields.Add("m_labelWarning", m_labelWarning);
}

void UIRewardBoxItem::SetInfo(const CItemBaseInfo& itemInfo) {
    constexpr int kIconSide = 84;
    const auto* itemData = CorvaneDataManager::Row<rtDataItem>(itemInfo.m_nDataIndex);
    RUITools::SetLabelText(m_labelCount, engine::Format("x{0}", itemInfo.m_dCount));
    UIFuntion::ShowItemIcon(m_spriteItemIcon, itemData);
    m_spriteItemIcon->SetSize(engine::Size(kIconSide));
    // A row can be filled again for another reward, so stars, grade back and warning are first
    // cleared. For the same reason SetWarning has to come after SetInfo, or its text is hidden
    // again.
    m_stars.Hide();
    RUITools::SetActive(m_spriteEquipItemBack, false);
    RUITools::SetActive(m_objWarning, false);
    // The cast gives null both for an item that is no equipment and for a missing row, so either
    // stays without grade and stars.
    if (const auto* equip = dynamic_cast<const rtDataEquip*>(itemData)) SetEquipGrade(equip->m_Grade);
}

void UIRewardBoxItem::SetEquipGrade(EQUIP_GRADE eGrade) {
    RUITools::SetActive(m_spriteEquipItemBack, true);
    RUITools::SetSprite(m_spriteEquipItemBack, UIFuntion::GetEquipGradeBGSpriteName(eGrade));
    m_stars.Show(eGrade);
}

void UIRewardBoxItem::SetOpen() {
    EffectManager::AddEffectInPool("FX_UI_attendance", &GetNode());
    AudioManager::Instance()->SoundPlay("FX_bosschest");
}

void UIRewardBoxItem::SetWarning(std::string_view strWarning) {
    RUITools::SetActive(m_objWarning, true);
    RUITools::SetLabelText(m_labelWarning, strWarning);
}

void UIRewardBoxList::InitData() {
    m_listRewardItem.clear();
    UpdateList();
}

void UIRewardBoxList::SetInfo(const CItemBaseInfo& addItemBaseInfo) {
    // The newest reward takes index 0 and every older one moves down by one, so an index is no
    // lasting key to a reward.
    m_listRewardItem.insert(m_listRewardItem.begin(), std::make_shared<CItemBaseInfo>(addItemBaseInfo));
    UpdateList();
    // Comes after UpdateList, so that the rows are asked for with the new reward already counted.
    // The unchecked cast relies on the rows of this list being UIRewardBoxItem.
    if (!m_listItem.empty()) static_cast<UIRewardBoxItem&>(*m_listItem.front()).SetOpen();
}

void UIRewardBoxList::UpdateList() { ShowRows(static_cast<int>(m_listRewardItem.size())); }

void UIRewardBoxList::UpdateDragList(int nStartIndex) {
    FillWindow<UIRewardBoxItem>(nStartIndex, m_listRewardItem.size(),
                                [this](UIRewardBoxItem& row, int i) { row.SetInfo(*m_listRewardItem[i]); });
    OnPressEvent(true);
}
