/*
 * Fills an item's slot and keeps its parts in step with the item shown. SetInfo keeps the item and
 * hands its table row to SetData, which first resets what is visible; the item's own grade and
 * level go on top of that. SetData hides the count, so SetItemCount has to follow it.
 */
#include "ui/lists/UIItem.h"

#include "data/records/rtDataItem.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/economy/GoodsText.h"
#include "player/items/ItemInfo.h"
#include "ui/lists/ItemSprites.h"

using namespace RUITools;

QUORVI_COMPONENT(UIItem);

void UIItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_Icon", m_Icon);
    fields.Add("m_IconBG", m_IconBG);
    fields.Add("m_labelLevel", m_labelLevel);
    fields.Add("m_spriteEquipGrade", m_spriteEquipGrade);
    fields.Add("m_labelItemName", m_labelItemName);
    fields.Add("m_labelItemCount", m_labelItemCount);
    m_stars.Describe(fields);
}

void UIItem::SetData(const rtDataItem* itemData) {
    if (!itemData) return EmptySlot();
    // A slot can be filled again with another item, so the parts are first put into a known state.
    // Grade parts and count begin hidden and appear only when something sets them.
    for (const Target part : {Target(m_Icon), Target(m_labelLevel), Target(m_labelItemName)}) SetActive(part, true);
    for (const Target part :
         {Target(m_stars.m_tranStar), Target(m_IconBG), Target(m_labelItemCount), Target(m_spriteEquipGrade)})
        SetActive(part, false);

    if (m_Icon) {
        SetSprite(m_Icon, UIFuntion::GetSpriteAtlas(m_Icon->GetAtlas(), itemData),
                  UIFuntion::GetItemIconName(itemData->m_strIconName, true));
    }
    // A table row has no level. The empty text also tells KeepCountClear that there is nothing to
    // avoid.
    SetLabelText(m_labelLevel, "");
    if (m_labelItemName) m_labelItemName->SetKey(itemData->m_strName);
    if (const auto* equip = dynamic_cast<const rtDataEquip*>(itemData)) SetEquipGrade(equip->m_Grade);
}

void UIItem::SetInfo(std::shared_ptr<ItemInfo> itemInfo) {
    // The item is taken by value, so it outlives Init clearing m_ItemInfo even when the caller
    // passes what GetItemInfo returned.
    Init();
    m_ItemInfo = itemInfo;
    if (!itemInfo) return EmptySlot();
    SetData(itemInfo->GetItemData());
    // Comes after SetData, which hides the grade parts and then shows the table row's grade; the
    // item's own grade replaces it.
    if (itemInfo->GetItemType() == IT_EQUIP) SetEquipGrade(itemInfo->GetEquipGrade());
    UpdateLevelInfo();
}

void UIItem::UpdateLevelInfo() {
    if (!m_ItemInfo) return;
    const int nLevel = m_ItemInfo->GetItemLevel();
    SetLabelText(m_labelLevel, nLevel > 0 ? engine::Format("Lv.{0}", nLevel) : "");
    KeepCountClear();
}

// Level and count share the tile's foot, the level from the left and the count from the right. A level so long that
// it reaches the count, as one that no play reaches, lifts the count onto a line of its own just above it. A count
// that a template shows elsewhere, as on a bar of copies, stays where it is.
void UIItem::KeepCountClear() {
    if (!m_labelItemCount || !m_labelLevel) return;
    engine::Node& count = m_labelItemCount->GetNode();
    // The positions compared below are local, so they can be compared only under the same parent.
    if (count.Parent() != m_labelLevel->GetNode().Parent()) return;
    // Stored once, before the first lift. Later calls start from this place, so lifts never add
    // up.
    if (!m_countFoot) m_countFoot = count.LocalPosition();
    bool bMeet = false;
    if (m_labelLevel->GetNode().IsActive() && count.IsActive() && !m_labelLevel->Text().empty() &&
        !m_labelItemCount->Text().empty()) {
        // If the level's text ends at 10 and the count's begins at 15, then 10 + 8 is past 15 and
        // the count is lifted; beginning at 20 it would stay.
        const engine::Rect level = m_labelLevel->TextRect(), shown = m_labelItemCount->TextRect();
        const float levelEnd = m_labelLevel->GetNode().LocalPosition().x + level.x + level.width;
        bMeet = levelEnd + kCountGap > m_countFoot->x + shown.x;
    }
    count.SetLocalPosition(*m_countFoot + engine::Vec3(0, bMeet ? m_labelLevel->Height() : 0, 0));
}

void UIItem::EmptySlot() {
    for (const Target part : {Target(m_Icon), Target(m_IconBG), Target(m_labelLevel), Target(m_spriteEquipGrade),
                              Target(m_labelItemName), Target(m_labelItemCount), Target(m_stars.m_tranStar)})
        SetActive(part, false);
}

void UIItem::SetEquipGrade(EQUIP_GRADE eGrade) {
    SetActive(m_spriteEquipGrade, true);
    SetSprite(m_spriteEquipGrade, UIFuntion::GetEquipGradeSpriteName(eGrade));
    SetActive(m_IconBG, true);
    SetSprite(m_IconBG, UIFuntion::GetEquipGradeBGSpriteName(eGrade));
    SetEquipGradeStar(eGrade);
}

void UIItem::SetItemCount(double dCount, bool bMeasure, bool bPlus) {
    SetActive(m_labelItemCount, true);
    const std::string strCount =
        bMeasure ? UIFuntion::GetMeasureString(dCount) : VelmorFuntion::PositionalNumber(dCount);
    SetLabelText(m_labelItemCount, bPlus ? "+" + strCount : strCount);
    KeepCountClear();
}

// Call it after the slot is filled, as SetEquipGrade shows the grade sprite and replaces the grey
// background.
void UIItem::ShowExist(bool bExist) {
    if (m_Icon) m_Icon->SetGray(!bExist);
    SetActive(m_spriteEquipGrade, bExist);
    if (!bExist) SetSprite(m_IconBG, "Equip_Back_Gray");
    m_stars.SetLit(bExist);
}
