/*
 * Lays out one radio button for each language, tracks which is lit and reports the choice through
 * the listener when the popup closes. SetInfo has to follow each opening: it takes the language in
 * use as the selection, and creates the buttons if there are none yet.
 */
#include "ui/options/UIOptionSelectLanguage.h"

#include "BuildSettings.h"
#include "data/CorvaneDataManager.h"
#include "data/text/LanguageCode.h"
#include "engine/scene/World.h"
#include "foundation/helpers/Layout.h"
#include "ui/controls/UIRadioButton.h"

QUORVI_COMPONENT(UIOptionSelectLanguage);

void UIOptionSelectLanguage::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_tranSelect", m_tranSelect);
    fields.Add("m_choiceTemplate", m_choiceTemplate);
    fields.Operation("OnClickTranslationHelp", &UIOptionSelectLanguage::OnClickTranslationHelp);
}

void UIOptionSelectLanguage::SetLocalize() { LocalizeLabels({"$strKey_UI_Option_TranslationHelp"}); }

void UIOptionSelectLanguage::SetInfo() {
    m_selectLanguage = CorvaneDataManager::GetLanguage();
    if (m_listLanguage.empty()) CreateChoices();
    ShowSelection();
}

void UIOptionSelectLanguage::CreateChoices() {
    constexpr int kCount = LanguageCode::m_arrayLanguage.size(), kColumns = 3;
    static_assert(m_arrayStringLanguage.size() == kCount);
    // Seven languages in three columns give 7 / 3 + 1 = 3 rows, the last holding index 6 alone.
    static_assert(kCount / kColumns + 1 == 3, "the window is drawn for three rows");
    using VelmorFuntion::GetPosForCenterSort;

    for (int i = 0; i < kCount; ++i) {
        UIRadioButton& choice = engine::Instantiate(*m_choiceTemplate, m_tranSelect);
        // Every row keeps the columns of a full one, so a last row that is not full starts at the left.
        choice.GetNode().SetLocalPosition({GetPosForCenterSort(std::min(kCount, kColumns), i % kColumns, 210) - 37,
                                           GetPosForCenterSort(kCount / kColumns + 1, i / kColumns, -100), 0});
        choice.Init({this, &UIOptionSelectLanguage::SelectLanguage},
                    CorvaneDataManager::ToLocalize(m_arrayStringLanguage[i]));
        m_listLanguage.push_back({&choice, LanguageCode::m_arrayLanguage[i]});
    }
}

void UIOptionSelectLanguage::ShowSelection() {
    // Comparing each button with the one selection keeps a single radio lit.
    for (const auto& [choice, language] : m_listLanguage) choice->SetInfo(language == m_selectLanguage);
}

// Only the selection changes here; the listener hears of it in Close.
void UIOptionSelectLanguage::SelectLanguage(UIRadioButton* radioButton) {
    for (const auto& [choice, language] : m_listLanguage)
        if (choice == radioButton) m_selectLanguage = language;
    ShowSelection();
}

void UIOptionSelectLanguage::Close() {
    // A second call while closing would report the choice twice.
    if (IsClosing()) return;
    UIPopUp::Close();
    // Sent even if the selection is unchanged, so the listener has to tell.
    OnSelectDoneEvent(m_selectLanguage);
}

void UIOptionSelectLanguage::OnClickTranslationHelp() {
    engine::TheWorld().GetDevice().OpenLink(BuildSettings::kTranslationHelpAddress);
}
