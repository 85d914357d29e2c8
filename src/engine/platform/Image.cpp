/*
 * Turns PNG and JPEG data into rows of four bytes a pixel, and images back into PNG. ReadShape
 * first checks the signature and the size, and both ways of decoding start from it. DecodeRows
 * then tries StreamPng, which holds a few rows at a time, and goes to stb's whole-image decoder
 * only when that declines the kind of file. Decode is DecodeRows with a callback that copies each
 * row into an Image. Rows may already have been handed out when decoding fails, so a caller must
 * discard them on false.
 */
#include "engine/platform/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Reads through unsigned char, since a byte of 128 or more in a signed char would spread its sign
// over the higher bits. The bytes 0, 0, 1, 0 give 256.
uint32_t BigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

// Picks whichever neighbour is nearest to left + up - upLeft. For 10, 20 and 15 the guess is 15,
// so upLeft is taken. Ties must go to left, then up, as the PNG format fixes it; another order
// would decode to wrong colours. The arguments are int so that the guess may fall below 0 or pass
// 255.
uint8_t Paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter in place, given the row above it, unfiltered (zeros above the first).
bool Unfilter(int filter, uint8_t* row, const uint8_t* above, size_t length, size_t pixelBytes) {
    // Sums wrap at 256, as the format intends: 200 + 100 gives 44. pixelBytes is the distance to
    // the same channel of the pixel on the left, which has already been undone because the loops
    // run forwards. The first pixel has no left neighbour, which counts as 0.
    switch (filter) {
        case 0: return true;
        case 1:
            for (size_t i = pixelBytes; i < length; ++i) row[i] += row[i - pixelBytes];
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] += above[i];
            return true;
        case 3:
            // The two neighbours are added as int before halving, so 255 and 254 give 254; a sum
            // cut to eight bits would give 126.
            for (size_t i = 0; i < length; ++i)
                row[i] += static_cast<uint8_t>(((i >= pixelBytes ? row[i - pixelBytes] : 0) + above[i]) / 2);
            return true;
        case 4:
            for (size_t i = 0; i < length; ++i)
                row[i] += i >= pixelBytes ? Paeth(row[i - pixelBytes], above[i], above[i - pixelBytes])
                                          : Paeth(0, above[i], 0);
            return true;
        default: return false;
    }
}

/// Inflates a PNG's rows one at a time into four bytes a pixel. Only for eight bits a channel, grey or colour, with
/// or without alpha, not interlaced and with no transparent colour: nothing for other kinds, which are left to the
/// whole decoder, and otherwise whether the rows were all read.
std::optional<bool> StreamPng(std::string_view bytes, const std::function<void(int, const uint8_t*)>& handRow) {
    // A chunk has 4 bytes of length and 4 of type before its data and 4 of checksum after it, 12
    // in all. With the 13 bytes of IHDR, the shortest input looked at is 33 bytes, which covers
    // the header reads below.
    constexpr size_t kSignature = 8, kChunkFrame = 12;
    if (bytes.size() < kSignature + kChunkFrame + 13 || BigEndian(&bytes[kSignature]) != 13 ||
        bytes.substr(kSignature + 4, 4) != "IHDR")
        return std::nullopt;
    const char* header = &bytes[kSignature + 8];
    const uint32_t width = BigEndian(header), height = BigEndian(header + 4);
    const int depth = static_cast<uint8_t>(header[8]), colour = static_cast<uint8_t>(header[9]);
    const int interlace = static_cast<uint8_t>(header[12]);
    // Palette images, colour type 3, get 0 channels here and so go to the whole decoder.
    const size_t channels = colour == 0 ? 1 : colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 0;
    // The bound on the sides also keeps the buffers small: a row is at most 4 * 8192 bytes and its
    // filter byte.
    if (depth != 8 || channels == 0 || interlace != 0 || width == 0 || height == 0 || width > 8192 || height > 8192)
        return std::nullopt;

    const size_t length = channels * width;
    // Each row in the stream begins with a byte that names its filter, hence the extra one. The
    // zeros in above serve as the row before the first.
    std::vector<uint8_t> above(length + 1), current(length + 1), pixels(size_t{4} * width);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    uint32_t row = 0;
    size_t filled = 0;
    int status = Z_OK;
    bool damaged = false;
    // The image data is one zlib stream that may be cut into chunks anywhere, even within a row,
    // so stream, filled and row carry over from one chunk to the next.
    for (size_t at = kSignature; row < height && !damaged && at + kChunkFrame <= bytes.size();) {
        const size_t size = BigEndian(&bytes[at]);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Compared by subtraction, which the loop's condition keeps from going below 0. A chunk
        // that claims more than is left ends the loop, and the missing rows then make the result
        // false.
        if (size > bytes.size() - at - kChunkFrame) break;
        const char* data = &bytes[at + 8];
        at += kChunkFrame + size;
        // A transparent colour is left to the whole decoder, which reads it.
        if (type == "tRNS") {
            inflateEnd(&stream);
            return std::nullopt;
        }
        if (type != "IDAT") continue;
        // zlib declares its input pointer without const but only reads through it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = static_cast<uInt>(size);
        // Goes round again even when the chunk is used up, since inflate may still hold output
        // that did not fit into the last row.
        while (row < height) {
            // Offers just the space left in this row. An RGB row of 100 pixels takes 301 bytes; if
            // one chunk yields 200 of them, the next is asked for 101.
            stream.next_out = current.data() + filled;
            stream.avail_out = static_cast<uInt>(current.size() - filled);
            status = inflate(&stream, Z_NO_FLUSH);
            filled = current.size() - stream.avail_out;
            // Wanting more than this chunk holds is no fault: the next one goes on.
            if (status == Z_BUF_ERROR && stream.avail_in == 0) status = Z_OK;
            // With input left and the stream not ended, inflate should have filled the row, so
            // stopping short counts as damage too.
            damaged = (status != Z_OK && status != Z_STREAM_END) ||
                      (filled < current.size() && status == Z_OK && stream.avail_in > 0);
            if (damaged || filled < current.size()) break;
            filled = 0;
            uint8_t* line = current.data() + 1;
            if (!Unfilter(current[0], line, above.data() + 1, length, channels)) {
                damaged = true;
                break;
            }
            for (uint32_t x = 0; x < width; ++x) {
                const uint8_t* in = line + channels * x;
                uint8_t* out = &pixels[4 * size_t{x}];
                // One or two channels mean grey, which is repeated for red, green and blue: grey
                // 80 with alpha 128 becomes 80, 80, 80, 128. Kinds without alpha become opaque.
                if (channels <= 2) {
                    out[0] = out[1] = out[2] = in[0];
                    out[3] = channels == 2 ? in[1] : 255;
                } else {
                    std::memcpy(out, in, 3);
                    out[3] = channels == 4 ? in[3] : 255;
                }
            }
            // The same buffer is used for every row, so the receiver must copy what it wants to
            // keep before it returns.
            handRow(static_cast<int>(row++), pixels.data());
            // The unfiltered row becomes the one above for the next, and the older buffer is
            // written over.
            std::swap(above, current);
            if (status == Z_STREAM_END) break;
        }
        if (status == Z_STREAM_END) break;
    }
    inflateEnd(&stream);
    // A stream that ends early leaves row below height and fails. Data after the last row is not
    // looked at.
    return !damaged && row == height;
}

}  // namespace

