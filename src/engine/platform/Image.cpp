#include "engine/platform/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace engine {

void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(0, -x), columns = std::min(source.width, width - x) - left;
    for (int row = std::max(0, -y); columns > 0 && row < std::min(source.height, height - y); ++row)
        std::copy_n(source.At(left, row), 4 * columns, At(x + left, y + row));
}

std::optional<Image> Image::ReadShape(std::string_view bytes) {
    constexpr int kLongestSide = 8192;
    int columns = 0, rows = 0, channels = 0;
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &columns,
                               &rows, &channels) ||
        std::max(columns, rows) > kLongestSide || std::min(columns, rows) < 1)
        return std::nullopt;
    Image shape;
    shape.width = columns;
    shape.height = rows;
    return shape;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (!ReadShape(bytes)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int columns = 0, rows = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(data, size, &columns, &rows, &channels, 4);
    if (!decoded) return std::nullopt;
    Image image(columns, rows);
    std::copy_n(decoded, image.pixels.size(), image.pixels.begin());
    stbi_image_free(decoded);
    return image;
}

Bytes Image::EncodePng() const {
    Bytes bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<Bytes*>(out)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), 4 * width);
    return bytes;
}

}  // namespace engine
