/*
 * Encodes a Signal as Ogg Vorbis in memory. libsndfile writes through callbacks that append to a
 * byte string, and closing it completes the stream. Then each Ogg page gets a fixed serial number
 * and a new checksum, which makes the result repeatable.
 */
#include "pipeline/audio/VorbisEncoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/audio/Ogg.h"
#include "engine/core/Value.h"

namespace pipeline {
namespace {

using engine::Bytes;

/// The encoder keeps whatever it is handed at once on the stack.
constexpr size_t kFramesAtOnce = 4096;

sf_count_t SizeOf(void* bytes) { return static_cast<sf_count_t>(static_cast<Bytes*>(bytes)->size()); }

/// An Ogg file is written straight through, so every position is its end.
SF_VIRTUAL_IO AppendingOutput() {
    // The void pointer handed to each callback is the byte string given to sf_open_virtual. There
    // is no read callback, as the file is opened for writing only.
    return {.get_filelen = &SizeOf,
            .seek = [](sf_count_t, int, void* bytes) { return SizeOf(bytes); },
            .write =
                [](const void* data, sf_count_t size, void* bytes) {
                    static_cast<Bytes*>(bytes)->append(static_cast<const char*>(data), size);
                    return size;
                },
            .tell = &SizeOf};
}

/// The encoder numbers each stream at random.
void ResetSerialNumber(Bytes& file) {
    for (size_t start = 0; start < file.size();) {
        const std::string_view rest = std::string_view(file).substr(start),
                               page = rest.substr(0, engine::OggPageSize(rest));
        const uint32_t serial = 1;
        std::memcpy(&file[start + engine::kOggSerialOffset], &serial, sizeof serial);
        // `page` is a view into the file, so the sum covers the serial number just written. The
        // order of these two steps matters.
        const uint32_t sum = engine::OggPageChecksum(page);
        std::memcpy(&file[start + engine::kOggChecksumOffset], &sum, sizeof sum);
        start += page.size();
    }
}

}  // namespace

Bytes EncodeVorbis(const Signal& signal) {
    Bytes bytes;
    SF_VIRTUAL_IO output = AppendingOutput();
    SF_INFO info{.samplerate = signal.rate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&output, SFM_WRITE, &info, &bytes), &sf_close);
    if (!file) throw engine::DataError(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(nullptr));

    for (size_t first = 0; first < signal.frames.size(); first += kFramesAtOnce) {
        const auto count = static_cast<sf_count_t>(std::min(kFramesAtOnce, signal.frames.size() - first));
        // Passes the frames as interleaved floats, which relies on Vec2 being x and y with nothing
        // between.
        if (sf_writef_float(file.get(), &signal.frames[first].x, count) != count)
            throw engine::DataError(sf_strerror(file.get()));
    }
    // Closing flushes the last pages into `bytes`, so it must come before the pages are renumbered
    // and the bytes returned.
    file.reset();
    ResetSerialNumber(bytes);
    return bytes;
}

}  // namespace pipeline
