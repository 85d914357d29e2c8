#pragma once

#include "ui/popups/UIPopUp.h"

class rtDataTitleName;

/// One title's name, bonus and tip. A hidden title gives away only their lengths.
class UITitleNameDetailInfo : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_TITLENAME_DETAIL_INFO; }
    void SetInfo(const rtDataTitleName& titleNameData, const std::string& strAbility, bool bConfirm);

private:
    engine::Handle<engine::Label> m_labelTitleName, m_labelTitleNameAbility, m_labelTitleNameTip;
};
