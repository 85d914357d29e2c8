#pragma once

#include "data/tables/rtDataEnum.h"
#include "ui/popups/UIPopUp.h"

class UIRadioButton;

using CorvaneEventListeneEnumTableParam = engine::Listener<void(rtDataEnum::TABLE)>;

/// The language picker. It reports the choice as it closes.
class UIOptionSelectLanguage : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_OPTION_SELECT_LANGUAGE; }
    void Close() override;

    void SetEvent(CorvaneEventListeneEnumTableParam selectDoneEvent) { OnSelectDoneEvent = std::move(selectDoneEvent); }
    void SetInfo();
    void SelectLanguage(UIRadioButton* radioButton);
    void OnClickTranslationHelp();

private:
    struct stLanguageInfo {
        engine::Handle<UIRadioButton> m_UIRadiobutton;
        rtDataEnum::TABLE m_LanguageTableType;
    };

    void SetLocalize() override;
    void CreateChoices();
    void ShowSelection();

    std::vector<stLanguageInfo> m_listLanguage;
    rtDataEnum::TABLE m_selectLanguage = rtDataEnum::TABLE::LanguageEnglish;
    engine::Handle<engine::Node> m_tranSelect;
    engine::Handle<UIRadioButton> m_choiceTemplate;
    CorvaneEventListeneEnumTableParam OnSelectDoneEvent;
};
