#pragma once

#include "engine/scene/Resources.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A whole texture as a widget, for what is too large for an atlas. It is drawn near the size of a screen pixel, so
/// without smaller copies, and halved when the screen shows fewer than half its pixels. Once no picture shows it,
/// its texture is put away, as art that was seen once, on a title or in an intro, is not seen again soon.
class Picture : public Widget {
public:
    void Describe(Fields& fields) override;

    const Asset<Texture>& GetTexture() const { return m_texture; }
    /// Keeps the size. None draws nothing.
    void SetTexture(Asset<Texture> texture);

private:
    void Build(std::vector<Quad>& quads) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Asset<Texture> m_texture;
};

}  // namespace engine
