#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace engine {

/// The size of the Ogg page that the bytes begin with; throws a `DataError` when there is no whole one.
size_t OggPageSize(std::string_view bytes);

/// Where a page's header holds the stream's number and the page's checksum.
inline constexpr size_t kOggSerialOffset = 14, kOggChecksumOffset = 22;
uint32_t OggPageChecksum(std::string_view page);

/// Reads Ogg Vorbis bytes, which must outlive it, as stereo.
class VorbisDecoder {
public:
    /// Throws a `DataError` when they are something else.
    explicit VorbisDecoder(std::string_view bytes);

    int SampleRate() const;
    size_t FrameCount() const;
    /// Fills the samples, left and right in turn, and answers how many it wrote: fewer only at the end.
    size_t Read(std::span<int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_stream;
};

}  // namespace engine