void Image::Paste(const Image& source, int x, int y) {
    // Clips the source to this image. A source 10 wide pasted at x = -3 into a width of 8 gives
    // left = 3 and columns = min(10, 11) - 3 = 7, so its columns 3 to 9 land on 0 to 6. Without
    // overlap columns is 0 or less and nothing is copied. Pixels are replaced, alpha included, not
    // blended.
    const int left = std::max(0, -x), columns = std::min(source.width, width - x) - left;
    for (int row = std::max(0, -y); columns > 0 && row < std::min(source.height, height - y); ++row)
        std::copy_n(source.At(left, row), 4 * columns, At(x + left, y + row));
}

std::optional<Image> Image::ReadShape(std::string_view bytes) {
    constexpr int kLongestSide = 8192;
    int columns = 0, rows = 0, channels = 0;
    // stb knows more formats than these two, so the signature check keeps the others out.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &columns,
                               &rows, &channels) ||
        std::max(columns, rows) > kLongestSide || std::min(columns, rows) < 1)
        return std::nullopt;
    // Only the sides are filled in here; Decode makes the image that has room for the pixels.
    Image shape;
    shape.width = columns;
    shape.height = rows;
    return shape;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    std::optional<Image> image = ReadShape(bytes);
    if (!image) return std::nullopt;
    *image = Image(image->width, image->height);
    const size_t rowBytes = size_t{4} * image->width;
    if (!DecodeRows(bytes, [&](int y, const uint8_t* row) { std::copy_n(row, rowBytes, image->At(0, y)); }))
        return std::nullopt;
    return image;
}

bool Image::DecodeRows(std::string_view bytes, const std::function<void(int y, const uint8_t* row)>& row) {
    const std::optional<Image> shape = ReadShape(bytes);
    if (!shape) return false;
    // An empty result means that the kind is not handled and the whole decoder must take over. A
    // false one means a damaged PNG, which ends here without a second attempt.
    if (const std::optional<bool> streamed = StreamPng(bytes, row)) return *streamed;
    int columns = 0, rows = 0, channels = 0;
    // The last argument asks stb for four channels whatever the file holds, which matches the rows
    // that StreamPng gives.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &columns, &rows, &channels, 4);
    if (!decoded) return false;
    // Callers may have sized their buffers by ReadShape, as Decode does, so rows of another size
    // are never handed over.
    if (columns == shape->width && rows == shape->height)
        for (int y = 0; y < rows; ++y) row(y, decoded + size_t{4} * columns * y);
    stbi_image_free(decoded);
    return columns == shape->width && rows == shape->height;
}

Bytes Image::EncodePng() const {
    Bytes bytes;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the target
    // through the context pointer. It appends because the data may come in several pieces.
    const auto append = [](void* out, void* data, int size) {
        static_cast<Bytes*>(out)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), 4 * width);
    return bytes;
}

}  // namespace engine
