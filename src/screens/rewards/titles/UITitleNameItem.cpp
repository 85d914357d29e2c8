/*
 * Draws a title's row in one of three looks. SetData stores the record and the confirm flag first,
 * then picks the frame, plate and colour, and last writes the number, name and bonuses. Ownership
 * is passed along as an argument and not kept, whereas the record and the confirm flag stay for
 * the detail popup to ask for.
 */
#include "screens/rewards/titles/UITitleNameItem.h"

#include "data/records/rtDataItem.h"
#include "engine/scene/Fields.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UITitleNameItem);

using namespace RUITools;

namespace {

// What differs between the three states; stateColor is red, green and blue, a byte each, for the
// state label.
struct RowLook {
    std::string_view back, numberFrame, statePlate;
    uint32_t stateColor;
};
constexpr RowLook kOwned{"Title_List_Back_01", "Grade_01", "", 0xF0E8CE},
    kShown{"Title_List_Back_02", "Grade_05", "Ranking_List_Back_04", 0xEE8666},
    kHidden{"Title_List_Back_03", "Grade_03", "Ranking_List_Back_06", 0x66BCEE};

std::string AbilityText(const rtDataTitleName& title) {
    std::string strText;
    // The two arrays are read as pairs, and the shorter one sets the end: three types with two
    // values give two parts. Parts join as "Name +5%, Other +10", and a title without bonuses
    // gives empty text.
    for (size_t i = 0; i < std::min(title.m_AbilityType.size(), title.m_AbilityValue.size()); ++i) {
        const auto part =
            UIFuntion::GetAbilityStringAndValueString(title.m_AbilityType[i], title.m_AbilityValue[i], true);
        if (i > 0) strText += ", ";
        strText += engine::Format("{0} +{1}{2}", part.m_strName, part.m_strValue, part.m_strMark);
    }
    return strText;
}

}  // namespace

void UITitleNameItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_labelNo", m_labelNo);
    fields.Add("m_spriteNo", m_spriteNo);
    fields.Add("m_labelGet", m_labelGet);
    fields.Add("m_spriteGet", m_spriteGet);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_spriteName", m_spriteName);
    fields.Add("m_labelAbility", m_labelAbility);
    fields.Add("m_objInfo", m_objInfo);
    fields.Add("m_objQMark", m_objQMark);
    fields.Operation("OnClickDetailInfo", &UITitleNameItem::OnClickDetailInfo);
}

void UITitleNameItem::SetData(const rtDataTitleName* titleNameData, bool bGet, bool bConfirm) {
    m_TitleNameData = titleNameData;
    // Has to come before SetStateType, which reads m_bConfirm to choose between the shown and the
    // hidden look.
    SetConfirm(bConfirm);
    SetStateType(bGet);
    SetInfo(bGet);
}

void UITitleNameItem::SetConfirm(bool bConfirm) {
    m_bConfirm = bConfirm;
    SetActive(m_objInfo, bConfirm);
    SetActive(m_objQMark, !bConfirm);
}

void UITitleNameItem::SetStateType(bool bGet) {
    // Owning a title outweighs the confirm flag, which counts only for a title not owned.
    const RowLook& look = bGet ? kOwned : m_bConfirm ? kShown : kHidden;
    m_spriteBG->SetSpriteName(look.back);
    m_spriteNo->SetSpriteName(look.numberFrame);
    m_spriteNo->SetAlpha(bGet ? 1 : 0.8f);
    // The state plate is for titles not owned, so an owned row switches it off.
    SetActive(m_spriteGet, !bGet);
    m_spriteGet->SetSpriteName(look.statePlate);
    m_labelGet->SetColor(engine::Color::FromRgb(look.stateColor));
    m_labelGet->SetKey(bGet ? "$strKey_UI_TitleName_Tab_Geted" : "$strKey_UI_TitleName_Tab_UnGeted");
}

void UITitleNameItem::SetInfo(bool bGet) {
    SetLabelText(m_labelNo, m_TitleNameData->m_Order);
    m_labelNo->SetAlpha(bGet ? 0.2f : 0.8f);
    SetActive(m_spriteName, bGet);
    m_labelName->SetKey(m_TitleNameData->m_strName);
    // Written in clear even for an unconfirmed title; the detail popup reads this text back and
    // does the masking itself.
    m_labelAbility->SetText(AbilityText(*m_TitleNameData));
    for (engine::Label* label : {m_labelName, m_labelAbility}) label->SetAlpha(bGet ? 0.5f : 1);
}
