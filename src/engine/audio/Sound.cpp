/*
 * Keeps the encoded bytes, and decodes them into memory only when `Samples` is first called. The
 * constructor checks each page before a decoder sees it, then opens one just long enough to learn
 * the rate and the length.
 */
#include "engine/audio/Sound.h"

#include <cstring>

#include "engine/audio/Ogg.h"

namespace engine {

QUORVI_RESOURCE(Sound);

Asset<Sound> Sound::Load(ResourceFile file) { return std::make_shared<Sound>(file.Name(), std::move(file.bytes)); }

Sound::Sound(std::string name, Bytes encoded) : m_name(std::move(name)), m_encoded(std::move(encoded)) {
    // The decoder does not look at the checksums, and is not to be trusted with damaged pages.
    for (std::string_view rest = m_encoded; !rest.empty();) {
        // A page is at least as long as its header, so each round shortens the rest.
        const std::string_view page = rest.substr(0, OggPageSize(rest));
        const uint32_t sum = OggPageChecksum(page);
        // Compared as bytes, because the field need not be aligned for a 32-bit read.
        if (std::memcmp(&sum, &page[kOggChecksumOffset], sizeof sum) != 0) throw DataError("the sound is damaged");
        rest.remove_prefix(page.size());
    }
    const VorbisDecoder decoder(m_encoded);
    m_sampleRate = decoder.SampleRate();
    m_frameCount = decoder.FrameCount();
    // `SoundSource` divides by the length when it wraps a position, and `Samples` takes an empty
    // vector to mean not yet decoded.
    if (m_frameCount == 0) throw DataError("the sound is empty");
}

const std::vector<int16_t>& Sound::Samples() const {
    if (m_samples.empty()) {
        m_samples.resize(m_frameCount * 2);
        VorbisDecoder(m_encoded).Read(m_samples);
    }
    return m_samples;
}

}  // namespace engine
