#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/DrawQueue.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/draw/Canvas.h"

namespace engine {

/// Hands each orthographic camera the widgets that it sees. A camera's triangles are kept for as long as nothing in
/// its view changes.
class WidgetPainter final : public DrawSource {
public:
    WidgetPainter();

    void Submit(DrawQueue& queue) override;
    /// How often a camera's triangles were made anew.
    int Rebuilds() const { return m_rebuilds; }

private:
    struct View {
        Handle<const Camera> camera;
        std::vector<Canvas::Item> shown;
        Canvas canvas;
    };
    View& ViewFor(const Camera& camera);

    Stack m_stack;
    const std::vector<Stack::Entry>* m_widgets = nullptr;
    /// The place of the camera served last. One that is no later begins another drawing, also within a frame.
    ptrdiff_t m_cameraIndex = 0;
    int64_t m_frame = -1;
    std::vector<Canvas::Item> m_seen;
    std::vector<std::unique_ptr<View>> m_views;
    int m_rebuilds = 0;
};

}  // namespace engine
