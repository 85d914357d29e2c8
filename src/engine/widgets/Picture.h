#pragma once

#include "engine/scene/Resources.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A whole texture as a widget, for what is too large for an atlas.
class Picture : public Widget {
public:
    void Describe(Fields& fields) override;

    const Asset<Texture>& GetTexture() const { return m_texture; }
    /// Keeps the size. None draws nothing.
    void SetTexture(Asset<Texture> texture);

private:
    void Build(std::vector<Quad>& quads) override;

    Asset<Texture> m_texture;
};

}  // namespace engine
