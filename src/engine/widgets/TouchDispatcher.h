#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "engine/widgets/Stack.h"

namespace engine {

/// Turns the pointer's events into presses, clicks and drags of the colliders under it.
class TouchDispatcher : public System {
public:
    struct Hit {
        Node* node = nullptr;
        Camera* camera = nullptr;
        /// A guard above the node keeps the touch from it.
        bool guarded = false;
    };

    /// The topmost target there, of the deepest touch camera that has one.
    Hit HitAt(const Vec2& pixel);
    /// The same among touch targets gathered before, for one who asks of many pixels while nothing changes.
    static Hit HitAmong(const std::vector<Stack::Entry>& targets, const Vec2& pixel);

    void BeginFrame() override;

private:
    void Press(const Vec2& pixel);
    void Move(const Vec2& pixel);
    void Release();
    void Click(Node& node);
    void TurnWheel(const Vec2& pixel, float notches);
    /// A way in pixels, in the units of a node.
    Vec2 InUnitsOf(const Node& node, const Vec2& pixels) const;

    Stack m_stack;
    Handle<Node> m_pressed, m_lastClicked;
    Handle<Camera> m_camera;
    Handle<ScrollView> m_scrolled;
    Vec2 m_pointer;
    bool m_dragging = false, m_mayClick = false;
    double m_lastClickTime = 0;
};

}  // namespace engine
