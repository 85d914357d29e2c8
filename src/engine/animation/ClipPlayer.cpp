/*
 * Plays a clip by counting its passes: each frame adds a part of a pass, poses the nodes at that
 * moment and sends the events in between. `m_index` picks the clip for all of this and must be set
 * before `SetTime` or `Pose`. `m_run` changes with every start, jump and stop, which ends an event
 * delivery under way.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    fields.Add("clips", m_clips);
    fields.Add("autoPlay", m_autoPlay);
    fields.Add("unscaledTime", m_unscaledTime);
}

void ClipPlayer::OnFieldsSet() {
    if (!GetNode().IsTemplate()) return;
    for (const auto& clip : m_clips) Poser::Check(GetNode(), *clip);
}

void ClipPlayer::OnEnabled() {
    if (m_autoPlay) Play();
}

std::optional<size_t> ClipPlayer::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < m_clips.size(); ++i)
        if (name.empty() || m_clips[i]->name == name) return i;
    return std::nullopt;
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? m_clips[*index].get() : nullptr;
}

// An unknown name gives no index, which never equals `m_index`, so it falls through to `Restart`
// and is refused there.
bool ClipPlayer::Play(std::string_view name) { return (m_playing && IndexOf(name) == m_index) || Restart(name); }

bool ClipPlayer::Restart(std::string_view name) {
    const auto index = IndexOf(name);
    if (!index || !GetNode().IsActiveInHierarchy()) return false;
    m_index = *index;
    m_playing = m_fresh = true;
    SetTime(0);
    return true;
}

void ClipPlayer::Stop() {
    m_playing = false;
    ++m_run;
}

float ClipPlayer::Time() const { return m_clips.empty() ? 0 : NormalizedTime() * m_clips[m_index]->length; }

void ClipPlayer::SetTime(float seconds) {
    if (m_clips.empty()) return;
    // 0.5 seconds of a 2 second clip are 0.25 passes.
    m_passes = seconds > 0 ? seconds / m_clips[m_index]->length : 0;
    ++m_run;
    Pose();
}

void ClipPlayer::OnAnimate() {
    if (!m_playing) return;
    const Clip& clip = *m_clips[m_index];
    const double before = m_passes;
    m_passes += (m_unscaledTime ? UnscaledDeltaTime() : DeltaTime()) * m_speed / clip.length;
    if (!clip.loops && m_passes >= 1) {
        m_passes = 1;
        // Cleared before the events go out, so a receiver of the last one can start a clip that
        // keeps playing.
        m_playing = false;
    }
    Pose();
    clip.FireEvents(GetNode(), before, m_passes, clip.loops, std::exchange(m_fresh, false), m_run);
}

void ClipPlayer::Pose() {
    if (!m_poser.IsBound()) m_poser.Bind(GetNode(), m_clips);
    const Clip& clip = *m_clips[m_index];
    m_poser.Apply({m_index, clip.SecondsAt(m_passes, clip.loops)});
}

}  // namespace engine
