#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"

/// Plays a sheet of pictures once over the life of its node's particles: left to right, top row first.
class AnimationTextureUV : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float uvAnimationTileX = 1, uvAnimationTileY = 1;
    float fTime = 0;
    /// The particles' life and start delay, as they were when the node first ran.
    float fLifeTime = 0, fStartDelayTime = 0;
    engine::Handle<engine::ParticleSystem> getParticleSystem;
};

/// Scrolls a texture of its node's renderer.
class Material_UVScroll : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    int materialIndex = 0;
    /// In texture sizes a second.
    engine::Vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    engine::Vec2 uvOffset;
    engine::Handle<engine::Renderer> getRenderer;
    engine::Asset<engine::Material> materialToScroll;
};
