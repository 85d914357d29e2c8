/*
 * Shows the pages one by one. CreateIntroLabel fills the labels for a page, OnFrame fades them in
 * line after line while m_bShow holds, and OnClickNext either finishes the fade or goes to the
 * next page. After the last page it calls Close.
 */
#include "ui/extras/UIIntro.h"

#include "data/CorvaneDataManager.h"
#include "engine/scene/World.h"
#include "foundation/helpers/Layout.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIIntro);

namespace {

constexpr float kFadeSpeed = 0.3f, kAlphaThatStartsTheNextLine = 0.75f, kLineGap = 45;
constexpr int kLineFontSize = 25;

}  // namespace

void UIIntro::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_tranParent", m_tranParent);
    fields.Add("m_lineTemplate", m_lineTemplate);
    fields.Add("m_objPagePicture", m_objPagePicture);
    fields.Add("m_IntroPageCount", m_IntroPageCount);
    fields.Add("m_fMaxAlphaValue", m_fMaxAlphaValue);
    fields.Add("m_fWaitTime", m_fWaitTime);
    fields.Operation("OnClickNext", &UIIntro::OnClickNext);
}

void UIIntro::CreateIntroLabel(int nPage) {
    m_nCurLabelIndex = 0;
    for (m_nMaxLabelIndex = 0;; ++m_nMaxLabelIndex) {
        const std::string strKey = engine::Format("$strKey_Intro{0}{1:00}", nPage, m_nMaxLabelIndex),
                          strText = CorvaneDataManager::ToLocalize(strKey);
        if (strText == strKey) break;
        if (m_nMaxLabelIndex == std::ssize(m_listLabel)) {
            m_listLabel.emplace_back(&engine::Instantiate(*m_lineTemplate, m_tranParent));
            m_listLabel.back()->SetFontSize(kLineFontSize);
        }
        RUITools::SetLabelText(m_listLabel[m_nMaxLabelIndex], strText);
    }
    for (int i = 0; i < std::ssize(m_listLabel); ++i) {
        m_listLabel[i]->GetNode().SetLocalPosition(
            {0, VelmorFuntion::GetPosForCenterSort(m_nMaxLabelIndex, i, -kLineGap), 0});
        // Labels left over from a longer page stay in the list, invisible at 0.
        m_listLabel[i]->SetAlpha(0);
    }
    for (int i = 0; i < std::ssize(m_objPagePicture); ++i) m_objPagePicture[i]->SetActive(i == nPage);
    m_bShow = m_nMaxLabelIndex > 0;
}

void UIIntro::OnFrame() {
    if (!m_bShow) return;
    // Runs down once and is not refilled, so later pages start without it unless a click cut it
    // short.
    if (m_fWaitTime > 0) {
        m_fWaitTime -= engine::DeltaTime();
        return;
    }
    for (int i = 0; i <= m_nCurLabelIndex; ++i)
        m_listLabel[i]->SetAlpha(
            std::min(m_listLabel[i]->Alpha() + kFadeSpeed * engine::DeltaTime(), m_fMaxAlphaValue));

    const float fAlpha = m_listLabel[m_nCurLabelIndex]->Alpha();
    // At 0.3 a second a line lets the next begin after 2.5 seconds, while the last one takes 10 to
    // reach 3.
    if (m_nCurLabelIndex + 1 == m_nMaxLabelIndex) {
        m_bShow = fAlpha < m_fMaxAlphaValue;
    } else if (fAlpha >= kAlphaThatStartsTheNextLine) {
        ++m_nCurLabelIndex;
    }
}

void UIIntro::OnClickNext() {
    if (std::exchange(m_bShow, false)) {
        for (int i = 0; i < m_nMaxLabelIndex; ++i) m_listLabel[i]->SetAlpha(m_fMaxAlphaValue);
    } else if (++m_nCurPage >= m_IntroPageCount) {
        Close();
    } else {
        CreateIntroLabel(m_nCurPage);
    }
}
