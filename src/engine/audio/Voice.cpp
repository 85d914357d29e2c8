/*
 * Turns a sound into frames at the mixer's rate. `MixInto` interpolates between two neighbouring
 * frames of the sound, `NextFrame` fetches the next one, and `Refill` supplies more samples when
 * they run out. Those come from the sound's own memory or, for a streamed one, from a small buffer
 * that is decoded again and again.
 */
#include "engine/audio/Voice.h"

namespace engine {

Voice::Voice(Asset<Sound> sound) : m_sound(std::move(sound)) {
    if (m_sound->IsStreamed())
        m_decoder.emplace(m_sound->Encoded());
    else
        m_pending = m_sound->Samples();
}

void Voice::MixInto(std::span<Vec2> frames, int sampleRate, bool audible) {
    const bool stopping = stopped, halting = stopping || paused;
    const float wanted = audible && !halting ? volume.load() : 0;
    // The first stretch has no earlier gain, so a sound starts at full volume and its attack is
    // not softened.
    float gain = m_gain.value_or(wanted);
    m_gain = wanted;
    // A paused or stopped voice is mixed for one more stretch while it fades to zero. After that
    // it is skipped, which keeps a paused voice's place.
    if (!halting || gain > 0) {
        const float slope = (wanted - gain) / static_cast<float>(frames.size());
        const float step = pitch * static_cast<float>(m_sound->SampleRate()) / static_cast<float>(sampleRate);
        for (Vec2& frame : frames) {
            // The distance starts at 2, so the first round loads both frames. A 22050 Hz sound in
            // a 44100 Hz mix moves by 0.5 and needs a new frame every second time.
            for (; m_between >= 1; --m_between) m_behind = std::exchange(m_ahead, NextFrame());
            frame += (m_behind + (m_ahead - m_behind) * m_between) * (gain += slope);
            m_between += step;
        }
    }
    if (stopping) m_ended = true;
}

Vec2 Voice::NextFrame() {
    if (m_pending.empty() && (m_ended || !Refill())) {
        m_ended = true;
        return {};
    }
    const Vec2 frame(m_pending[0], m_pending[1]);
    m_pending = m_pending.subspan(2);
    return frame / 32768.0f;
}

bool Voice::Refill() {
    if (!m_decoder) {
        if (loops) m_pending = m_sound->Samples();
        return !m_pending.empty();
    }
    size_t count = m_decoder->Read(m_decoded);
    if (count == 0 && loops) {
        m_decoder->Rewind();
        count = m_decoder->Read(m_decoded);
    }
    // This view is good until the next read overwrites the buffer.
    m_pending = std::span(m_decoded).first(count);
    return count > 0;
}

}  // namespace engine
