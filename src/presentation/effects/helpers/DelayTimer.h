#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Shows objects a while after its node is shown: those that the template lists the first time, and otherwise its
/// children, which it hides meanwhile.
class DelayTimer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { listObject.clear(); }
    void OnFrame() override;

    float delayTime = 0, tt = 0;
    bool excuted = false;
    std::vector<engine::Handle<engine::Node>> listObject;
};
