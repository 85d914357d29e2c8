/*
 * Fills the title popup's three labels, passing each text through the same mask. The caller hands
 * over the bonus text ready made, while the name and the tip are looked up here from the record's
 * keys.
 */
#include "screens/rewards/titles/UITitleNameDetailInfo.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UITitleNameDetailInfo);

using CorvaneDataManager::ToLocalize;

namespace {

std::string GetChangeStringUnConfirm(const std::string& strText, bool bConfirm) {
    return bConfirm ? strText : std::string(engine::CharacterCount(strText), '?');
}

}  // namespace

void UITitleNameDetailInfo::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelTitleName", m_labelTitleName);
    fields.Add("m_labelTitleNameAbility", m_labelTitleNameAbility);
    fields.Add("m_labelTitleNameTip", m_labelTitleNameTip);
}

void UITitleNameDetailInfo::SetInfo(const rtDataTitleName& titleNameData, const std::string& strAbility,
                                    bool bConfirm) {
    const auto show = [bConfirm](engine::Label* label, const std::string& strText) {
        RUITools::SetLabelText(label, GetChangeStringUnConfirm(strText, bConfirm));
    };
    show(m_labelTitleName, ToLocalize(titleNameData.m_strName));
    show(m_labelTitleNameAbility, strAbility);
    show(m_labelTitleNameTip, ToLocalize(titleNameData.m_strDescription));
}
