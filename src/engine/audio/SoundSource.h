#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

class Voice;

/// Plays one sound at a time, from no place in particular. A node may have many, and two of them cross-fade by their
/// volumes. It runs on real time, and keeps the same timing without a sound device. Hiding it stops it.
/// Fields: `sound`, `volume`, `pitch`, `loop`, `autoPlay` (whenever it is shown).
class SoundSource : public Component {
public:
    const Asset<Sound>& GetSound() const { return m_sound; }
    /// Another sound than it holds stops it.
    void SetSound(Asset<Sound> sound);

    float Volume() const { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    /// A factor on the speed of playing.
    void SetPitch(float pitch);
    int Priority() const { return m_priority; }
    /// When too many sounds play at once, those with the highest numbers are not heard.
    void SetPriority(int priority) { m_priority = priority; }
    bool Loops() const { return m_loops; }
    void SetLoop(bool loops);

    /// From the start, or from where it was paused. Music that is played again in the frame in which it ended repeats
    /// without a gap.
    void Play();
    /// Lays a sound over whatever is playing, once, at the present volume and pitch.
    void PlayOnce(const Asset<Sound>& sound);
    void Pause();
    void Resume();
    void Stop();
    /// True right after a play; false at the end and while paused.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLateFrame() override;
    /// Seconds into the sound.
    double Position() const;
    bool HasRunOut() const;
    void MarkPosition();
    void UpdateVoice();
    /// None without a device.
    std::shared_ptr<Voice> StartVoice(const Asset<Sound>& sound, bool loops) const;
    /// Leaves what `PlayOnce` laid over it.
    void StopSound();

    Asset<Sound> m_sound;
    std::shared_ptr<Voice> m_voice;
    std::vector<std::shared_ptr<Voice>> m_overlays;
    State m_state = State::Stopped;
    double m_markedPosition = 0, m_markedTime = 0, m_overlaysEnd = 0;
    float m_volume = 1, m_pitch = 1;
    int m_priority = 128;
    bool m_loops = false, m_autoPlay = false;
};

}  // namespace engine
