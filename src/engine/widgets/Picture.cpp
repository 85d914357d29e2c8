#include "engine/widgets/Picture.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {

QUORVI_COMPONENT(Picture);

void Picture::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("texture", m_texture);
}

void Picture::SetTexture(Asset<Texture> texture) {
    m_texture = std::move(texture);
    Invalidate();
}

void Picture::Build(std::vector<Quad>& quads) {
    if (!m_texture) return;
    // Half a texel is left out all round, where a repeating texture would blend in its far side.
    const Vec2 inset = 0.5f / Vec2(m_texture->Width(), m_texture->Height());
    quads.push_back(MakeQuad(LocalRect(), {inset.x, inset.y, 1 - 2 * inset.x, 1 - 2 * inset.y}, m_texture.get()));
}

}  // namespace engine
