/*
 * Compares the engine's row by row image reader with stb's decoder, which serves as the reference.
 * PngOf makes test pictures in memory and WithDataInChunks cuts up their data, so the reader meets
 * chunk borders in awkward places. Rows come out as four channels whatever the file holds, and
 * must arrive in order from 0. The second test damages a file and checks that the rows handed out
 * never exceed the height in its header.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/Random.h"
#include "engine/platform/Image.h"

namespace engine {
namespace {

/// A picture of `channels` channels, smooth in places and noisy in others, so that every filter of a row is chosen.
Bytes PngOf(int width, int height, int channels, uint32_t seed) {
    Random random(seed);
    std::vector<uint8_t> samples(size_t(width) * height * channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Index i belongs to row i / (width * channels). Rows 0, 3, 6 and so on are noise, the
        // others a ramp that wraps at 256.
        const size_t row = i / (size_t(width) * channels);
        samples[i] = row % 3 == 0 ? static_cast<uint8_t>(random.Int(0, 256)) : static_cast<uint8_t>(i * 3 + row);
    }
    Bytes bytes;
    // The encoder may hand over its output in pieces, so each call appends to the bytes behind the
    // context pointer.
    const auto append = [](void* out, void* data, int size) {
        static_cast<Bytes*>(out)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, channels, samples.data(), width * channels);
    return bytes;
}

/// The same file with its picture data cut into chunks of at most `most` bytes, as some writers have it.
Bytes WithDataInChunks(const Bytes& png, size_t most) {
    // PNG stores lengths with the highest byte first. Reading through unsigned char keeps bytes
    // above 127 from turning negative.
    const auto number = [](const Bytes& bytes, size_t at) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return size_t{b[0]} << 24 | size_t{b[1]} << 16 | size_t{b[2]} << 8 | b[3];
    };
    const auto chunk = [](std::string_view type, std::string_view data) {
        Bytes out;
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(data.size() >> shift & 255));
        out.append(type);
        out.append(data);
        out.append(4, '\0');  // the check sum, which no decoder here reads
        return out;
    };
    Bytes out = png.substr(0, 8);
    // After the signature of 8 bytes, each chunk is 4 bytes of length, 4 of type, the data and 4
    // of check sum. That makes 12 bytes besides the data, which is how far the loop steps beyond
    // the length.
    for (size_t at = 8; at + 12 <= png.size(); at += 12 + number(png, at)) {
        const std::string_view type = std::string_view(png).substr(at + 4, 4);
        const std::string_view data = std::string_view(png).substr(at + 8, number(png, at));
        if (type != "IDAT") {
            out.append(png, at, 12 + data.size());
            continue;
        }
        // With at most 7 bytes a chunk, 20 bytes of data become chunks of 7, 7 and 6. The
        // compressed stream runs on across them. A limit of 0 would never advance.
        for (size_t part = 0; part < data.size(); part += most) out += chunk(type, data.substr(part, most));
    }
    return out;
}

std::vector<uint8_t> WholeDecoding(const Bytes& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file has, to match the rows of DecodeRows.
    // The pixels are copied out so that stb's buffer can be freed here.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                             static_cast<int>(file.size()), &width, &height, &channels, 4);
    std::vector<uint8_t> pixels(decoded, decoded + size_t(width) * height * 4);
    stbi_image_free(decoded);
    return pixels;
}

TEST(Image, ReadsRowByRowWhatTheWholeDecoderReads) {
    // The kinds cover one to four channels, a single pixel and odd widths. The seed comes from
    // width and channels, so a failure repeats.
    const struct {
        int width, height, channels;
    } kinds[] = {{1, 1, 4}, {37, 19, 4}, {300, 90, 4}, {64, 33, 3}, {17, 40, 2}, {45, 12, 1}};
    for (const auto& [width, height, channels] : kinds) {
        const Bytes png = PngOf(width, height, channels, width * 100 + channels);
        for (const Bytes& file : {png, WithDataInChunks(png, 7), WithDataInChunks(png, 1000)}) {
            SCOPED_TRACE(testing::Message()
                         << width << "x" << height << " in " << channels << " channels, " << file.size() << " bytes");
            std::vector<uint8_t> rows;
            int next = 0;
            ASSERT_TRUE(Image::DecodeRows(file, [&](int y, const uint8_t* row) {
                EXPECT_EQ(y, next++);
                // The row is copied during the call, 4 bytes a pixel even for a grey picture.
                rows.insert(rows.end(), row, row + 4 * width);
            }));
            EXPECT_EQ(rows, WholeDecoding(file));
            const std::optional<Image> image = Image::Decode(file);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->pixels, rows);
        }
    }

    // A picture of another kind is decoded whole and handed alike.
    const std::optional<Image> photo = Image::Decode(Image::Decode(PngOf(24, 16, 3, 1))->EncodePng());
    // JPEG loses detail, so the result is held against stb's reading of the same bytes and not
    // against the photo.
    Bytes jpeg;
    stbi_write_jpg_to_func(
        [](void* out, void* data, int size) { static_cast<Bytes*>(out)->append(static_cast<char*>(data), size); },
        &jpeg, 24, 16, 4, photo->pixels.data(), 90);
    int rows = 0;
    EXPECT_TRUE(Image::DecodeRows(jpeg, [&](int, const uint8_t*) { ++rows; }));
    EXPECT_EQ(rows, 16);
    EXPECT_EQ(Image::Decode(jpeg)->pixels, WholeDecoding(jpeg));
}

TEST(Image, ADamagedFileIsRefusedAndNoRowGoesOutsideThePicture) {
    const Bytes png = PngOf(40, 30, 4, 7);
    // Comparing y with the count so far catches a repeated, skipped or misplaced row.
    const auto rowsOf = [](const Bytes& file, bool& read) {
        int rows = 0;
        read = Image::DecodeRows(file, [&](int y, const uint8_t*) {
            EXPECT_EQ(y, rows);
            ++rows;
        });
        return rows;
    };
    bool read = false;
    // Some rows may be handed out before the damage is met, so a caller learns from the returned
    // value alone whether the picture is complete.
    EXPECT_LT(rowsOf(png.substr(0, png.size() / 2), read), 30);
    EXPECT_FALSE(read);
    EXPECT_FALSE(Image::Decode(png.substr(0, png.size() / 2)));
    EXPECT_EQ(rowsOf("\x89PNG not really", read), 0);

    // Each byte spoilt in turn: some still decode, none reads outside the file or hands a row twice.
    for (size_t at = 8; at < png.size(); ++at) {
        Bytes spoilt = png;
        spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5A);
        // The damage can hit the height itself, so rows are measured against the spoilt header and
        // not against 30. Without a readable header no row may come.
        const std::optional<Image> shape = Image::ReadShape(spoilt);
        const int rows = rowsOf(spoilt, read);
        EXPECT_LE(rows, shape ? shape->height : 0) << at;
        if (read) {
            EXPECT_EQ(rows, shape->height) << at;
        }
    }
}

}  // namespace
}  // namespace engine
