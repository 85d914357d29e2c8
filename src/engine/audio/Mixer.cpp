/*
 * Adds up the voices as floating-point stereo frames, holds the sum below a ceiling and writes it
 * out as 16-bit samples. With a device, SDL calls `Render` on its own thread while the game adds
 * voices, so the list of voices is only touched under the mutex.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
// Voices past this place in the list are still mixed, but at no volume, so they keep their timing
// and can come back in the right spot.
constexpr size_t kMostAudible = 32;
/// The limiter turns a loud sum down at once, and takes about a fifth of a second to come back.
constexpr float kCeiling = 0.97f, kRecovery = 5.0f / Mixer::kSampleRate;

}  // namespace

Mixer::Mixer(Output output) : m_on(output == Output::Caller) {
    if (output == Output::Device && TheWorld().Settings().sound) OpenDevice();
}

void Mixer::OpenDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = [](void* mixer, Uint8* bytes, int size) {
        // SDL gives the size in bytes: 1024 frames of two 2-byte samples are 4096 bytes, or 2048
        // samples.
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
    };
    wanted.userdata = this;
    // With no changes allowed, the driver converts from this format to whatever the device takes.
    if (hasDriver) m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        LogWarning("There is no sound device, so the game runs silent: {0}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_on = true;
    // SDL opens a device paused, and the callback starts to run from here.
    SDL_PauseAudioDevice(m_device, 0);
}

Mixer::~Mixer() {
    if (m_device == 0) return;
    // Once this returns the callback no longer runs, so the members it uses can be destroyed.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(m_mutex);
    // Stops at the first higher number, so equals stay in order of age: a new 128 goes behind the
    // other 128s and before a 200.
    const auto place =
        std::ranges::find_if(m_voices, [&](const auto& other) { return other->priority > voice->priority; });
    m_voices.insert(place, std::move(voice));
}

void Mixer::Render(std::span<int16_t> samples) {
    m_frames.assign(samples.size() / 2, Vec2());
    if (!m_paused) {
        const std::scoped_lock lock(m_mutex);
        for (size_t i = 0; i < m_voices.size(); ++i) m_voices[i]->MixInto(m_frames, kSampleRate, i < kMostAudible);
        std::erase_if(m_voices, [](const auto& voice) { return voice->HasEnded(); });
    }
    auto sample = samples.begin();
    for (const Vec2& frame : m_frames) {
        // The peak is never below the ceiling, so the quotient below is at most 1. A peak of 1.94
        // gives a gain of 0.5, which brings that side to 0.97 and keeps it within 16 bits. Both
        // sides share the gain, so the balance stays.
        const float peak = std::max({std::abs(frame.x), std::abs(frame.y), kCeiling});
        m_limiterGain = std::min(m_limiterGain + (1 - m_limiterGain) * kRecovery, kCeiling / peak);
        for (const float side : {frame.x, frame.y}) *sample++ = static_cast<int16_t>(side * m_limiterGain * 32768);
    }
}

}  // namespace engine
