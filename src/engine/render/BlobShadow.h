#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A soft round shadow, lying flat where its node is and growing with its scale.
class BlobShadow : public Renderer {
public:
    void Describe(Fields& fields) override;

    float m_radius = 0.6f;
    Color m_color = Color::FromRgb(0x150F30, 0.5f);

private:
    void Show(DrawQueue& queue, const Placement& placement) override;
};

}  // namespace engine
