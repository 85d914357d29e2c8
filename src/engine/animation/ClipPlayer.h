#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Poser.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one of a few clips at a time on the nodes below its own. Hiding it stops it.
/// Fields: `clips` (the first is the default), `autoPlay` (the default clip, whenever it is shown), `unscaledTime`.
class ClipPlayer : public Component {
public:
    const std::vector<Asset<Clip>>& Clips() const { return m_clips; }
    /// An empty name means the default clip. None when there is no such clip.
    const Clip* FindClip(std::string_view name) const;

    /// Starts the clip from its beginning and shows its first pose; one that is playing already goes on.
    /// False, and harmless, for an unknown name and on a hidden node.
    bool Play(std::string_view name = {});
    /// The same, but a clip that is playing starts over.
    bool Restart(std::string_view name = {});
    /// Leaves the pose as it is.
    void Stop();
    /// True from `Play` until the end of the clip or `Stop`.
    bool IsPlaying() const { return m_playing; }
    bool IsPlaying(std::string_view name) const { return m_playing && m_clips[m_index]->name == name; }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }
    /// These three are of the clip played last, or of the default one. Time counts on past the end of a loop.
    float Time() const;
    float NormalizedTime() const { return static_cast<float>(m_passes); }
    /// Shows that moment's pose, and sends no events for what is skipped.
    void SetTime(float seconds);

    void Describe(Fields& fields) override;

private:
    void OnFieldsSet() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnAnimate() override;
    std::optional<size_t> IndexOf(std::string_view name) const;
    void Pose();

    std::vector<Asset<Clip>> m_clips;
    Poser m_poser;
    size_t m_index = 0;
    double m_passes = 0;
    float m_speed = 1;
    uint32_t m_run = 0;
    bool m_playing = false, m_fresh = false, m_autoPlay = false, m_unscaledTime = false;
};

}  // namespace engine
