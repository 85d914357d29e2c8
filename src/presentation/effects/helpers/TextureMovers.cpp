/*
 * Moves textures by changing their offset on a material. One component picks a tile of a sheet
 * from the age of a particle system, which it times itself and restarts whenever the system is
 * stopped. The other adds up a steady scroll, and goes on counting while its renderer is disabled,
 * so the texture reappears where it would have been.
 */
#include "presentation/effects/helpers/TextureMovers.h"

#include "engine/scene/World.h"

QUORVI_COMPONENT(AnimationTextureUV);
QUORVI_COMPONENT(Material_UVScroll);

void AnimationTextureUV::Describe(engine::Fields& fields) {
    fields.Add("uvAnimationTileX", uvAnimationTileX);
    fields.Add("uvAnimationTileY", uvAnimationTileY);
}

void AnimationTextureUV::OnFirstFrame() {
    getParticleSystem = GetNode().Get<engine::ParticleSystem>();
    fTime = 0;
    if (!getParticleSystem) return;
    fLifeTime = getParticleSystem->StartLifetime();
    fStartDelayTime = getParticleSystem->StartDelay();
}

void AnimationTextureUV::OnFrame() {
    if (!getParticleSystem) return;
    fTime = getParticleSystem->IsStopped() ? 0 : fTime + engine::DeltaTime();
    const float age = fTime - fStartDelayTime;
    const auto material = getParticleSystem->GetMaterial();
    if (!material || age <= 0 || fLifeTime <= 0 || uvAnimationTileX < 1 || uvAnimationTileY < 1) return;

    // The last image is reached only at full life. On a 4 by 4 sheet at half life, 0.5 * 15 gives
    // image 7, which is column 3 of row 1. Its offset is (0.75, 0.5), as v counts up from the
    // bottom while rows count down from the top.
    const float imageCount = uvAnimationTileX * uvAnimationTileY - 1;
    const float image = std::trunc(engine::Clamp01(age / fLifeTime) * imageCount);
    const engine::Vec2 tile{1 / uvAnimationTileX, 1 / uvAnimationTileY};
    const float column = std::trunc(std::fmod(image, uvAnimationTileX)), row = std::trunc(image / uvAnimationTileX);
    material->SetTextureOffset("_MainTex", {column * tile.x, 1 - (row + 1) * tile.y});
    material->SetTextureScale("_MainTex", tile);
}

void Material_UVScroll::Describe(engine::Fields& fields) {
    fields.Add("materialIndex", materialIndex);
    fields.Add("uvAnimationRate", uvAnimationRate);
    fields.Add("textureName", textureName);
}

void Material_UVScroll::OnCreated() {
    getRenderer = GetNode().Get<engine::Renderer>();
    if (getRenderer) materialToScroll = getRenderer->GetMaterial(static_cast<size_t>(materialIndex));
}

void Material_UVScroll::OnLateFrame() {
    uvOffset += uvAnimationRate * engine::DeltaTime();
    // Drops whole turns, so that the offset does not lose precision as it grows: 1.02 becomes
    // 0.02. The sign stays, so a negative rate runs from 0 towards -1.
    uvOffset = {std::fmod(uvOffset.x, 1.0f), std::fmod(uvOffset.y, 1.0f)};
    if (materialToScroll && getRenderer && getRenderer->IsEnabled())
        materialToScroll->SetTextureOffset(textureName, uvOffset);
}
