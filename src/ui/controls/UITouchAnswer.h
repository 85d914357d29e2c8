#pragma once

#include <string>

#include "engine/widgets/Touch.h"

/// Answers a touch on its node in the frame that it lands, before whatever the touch sets going shows: its mark is
/// shown and its tweens played from the beginning, and the sound plays. For a touch that a screen holds off,
/// such as the blocker of a change of stage, it says that the touch was felt and refused; for one whose answer comes
/// later, that it was taken.
class UITouchAnswer : public engine::Component, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;

    void OnPress(bool bPressed) override;

private:
    engine::Handle<engine::Node> m_objMark;
    /// None when empty.
    std::string m_strSound;
};
