#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Scales its node so that 1280 UI units fill an orthographic camera of size 1. Below another root it does nothing, so
/// a screen's template works there as well as by itself.
class WidgetRoot : public Component {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;
    static constexpr float kWorldPerUnit = 2.0f / kDesignHeight;

    int ActiveHeight() const { return kDesignHeight; }
    /// Call it after giving the node a new parent, to have the scale right before the frame ends.
    void Rescale();

private:
    void OnEnabled() override { Rescale(); }
    void OnLateFrame() override { Rescale(); }
};

}  // namespace engine
