/*
 * Shows short texts as a stack in which a new line pushes the older ones down. SetInfo either
 * shows a text or queues it while the top line is still in its first second, and OnFrame takes the
 * queue forward. Lines are pooled: one that has faded out is filled again before another is made.
 * When nothing new has come for two seconds the whole list fades and the ticker closes.
 */
#include "ui/messages/UIAlramLineMessage.h"

#include <algorithm>

#include "engine/scene/World.h"

QUORVI_COMPONENT(UIAlramLineMessageItem);
QUORVI_COMPONENT(UIAlramLineMessage);

namespace {

constexpr float kLineHeight = 27, kMoveSeconds = 0.3f;
// Opacity by place from the top. The last entry is 0, so a line pushed to the fourth place
// vanishes and becomes free.
constexpr float kAlphaByPlace[] = {0.9f, 0.5f, 0.2f, 0};
constexpr float kShowSeconds = 2, kLeastSecondsOnTop = 1, kFadeOutSeconds = 1;

}  // namespace

void UIAlramLineMessageItem::Describe(engine::Fields& fields) {
    fields.Add("m_widget", m_widget);
    fields.Add("m_ani", m_ani);
    fields.Add("m_labelMessage", m_labelMessage);
}

void UIAlramLineMessageItem::SetInfo(std::string_view strMessage) {
    m_strMessage = strMessage;
    RUITools::SetLabelText(m_labelMessage, strMessage);
    if (m_ani) m_ani->Restart();
    GetNode().SetLocalPosition({});
    m_nIndex = 0;
    // Ends a fade left from the line's former use, which would otherwise overwrite the opacity set
    // next. No slide needs ending, since a line that still moves is not free.
    m_faderAlpha.ForceEnd();
    RUITools::SetAlpha(m_widget, kAlphaByPlace[0]);
}

// Both faders start from what is on screen, so a push in the middle of a slide goes on smoothly.
// The second push, for example, makes m_nIndex 2 and leads to y -54 and opacity 0.2. Beyond the
// fourth place the opacity stays at 0.
void UIAlramLineMessageItem::SetNextMove() {
    ++m_nIndex;
    const float fAlpha = kAlphaByPlace[std::min<size_t>(m_nIndex, std::size(kAlphaByPlace) - 1)];
    m_faderMove.Start(GetNode().LocalPosition().y, -kLineHeight * m_nIndex, kMoveSeconds, VelmorMath::easeOutQuad);
    m_faderAlpha.Start(RUITools::GetAlpha(m_widget), fAlpha, kMoveSeconds, VelmorMath::easeInOutQuad);
}

void UIAlramLineMessageItem::SetDeActive() { RUITools::SetAlpha(m_widget, 0); }

void UIAlramLineMessageItem::OnFrame() {
    if (m_faderMove.IsDoing()) {
        m_faderMove.Update(engine::UnscaledDeltaTime());
        const engine::Vec3 position = m_tran->LocalPosition();
        m_tran->SetLocalPosition({position.x, m_faderMove.GetCurValue(), position.z});
    }
    if (m_faderAlpha.IsDoing()) {
        m_faderAlpha.Update(engine::UnscaledDeltaTime());
        RUITools::SetAlpha(m_widget, m_faderAlpha.GetCurValue());
    }
}

void UIAlramLineMessage::Describe(engine::Fields& fields) {
    UIAlram::Describe(fields);
    fields.Add("m_LineTemplate", m_LineTemplate);
    fields.Add("m_tranList", m_tranList);
    fields.Add("m_widgetList", m_widgetList);
}

void UIAlramLineMessage::SetAlramData(const stAlramData& setData) {
    UIAlram::SetAlramData(setData);
    SetInfo(setData.m_strMessage);
}

void UIAlramLineMessage::SetInfo(const std::string& strMessage) {
    // Queued texts come up later through OnFrame, in the order they arrived.
    if (m_fShowMinTime > 0) return m_listReserveMessage.push_back(strMessage);
    for (UIAlramLineMessageItem* line : m_listLineMessage)
        if (line->IsActive()) line->SetNextMove();
    // Comes after the older lines were pushed. The other way round, the new line would be active
    // already and be pushed down with them.
    FreeLine().SetInfo(strMessage);
    m_fShowTime = kShowSeconds;
    m_fShowMinTime = kLeastSecondsOnTop;
    // A text that comes during the final fade calls it off and brings the list back to full
    // opacity.
    m_faderAni.ForceEnd();
    RUITools::SetAlpha(m_widgetList, 1);
}

// With texts a second apart the pool settles at four lines: the fourth text finds the first line
// still fading, and the fifth can take it over.
UIAlramLineMessageItem& UIAlramLineMessage::FreeLine() {
    for (UIAlramLineMessageItem* line : m_listLineMessage)
        if (!line->IsActive()) return *line;
    auto& line = engine::Instantiate(*m_LineTemplate, m_tranList);
    line.GetNode().ResetLocalPose();
    line.GetNode().SetActive(true);
    return *m_listLineMessage.emplace_back(&line);
}

bool UIAlramLineMessage::IsExistReserveMessage(std::string_view strMessage) const {
    return std::ranges::count(m_listReserveMessage, strMessage) > 0 ||
           std::ranges::any_of(m_listLineMessage, [&](const auto& line) { return line->GetText() == strMessage; });
}

// Replaces the base's timing altogether, so the record's m_fCloseTime plays no part. Unscaled time
// keeps the ticker going when game time is slowed or stopped.
void UIAlramLineMessage::OnFrame() {
    const float fDeltaTime = engine::UnscaledDeltaTime();
    if (m_faderAni.IsDoing()) return FadeOut(fDeltaTime);

    // A line keeps the top until its least time has run out, not merely down to nothing.
    m_fShowMinTime -= fDeltaTime;
    if (m_fShowMinTime < 0) {
        m_fShowMinTime = 0;
        if (!m_listReserveMessage.empty()) {
            // The text is passed by reference to the queue's front, so it may be popped only
            // afterwards.
            SetInfo(m_listReserveMessage.front());
            m_listReserveMessage.pop_front();
        }
    }
    m_fShowTime = std::max(0.0f, m_fShowTime - fDeltaTime);
    // SetInfo puts the time back to 2, so with a queue that moves on about once a second this is
    // reached only after the last text. A lone text stays 2 seconds and fades for 1.
    if (m_fShowTime == 0) m_faderAni.Start(1, 0, kFadeOutSeconds);
}

void UIAlramLineMessage::FadeOut(float fDeltaTime) {
    m_faderAni.Update(fDeltaTime);
    RUITools::SetAlpha(m_widgetList, m_faderAni.GetCurValue());
    if (m_faderAni.IsDoing()) return;
    for (UIAlramLineMessageItem* line : m_listLineMessage) line->SetDeActive();
    Close();
}
