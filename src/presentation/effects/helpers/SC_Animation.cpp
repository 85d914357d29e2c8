/*
 * Steps a material's main texture through the pictures of a clip. Once running, frameIndex names
 * the picture to show next, while count holds the time left for the one on display. When a clip
 * runs out, ChangeClip starts it again or goes over to its endClip.
 */
#include "presentation/effects/helpers/SC_Animation.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

QUORVI_COMPONENT(SC_Animation);

void SC_Animation::Clip::Describe(engine::Fields& fields) {
    fields.Add("name", name);
    fields.Add("loop", loop);
    fields.Add("fps", fps);
    fields.Add("endClip", endClip);
    fields.Add("tex", tex);
}

void SC_Animation::Describe(engine::Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("clipIndex", clipIndex);
    fields.Add("frameIndex", frameIndex);
}

const SC_Animation::Clip* SC_Animation::PlayableClip() const {
    // A negative index becomes a huge size_t, so the one comparison rejects both ends of the
    // range.
    if (static_cast<size_t>(clipIndex) >= clip.size()) return nullptr;
    const Clip& playing = clip[clipIndex];
    return static_cast<size_t>(frameIndex) < playing.tex.size() ? &playing : nullptr;
}

float SC_Animation::ImageTime(const Clip& playing) {
    // A clip without a rate holds its picture.
    return playing.fps == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(playing.fps);
}

void SC_Animation::ShowImage(const Clip& playing) {
    count = ImageTime(playing);
    if (const auto material = getRenderer ? getRenderer->GetMaterial() : nullptr)
        material->SetTexture("_MainTex", playing.tex[frameIndex]);
}

void SC_Animation::OnFirstFrame() {
    getRenderer = GetNode().Get<engine::Renderer>();
    if (const Clip* playing = PlayableClip()) ShowImage(*playing);
}

void SC_Animation::OnFrame() {
    const Clip* playing = PlayableClip();
    if (!playing) return;
    if (count > 0) {
        // At 12 fps count starts near 0.083, so three frames take it below zero and the fourth
        // shows the next picture. An infinite count stays infinite.
        count -= 1.0f / 30;
        return;
    }
    ShowImage(*playing);
    if (++frameIndex == std::ssize(playing->tex)) ChangeClip(playing->loop ? clipIndex : playing->endClip);
}

void SC_Animation::ChangeClip(int index) {
    clipIndex = index;
    frameIndex = 0;
    // Nothing is drawn here: the old picture stays until this count has run down.
    if (const Clip* playing = PlayableClip()) count = ImageTime(*playing);
}

void SC_Animation::ChangeClip(std::string_view name) {
    const auto found = std::ranges::find(clip, name, &Clip::name);
    // An unknown name leaves the present clip running.
    if (found == clip.end()) return engine::LogWarning("{0} is the wrong name.", name);
    ChangeClip(static_cast<int>(found - clip.begin()));
}
