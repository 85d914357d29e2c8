#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/scene/World.h"

namespace engine {

/// Adds up the voices for the sound device. It does so itself because the device's channels have no pitch, stream only
/// one piece at a time and clip their sum. Without a device it makes no voices, and the game runs silent.
class Mixer : public System {
public:
    static constexpr int kSampleRate = 44100;
    enum class Output { Device, Caller };

    /// For `Output::Caller` no device is opened, and whoever made it calls `Render`.
    explicit Mixer(Output output = Output::Device);
    ~Mixer() override;

    bool IsOn() const { return m_on; }
    void Add(std::shared_ptr<Voice> voice);
    /// The next samples, left and right in turn.
    void Render(std::span<int16_t> samples);

    void OnAppPause(bool paused) override { m_paused = paused; }

private:
    void OpenDevice();

    std::mutex m_mutex;
    /// By priority, then by age.
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::vector<Vec2> m_frames;
    float m_limiterGain = 1;
    std::atomic<bool> m_paused = false;
    bool m_on = false;
    /// The sound device's number, 0 while none is open.
    uint32_t m_device = 0;
};

}  // namespace engine
