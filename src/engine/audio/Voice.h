#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <span>

#include "engine/audio/Ogg.h"
#include "engine/audio/Sound.h"
#include "engine/core/Math.h"

namespace engine {

/// One sound on its way to the speaker. The game's thread sets the controls, and the device's thread mixes.
class Voice {
public:
    explicit Voice(Asset<Sound> sound);

    /// Adds its next stretch to the frames. A change of volume is spread over them, so that it does not click.
    void MixInto(std::span<Vec2> frames, int sampleRate, bool audible);
    bool HasEnded() const { return m_ended; }

    std::atomic<float> volume = 1, pitch = 1;
    std::atomic<int> priority = 128;
    std::atomic<bool> loops = false, paused = false, stopped = false;

private:
    Vec2 NextFrame();
    bool Refill();

    Asset<Sound> m_sound;
    std::optional<VorbisDecoder> m_decoder;
    std::array<int16_t, 2048> m_decoded{};
    std::span<const int16_t> m_pending;
    /// The output lies `m_between` of the way from the one frame of the sound to the other.
    Vec2 m_behind, m_ahead;
    float m_between = 2;
    std::optional<float> m_gain;
    std::atomic<bool> m_ended = false;
};

}  // namespace engine
