/*
 * Measures and checksums Ogg pages, and decodes Vorbis from memory through stb_vorbis. The page
 * functions need no decoder, so `Sound` can check all its pages before it opens one. A decoder
 * keeps its place in the stream: `Read` moves it on and `Rewind` takes it back to the start.
 */
#include "engine/audio/Ogg.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/Checksum.h"
#include "engine/core/Value.h"

namespace engine {

size_t OggPageSize(std::string_view bytes) {
    constexpr size_t kHeaderSize = 27;
    size_t size = kHeaderSize;
    if (bytes.size() >= kHeaderSize) {
        // The header's last byte counts the length bytes that follow, and their sum is the size of
        // the body. Two lengths of 255 and 10 make 27 + 2 + 265 = 294 bytes.
        const auto segments = static_cast<uint8_t>(bytes[kHeaderSize - 1]);
        size += segments;
        for (const char segment : bytes.substr(kHeaderSize, segments)) size += static_cast<uint8_t>(segment);
    }
    // Bytes too short for a header fail here as well, since the size is then still 27.
    if (!bytes.starts_with("OggS") || size > bytes.size())
        throw DataError("the sound is cut short, or is not in Ogg form");
    return size;
}

uint32_t OggPageChecksum(std::string_view page) {
    constexpr std::string_view kBlank{"\0\0\0\0", 4};
    // The checksum is defined over the page with its own field set to zero, so four zero bytes
    // take the field's place between the two parts.
    return Checksum(page.substr(kOggChecksumOffset + kBlank.size()),
                    Checksum(kBlank, Checksum(page.substr(0, kOggChecksumOffset))));
}

VorbisDecoder::VorbisDecoder(std::string_view bytes)
    : m_stream(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), nullptr, nullptr),
               &stb_vorbis_close) {
    if (!m_stream) throw DataError("the sound is not in Vorbis form");
}

int VorbisDecoder::SampleRate() const { return static_cast<int>(stb_vorbis_get_info(m_stream.get()).sample_rate); }

size_t VorbisDecoder::FrameCount() const { return stb_vorbis_stream_length_in_samples(m_stream.get()); }

size_t VorbisDecoder::Read(std::span<int16_t> samples) {
    const int frames =
        stb_vorbis_get_samples_short_interleaved(m_stream.get(), 2, samples.data(), static_cast<int>(samples.size()));
    // The library counts frames, and each holds a left and a right sample.
    return static_cast<size_t>(frames) * 2;
}

void VorbisDecoder::Rewind() { stb_vorbis_seek_start(m_stream.get()); }

}  // namespace engine
