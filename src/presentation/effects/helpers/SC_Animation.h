#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

/// Flips through textures on its node's material. It counts frames, each as a thirtieth of a second.
class SC_Animation : public engine::Component {
public:
    struct Clip {
        void Describe(engine::Fields& fields);

        std::string name;
        bool loop = false;
        int fps = 0;
        /// What follows a clip that does not loop.
        int endClip = 0;
        std::vector<engine::Asset<engine::Texture>> tex;
    };

    void Describe(engine::Fields& fields) override;
    void ChangeClip(int index);
    void ChangeClip(std::string_view name);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// None when the clip or its picture does not exist.
    const Clip* PlayableClip() const;
    /// How long each picture of the clip stays.
    static float ImageTime(const Clip& playing);
    void ShowImage(const Clip& playing);

    std::vector<Clip> clip;
    int clipIndex = 0, frameIndex = 0;
    /// Seconds left for the present picture.
    float count = 0;
    engine::Handle<engine::Renderer> getRenderer;
};
