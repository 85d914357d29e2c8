#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace engine {

/// A sound effect or a piece of music, in Ogg Vorbis. Whoever plays it keeps it alive.
class Sound {
public:
    static constexpr std::string_view kExtension = ".ogg";
    static Asset<Sound> Load(ResourceFile file);

    /// Throws a `DataError` for damaged bytes.
    Sound(std::string name, Bytes encoded);

    /// The bare resource name.
    const std::string& Name() const { return m_name; }
    /// In seconds.
    double Length() const { return static_cast<double>(m_frameCount) / m_sampleRate; }
    int SampleRate() const { return m_sampleRate; }
    /// A long piece is decoded while it plays.
    bool IsStreamed() const { return Length() > 15; }

    const Bytes& Encoded() const { return m_encoded; }
    /// Left and right in turn. Decoded on first use and kept.
    const std::vector<int16_t>& Samples() const;

private:
    std::string m_name;
    Bytes m_encoded;
    int m_sampleRate = 1;
    size_t m_frameCount = 0;
    mutable std::vector<int16_t> m_samples;
};

}  // namespace engine
