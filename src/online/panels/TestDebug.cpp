/*
 * Averages the frame rate over a short interval and shows it in a coloured label. Apart from that,
 * a static call hands debug text to a popup, which it opens when needed.
 */
#include "online/panels/TestDebug.h"

#include "engine/scene/World.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIDebugString.h"

QUORVI_COMPONENT(TestDebug);

void TestDebug::Describe(engine::Fields& fields) {
    fields.Add("m_CheckFrameLabel", m_CheckFrameLabel);
    fields.Add("updateInterval", updateInterval);
    fields.Add("m_bActive", m_bActive);
    fields.Operation("SetToggle", &TestDebug::SetToggle);
}

void TestDebug::SetDebugString(std::string_view strDebug) {
    PopUpManager* popups = PopUpManager::Instance();
    if (!popups) return;
    auto* popup = popups->GetPopUpUI<UIDebugString>(UI_DEBUG_STRING);
    if (!popup || !popup->IsOpened()) popup = popups->OpenPopUpUI<UIDebugString>(UI_DEBUG_STRING);
    if (popup) popup->SetInfo(strDebug);
}

void TestDebug::OnFirstFrame() {
    RUITools::SetActive(m_CheckFrameLabel, m_bActive);
    RUITools::SetLabelText(m_CheckFrameLabel, "Checking...");
    timeleft = updateInterval;
}

void TestDebug::OnFrame() {
    const float fDelta = engine::DeltaTime();
    // Keeps the division below from a zero delta, and means that at least one frame is counted
    // when the average is taken.
    if (fDelta <= 0) return;
    timeleft -= fDelta;
    // Sums the rate of each frame: at time scale 1, deltas of 0.01 and 0.02 add 100 and 50, which
    // average to 75.
    accum += engine::TheWorld().GetClock().TimeScale() / fDelta;
    ++frames;
    if (timeleft > 0) return;

    const float fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
    RUITools::SetLabelText(m_CheckFrameLabel, engine::Format("{0:F2} FPS", fps));
    // Red below 10, yellow from 10 to under 30, green from 30 up.
    RUITools::SetColor(m_CheckFrameLabel, {fps < 30 ? 1.0f : 0.0f, fps < 10 ? 0.0f : 1.0f, 0, 1});
    timeleft = updateInterval;
}
