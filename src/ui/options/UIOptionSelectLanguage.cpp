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
    constexpr int kCount = LanguageCode::m_arrayLanguage.size(), kColumns = 3,
                  kRows = (kCount + kColumns - 1) / kColumns;
    static_assert(m_arrayStringLanguage.size() == kCount);
    static_assert(kRows == 3, "the window is drawn for three rows");
    using VelmorFuntion::GetPosForCenterSort;

    for (int i = 0; i < kCount; ++i) {
        UIRadioButton& choice = engine::Instantiate(*m_choiceTemplate, m_tranSelect);
        // A row that is not full is centred, as the template's window is drawn for three rows.
        const int nRow = i / kColumns, nInRow = std::min(kColumns, kCount - nRow * kColumns);
        choice.GetNode().SetLocalPosition(
            {GetPosForCenterSort(nInRow, i % kColumns, 210) - 37, GetPosForCenterSort(kRows, nRow, -100), 0});
        choice.Init({this, &UIOptionSelectLanguage::SelectLanguage},
                    CorvaneDataManager::ToLocalize(m_arrayStringLanguage[i]));
        m_listLanguage.push_back({&choice, LanguageCode::m_arrayLanguage[i]});
    }
}

void UIOptionSelectLanguage::ShowSelection() {
    for (const auto& [choice, language] : m_listLanguage) choice->SetInfo(language == m_selectLanguage);
}

void UIOptionSelectLanguage::SelectLanguage(UIRadioButton* radioButton) {
    for (const auto& [choice, language] : m_listLanguage)
        if (choice == radioButton) m_selectLanguage = language;
    ShowSelection();
}

void UIOptionSelectLanguage::Close() {
    if (IsClosing()) return;
    UIPopUp::Close();
    OnSelectDoneEvent(m_selectLanguage);
}

void UIOptionSelectLanguage::OnClickTranslationHelp() {
    engine::TheWorld().GetDevice().OpenLink(BuildSettings::kTranslationHelpAddress);
}
