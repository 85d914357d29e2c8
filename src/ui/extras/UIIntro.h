#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

/// The story told before the first battle: pages of lines that fade in one after another.
class UIIntro : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_INTRO; }
    /// Only reports, once, that the intro is over. The change of scene that follows takes the popup away.
    void Close() override { std::exchange(OnIntroDoneEvent, {})(); }

    void SetIntroEvent(CorvaneEventListener introDoneEvent) { OnIntroDoneEvent = std::move(introDoneEvent); }
    /// Shows the whole page, or else turns it.
    void OnClickNext();

private:
    void OnFirstFrame() override { CreateIntroLabel(0); }
    void OnFrame() override;
    void SetLocalize() override {}
    void CreateIntroLabel(int nPage);

    engine::Handle<engine::Node> m_tranParent;
    engine::Handle<engine::Label> m_lineTemplate;
    /// One for each page.
    std::vector<engine::Handle<engine::Node>> m_objPagePicture;
    int m_IntroPageCount = 0;
    std::vector<engine::Handle<engine::Label>> m_listLabel;
    int m_nCurLabelIndex = 0, m_nMaxLabelIndex = 0, m_nCurPage = 0;
    /// Alpha climbs past 1 to this, which gives the reader time after the last line.
    float m_fMaxAlphaValue = 3;
    float m_fWaitTime = 1;
    bool m_bShow = false;
    CorvaneEventListener OnIntroDoneEvent;
};
