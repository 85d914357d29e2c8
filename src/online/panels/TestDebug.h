#pragma once

#include "engine/widgets/Label.h"

/// A developer's frame counter.
class TestDebug : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// The counter has no second state to switch to.
    void SetToggle() {}

    /// Adds a line to the debug popup, in a scene that has a popup manager.
    static void SetDebugString(std::string_view strDebug);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<engine::Label> m_CheckFrameLabel;
    float updateInterval = 0.5f, accum = 0, timeleft = 0;
    int frames = 0;
    bool m_bActive = true;
};
