/*
 * Shows a countdown card in place of a video and reports how it ended. Show opens the card a frame
 * later, Play starts the time, OnFrame runs it down and calls Close, and CloseWindow raises the
 * result.
 */
#include "online/ads/UIVideoCard.h"

#include <cmath>

#include "engine/scene/World.h"
#include "online/LaterFrame.h"
#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIVideoCard);

void UIVideoCard::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_labelSeconds", m_labelSeconds);
    fields.Add("m_barProgress", m_barProgress);
}

void UIVideoCard::Play(AdNetwork::ResultListener done) {
    OnResultEvent = std::move(done);
    m_fRemainTime = kSeconds;
    ShowRemainTime();
}

void UIVideoCard::OnFrame() {
    if (!OnResultEvent || IsClosing()) return;
    // Clamped to exactly 0, which both the test below and CloseWindow compare against.
    m_fRemainTime = std::max(0.0f, m_fRemainTime - engine::UnscaledDeltaTime());
    ShowRemainTime();
    if (m_fRemainTime == 0) Close();
}

void UIVideoCard::ShowRemainTime() {
    // Rounded up: with 4.2 seconds left the label reads 5 and the bar stands at 0.8 of 5.
    RUITools::SetLabelText(m_labelSeconds, static_cast<int>(std::ceil(m_fRemainTime)));
    RUITools::SetFillAmount(m_barProgress, kSeconds - m_fRemainTime, kSeconds);
}

void UIVideoCard::CloseWindow() {
    UIPopUp::CloseWindow();
    // The listener is emptied before it is called, so OnDestroyed cannot report a second result.
    std::exchange(OnResultEvent, {})(m_fRemainTime == 0 ? VideoResult::Finished : VideoResult::Skipped);
}

void UIVideoCard::OnDestroyed() { OnResultEvent(VideoResult::Skipped); }

bool VideoCardNetwork::Show(ResultListener done) {
    // A frame late, so that it lies above the wait screen that its caller opens.
    OnLaterFrame([done] {
        PopUpManager* popups = PopUpManager::Instance();
        UIVideoCard* card = popups ? popups->OpenPopUpUI<UIVideoCard>(UI_VIDEO_CARD) : nullptr;
        card ? card->Play(done) : done(VideoResult::Failed);
    });
    return true;
}
