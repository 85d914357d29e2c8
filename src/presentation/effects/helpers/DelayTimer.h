#pragma once

#include "engine/scene/Component.h"

/// Hides its node's children whenever it is shown, and shows them after a delay.
class DelayTimer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void ShowChildren(bool shown);

    float delayTime = 0, tt = 0;
    bool excuted = false;
};
