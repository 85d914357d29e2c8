/*
 * Tracks playback by the real-time clock and not by the mixer, so the timing is the same when
 * there is no voice. The position is a marked one plus the time since the mark, multiplied by the
 * pitch. A change of pitch, looping or pause therefore sets a new mark first, and then goes to the
 * voice through `UpdateVoice`. `OnLateFrame` stops a sound that has run out.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"

namespace engine {

QUORVI_COMPONENT(SoundSource);

namespace {

double Now() { return TheWorld().GetClock().RealTime(); }

}  // namespace

void SoundSource::Describe(Fields& fields) {
    fields.Add("sound", m_sound);
    fields.Add("volume", m_volume);
    fields.Add("pitch", m_pitch);
    fields.Add("loop", m_loops);
    fields.Add("autoPlay", m_autoPlay);
}

void SoundSource::OnEnabled() {
    if (m_autoPlay) Play();
}

void SoundSource::SetSound(Asset<Sound> sound) {
    if (sound == m_sound) return;
    StopSound();
    m_sound = std::move(sound);
}

void SoundSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    UpdateVoice();
}

void SoundSource::SetPitch(float pitch) {
    // The time so far must be counted at the old pitch. Two seconds in at pitch 1, a change to 2
    // without a new mark would make the position 4.
    MarkPosition();
    m_pitch = std::clamp(pitch, 0.01f, 8.0f);
    UpdateVoice();
}

void SoundSource::SetLoop(bool loops) {
    // Wraps the position while the old setting still holds: 7 seconds into a looping 3-second
    // sound become 1. Otherwise a sound that stops looping would count as run out at once.
    MarkPosition();
    m_loops = loops;
    UpdateVoice();
}

double SoundSource::Position() const {
    return m_markedPosition + (m_state == State::Playing ? (Now() - m_markedTime) * m_pitch : 0);
}

bool SoundSource::HasRunOut() const { return m_state == State::Playing && !m_loops && Position() >= m_sound->Length(); }

void SoundSource::MarkPosition() {
    if (m_state == State::Stopped) return;
    m_markedPosition = m_loops ? std::fmod(Position(), m_sound->Length()) : Position();
    m_markedTime = Now();
}

bool SoundSource::IsPlaying() const { return (m_state == State::Playing && !HasRunOut()) || Now() < m_overlaysEnd; }

void SoundSource::Play() {
    if (!m_sound || !IsLive()) return;
    if (m_state == State::Paused) return Resume();
    // The voice of streamed music always loops, so it is already playing the start again. Only the
    // clock has to follow: 20.02 seconds into a 20-second piece become 0.02, and the voice goes on
    // without a gap.
    if (HasRunOut() && m_sound->IsStreamed()) {
        m_markedPosition = std::fmod(Position(), m_sound->Length());
        m_markedTime = Now();
        return;
    }
    StopSound();
    m_state = State::Playing;
    m_markedPosition = 0;
    m_markedTime = Now();
    m_voice = StartVoice(m_sound, m_loops || m_sound->IsStreamed());
}

void SoundSource::PlayOnce(const Asset<Sound>& sound) {
    if (!sound || !IsLive()) return;
    // A short sound must not cut the time of a longer one that is still playing. At pitch 2, a
    // 3-second sound ends 1.5 seconds from now.
    m_overlaysEnd = std::max(m_overlaysEnd, Now() + sound->Length() / m_pitch);
    std::erase_if(m_overlays, [](const auto& voice) { return voice->HasEnded(); });
    if (auto voice = StartVoice(sound, false)) m_overlays.push_back(std::move(voice));
}

std::shared_ptr<Voice> SoundSource::StartVoice(const Asset<Sound>& sound, bool loops) const {
    Mixer& mixer = TheWorld().Get<Mixer>();
    if (!mixer.IsOn()) return nullptr;
    auto voice = std::make_shared<Voice>(sound);
    voice->volume = m_volume;
    voice->pitch = m_pitch;
    voice->priority = m_priority;
    voice->loops = loops;
    // The controls are set before this, because the device's thread may read them right after, and
    // the priority decides the voice's place in the list here.
    mixer.Add(voice);
    return voice;
}

void SoundSource::Pause() {
    if (m_state != State::Playing) return;
    // Must come before the state changes, since `Position` counts the time since the mark only
    // while playing.
    MarkPosition();
    m_state = State::Paused;
    UpdateVoice();
}

void SoundSource::Resume() {
    if (m_state != State::Paused) return;
    // The position stands still during a pause, so this only moves the mark's time to now. Without
    // it the pause would count as played.
    MarkPosition();
    m_state = State::Playing;
    UpdateVoice();
}

void SoundSource::Stop() {
    StopSound();
    for (const auto& voice : m_overlays) voice->stopped = true;
    m_overlays.clear();
    m_overlaysEnd = 0;
}

void SoundSource::StopSound() {
    // The mixer holds its own share of the voice, fades it out over its next stretch and then
    // drops it.
    if (m_voice) m_voice->stopped = true;
    m_voice.reset();
    m_state = State::Stopped;
}

void SoundSource::OnLateFrame() {
    // A `Play` earlier in this frame has already moved the position back, so repeated music is not
    // stopped here.
    if (!HasRunOut()) return;
    // Music has already wrapped around, in case it was to be repeated. An effect's voice ends by itself, a little
    // after the clock says so.
    if (!m_sound->IsStreamed()) m_voice.reset();
    // An effect has let go of its voice by now, so this does not cut off its tail. Music still has
    // one, which must be told to stop.
    StopSound();
}

void SoundSource::UpdateVoice() {
    if (!m_voice) return;
    m_voice->volume = m_volume;
    m_voice->pitch = m_pitch;
    m_voice->loops = m_loops || m_sound->IsStreamed();
    m_voice->paused = m_state == State::Paused;
}

}  // namespace engine
