#pragma once

#include <deque>

#include "engine/animation/ClipPlayer.h"
#include "ui/messages/UIAlram.h"

/// One line of the ticker, which slides down and dims as newer ones come.
class UIAlramLineMessageItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the text in the top place.
    void SetInfo(std::string_view strMessage);
    void SetNextMove();
    void SetDeActive();
    bool IsActive() const { return RUITools::GetAlpha(m_widget) > 0 || m_faderMove.IsDoing(); }
    /// Also after it has faded.
    const std::string& GetText() const { return m_strMessage; }

private:
    void OnCreated() override { m_tran = &GetNode(); }
    void OnFrame() override;

    engine::Handle<engine::Node> m_tran;
    engine::Handle<engine::Widget> m_widget;
    engine::Handle<engine::ClipPlayer> m_ani;
    engine::Handle<engine::Label> m_labelMessage;
    std::string m_strMessage;
    Fader m_faderMove, m_faderAlpha;
    /// 0 is the newest line.
    int m_nIndex = 0;
};

/// The ticker: short texts, each on top for at least a second. Its template has no animator.
class UIAlramLineMessage : public UIAlram {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_ALRAM_LINE_MESSAGE; }
    void SetAlramData(const stAlramData& setData) override;

    /// Adds a line, now or in its turn.
    void SetInfo(const std::string& strMessage);
    /// Whether the text is waiting or is that of a line, shown or faded.
    bool IsExistReserveMessage(std::string_view strMessage) const;

private:
    void OnFrame() override;
    void FadeOut(float fDeltaTime);
    UIAlramLineMessageItem& FreeLine();

    engine::Handle<UIAlramLineMessageItem> m_LineTemplate;
    engine::Handle<engine::Node> m_tranList;
    engine::Handle<engine::Widget> m_widgetList;
    std::vector<engine::Handle<UIAlramLineMessageItem>> m_listLineMessage;
    std::deque<std::string> m_listReserveMessage;
    float m_fShowTime = 0, m_fShowMinTime = 0;
};
