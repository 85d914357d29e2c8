/*
 * Declares a popup that pairs radio buttons with language tables, keeps one selection and passes
 * it on when closed. The owner sets the listener and calls SetInfo after opening it.
 */
#pragma once

#include <array>
#include <string_view>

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

    // Replaces the former listener, since the popup is created once and opened again.
    void SetEvent(CorvaneEventListeneEnumTableParam selectDoneEvent) { OnSelectDoneEvent = std::move(selectDoneEvent); }
    void SetInfo();
    void SelectLanguage(UIRadioButton* radioButton);
    void OnClickTranslationHelp();

private:
    // Ties a button to its table, so that a click can be resolved from the button alone.
    struct stLanguageInfo {
        engine::Handle<UIRadioButton> m_UIRadiobutton;
        rtDataEnum::TABLE m_LanguageTableType;
    };

    void SetLocalize() override;
    void CreateChoices();
    void ShowSelection();

    /// The name keys of the languages, in the order in which they are offered.
    static constexpr auto m_arrayStringLanguage = std::to_array<std::string_view>(
        {"$strKey_UI_Language_English", "$strKey_UI_Language_Korea", "$strKey_UI_Language_China_sim",
         "$strKey_UI_Language_China_trad", "$strKey_UI_Language_Russia", "$strKey_UI_Language_Indonesia",
         "$strKey_UI_Language_Vietnam"});
    // Empty until the first SetInfo, and kept for later openings.
    std::vector<stLanguageInfo> m_listLanguage;
    // Overwritten by SetInfo with the language in use.
    rtDataEnum::TABLE m_selectLanguage = rtDataEnum::TABLE::LanguageEnglish;
    engine::Handle<engine::Node> m_tranSelect;
    engine::Handle<UIRadioButton> m_choiceTemplate;
    CorvaneEventListeneEnumTableParam OnSelectDoneEvent;
};
