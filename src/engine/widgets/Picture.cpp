/*
 * Draws one texture as one quad, and tells the texture how many live pictures view it. Each viewer
 * added on enabling or on a change of texture is removed the same way, so the two calls must stay
 * paired.
 */
#include "engine/widgets/Picture.h"

#include "engine/platform/Surface.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRoot.h"

namespace engine {

QUORVI_COMPONENT(Picture);

void Picture::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("texture", m_texture);
}

void Picture::SetTexture(Asset<Texture> texture) {
    // The old texture loses its viewer before it is replaced. A picture that is not live has none
    // to remove, and OnEnabled() adds it later.
    if (IsLive() && m_texture) m_texture->RemoveViewer();
    m_texture = std::move(texture);
    if (IsLive() && m_texture) m_texture->AddViewer();
    Invalidate();
}

void Picture::OnEnabled() {
    if (m_texture) m_texture->AddViewer();
}

void Picture::OnDisabled() {
    if (m_texture) m_texture->RemoveViewer();
}

void Picture::OnDestroyed() {
    if (m_texture) m_texture->PutAway();
}

void Picture::Build(std::vector<Quad>& quads) {
    if (!m_texture) return;
    if (const Surface* surface = TheWorld().GetSurface(); surface && GetSize().x > 0) {
        TextureOptions options = m_texture->Options();
        options.mipmaps = false;
        options.halvings = 0;
        const float screenPerUnit = static_cast<float>(surface->ViewSize().y) / WidgetRoot::kDesignHeight;
        // Counts from 0 at each build. A texture 1024 wide shown on 400 pixels starts at 2.56
        // texels a pixel and is halved once, to 1.28.
        for (float texels = m_texture->Width() / (GetSize().x * screenPerUnit); texels >= 2; texels /= 2)
            ++options.halvings;
        m_texture->SetOptions(options);
    }
    // Half a texel is left out all round, where a repeating texture would blend in its far side.
    const Vec2 inset = 0.5f / Vec2(m_texture->Width(), m_texture->Height());
    quads.push_back(MakeQuad(LocalRect(), {inset.x, inset.y, 1 - 2 * inset.x, 1 - 2 * inset.y}, m_texture.get()));
}

}  // namespace engine
