#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

QUORVI_RESOURCE(Texture);

namespace {

/// Lets go of a buffer's memory, which emptying it would keep.
template <class Buffer>
void Free(Buffer& buffer) {
    Buffer().swap(buffer);
}

uint8_t Premultiplied(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

/// An image's rows from `top` to `bottom` and its columns from `left` to `right`, as they are sent: the bottom row
/// first, and in one channel or premultiplied as asked.
std::vector<uint8_t> Texels(const Image& image, int left, int top, int right, int bottom, bool alphaOnly,
                            bool premultiply) {
    const int width = right - left;
    std::vector<uint8_t> texels(static_cast<size_t>(alphaOnly ? 1 : 4) * width * (bottom - top));
    uint8_t* out = texels.data();
    for (int y = bottom - 1; y >= top; --y) {
        for (const uint8_t* pixel = image.At(left, y); pixel != image.At(left, y) + 4 * width; pixel += 4) {
            if (alphaOnly) {
                *out++ = pixel[3];
            } else if (premultiply) {
                for (int channel = 0; channel < 3; ++channel) *out++ = Premultiplied(pixel[channel], pixel[3]);
                *out++ = pixel[3];
            } else {
                out = std::copy_n(pixel, 4, out);
            }
        }
    }
    return texels;
}

/// Each pixel of `out` the mean of a square of four of the two rows `width` pixels long, as the first smaller copy of
/// a mipmapped texture would have it. An odd last column stands for itself.
void HalveRows(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* out) {
    for (int x = 0; x < (width + 1) / 2; ++x) {
        const size_t left = 8 * size_t(x), right = 4 * size_t(std::min(2 * x + 1, width - 1));
        for (size_t channel = 0; channel < 4; ++channel, ++out)
            *out = static_cast<uint8_t>(
                (upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel] + 2) /
                4);
    }
}

/// Takes a picture's rows in straight colours, the top one first, and sends them into the bound texture in the form
/// that is sent: the bottom row first, in one channel or premultiplied, and halved as asked. A band of rows goes at a
/// time, so that the picture never needs to lie whole in memory beside the graphics card's copy.
class RowSender {
public:
    RowSender(int width, int height, const TextureOptions& options)
        : m_options(options), m_channels(options.alphaOnly ? 1 : 4), m_levels(options.halvings) {
        m_widths.push_back(width);
        for (int i = 0; i < options.halvings; ++i) {
            m_widths.push_back((m_widths.back() + 1) / 2);
            height = (height + 1) / 2;
        }
        m_height = m_bottom = height;
        m_band.resize(static_cast<size_t>(m_channels) * Width() * kBandRows);
    }

    /// The size that is sent.
    int Width() const { return m_widths.back(); }
    int Height() const { return m_height; }

    /// The next row, of the picture's own width.
    void Add(const uint8_t* row) {
        m_first.assign(row, row + 4 * size_t(m_widths[0]));
        // The halving must see colours times alpha, or clear pixels would darken the edges of what they surround.
        if (m_options.premultiply)
            for (size_t pixel = 0; pixel < m_first.size(); pixel += 4)
                for (size_t channel = pixel; channel < pixel + 3; ++channel)
                    m_first[channel] = Premultiplied(m_first[channel], m_first[pixel + 3]);
        Take(0, m_first);
    }

    /// After the last row: an odd last row of each halving stands for itself.
    void Finish() {
        for (size_t level = 0; level < m_levels.size(); ++level) {
            Level& held = m_levels[level];
            if (!std::exchange(held.holding, false)) continue;
            held.halved.resize(4 * size_t(m_widths[level + 1]));
            HalveRows(held.row.data(), held.row.data(), m_widths[level], held.halved.data());
            Take(level + 1, held.halved);
        }
        Send();
    }

    /// Transparent black throughout.
    void SendBlank() {
        const std::vector<uint8_t> blank(4 * size_t(Width()));
        while (m_bottom > 0) Put(blank.data());
        Send();
    }

private:
    static constexpr int kBandRows = 64;

    /// A halving's row that waits for the one below it.
    struct Level {
        std::vector<uint8_t> row, halved;
        bool holding = false;
    };

    void Take(size_t level, const std::vector<uint8_t>& row) {
        if (level == m_levels.size()) return Put(row.data());
        Level& held = m_levels[level];
        if (!held.holding) {
            held.row = row;
            held.holding = true;
            return;
        }
        held.halved.resize(4 * size_t(m_widths[level + 1]));
        HalveRows(held.row.data(), row.data(), m_widths[level], held.halved.data());
        held.holding = false;
        Take(level + 1, held.halved);
    }

    /// A row of the size that is sent; the band fills from its end, since the rows come top first.
    void Put(const uint8_t* row) {
        if (m_bottom == 0) return;
        --m_bottom;
        ++m_inBand;
        uint8_t* out = m_band.data() + static_cast<size_t>(kBandRows - m_inBand) * m_channels * Width();
        if (m_channels == 1) {
            for (int x = 0; x < Width(); ++x) out[x] = row[4 * size_t(x) + 3];
        } else {
            std::copy_n(row, 4 * size_t(Width()), out);
        }
        if (m_inBand == kBandRows) Send();
    }

    void Send() {
        if (m_inBand == 0) return;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_bottom, Width(), m_inBand, m_channels == 1 ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE,
                        m_band.data() + static_cast<size_t>(kBandRows - m_inBand) * m_channels * Width());
        m_inBand = 0;
    }

    TextureOptions m_options;
    int m_channels;
    /// The width of the picture and of each of its halvings.
    std::vector<int> m_widths;
    std::vector<Level> m_levels;
    int m_height = 0;
    /// The lowest row sent or in the band, counted from the bottom.
    int m_bottom = 0;
    int m_inBand = 0;
    std::vector<uint8_t> m_first, m_band;
};

}  // namespace

Asset<Texture> Texture::Load(ResourceFile file) {
    std::optional<Image> shape = Image::ReadShape(file.bytes);
    if (!shape) throw DataError("the image is damaged");
    auto texture = std::make_shared<Texture>(file.Name(), Bytes(), std::move(*shape));
    texture->m_file = file.path + std::string(kExtension);
    texture->m_unread = true;
    return texture;
}

Asset<Texture> Texture::FromFile(std::string name, Bytes bytes) {
    std::optional<Image> shape = Image::ReadShape(bytes);
    if (!shape) throw DataError("the image is damaged");
    return std::make_shared<Texture>(std::move(name), std::move(bytes), std::move(*shape));
}

Texture::Texture(std::string name, Image image, TextureOptions options) : m_name(std::move(name)), m_options(options) {
    SetImage(std::move(image));
}

Texture::Texture(std::string name, Bytes encoded, Image shape, TextureOptions options)
    : m_name(std::move(name)), m_encoded(std::move(encoded)), m_image(std::move(shape)), m_options(options) {
    m_encoded.shrink_to_fit();
}

Texture::Texture(std::string name, Size size, TextureOptions options) : m_name(std::move(name)), m_options(options) {
    m_image.width = size.x;
    m_image.height = size.y;
}

void Texture::ReadAgain() const {
    if (!std::exchange(m_unread, false)) return;
    std::optional<Bytes> file = TheWorld().GetResources().Read(m_file);
    if (!file) LogError("The picture {0} cannot be read again", m_name);
    m_encoded = file ? std::move(*file) : Bytes();
}

void Texture::Decode() const {
    ReadAgain();
    if (m_encoded.empty()) return;
    std::optional<Image> image = Image::Decode(m_encoded);
    Free(m_encoded);
    if (image && image->width == m_image.width && image->height == m_image.height) {
        m_image = std::move(*image);
    } else {
        // Its header was sound when it was loaded, so only its body is damaged: it shows as nothing.
        LogError("The picture {0} is damaged", m_name);
        m_image = Image(m_image.width, m_image.height);
    }
}

const Image* Texture::Pixels() const {
    Decode();
    return m_image.pixels.empty() ? nullptr : &m_image;
}

size_t Texture::HeldBytes() const {
    // An empty text's own room is no memory of its own.
    size_t bytes = m_encoded.capacity() > Bytes().capacity() ? m_encoded.capacity() : 0;
    bytes += m_image.pixels.capacity();
    for (const Patch& patch : m_patches) bytes += patch.texels.capacity();
    return bytes;
}

void Texture::Paste(const Image& source, int x, int y) {
    Decode();
    if (!m_image.pixels.empty()) return m_image.Paste(source, x, y);
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + source.width, Width()), bottom = std::min(y + source.height, Height());
    if (left >= right || top >= bottom) return;
    m_patches.push_back(
        {left, Height() - bottom, right - left, bottom - top,
         Texels(source, left - x, top - y, right - x, bottom - y, m_options.alphaOnly, m_options.premultiply)});
}

void Texture::GrowDown(int height) {
    const int added = height - Height();
    if (added <= 0) return;
    if (!m_image.pixels.empty()) {
        Image taller(Width(), height);
        taller.Paste(m_image, 0, 0);
        m_image = std::move(taller);
        return;
    }
    // Pastes still to be sent are counted from the bottom row.
    for (Patch& patch : m_patches) patch.y += added;
    m_image.height = height;
    if (!m_object.Exists()) return;

    // The rows held so far go from the old texture to the top of the new one, before what is still to be pasted.
    GLint drawingFrom = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawingFrom);
    const GpuObject reader(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_object.Id(), 0);
    const GpuObject shorter = std::exchange(m_object, GpuObject(GpuObject::Kind::Texture));
    std::vector<Patch> pending = std::exchange(m_patches, {});
    Bind(0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, added, 0, 0, Width(), height - added);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawingFrom));
    m_patches = std::move(pending);
}

void Texture::SetImage(Image image) {
    m_file.clear();
    m_unread = false;
    Free(m_encoded);
    m_image = std::move(image);
    Free(m_patches);
    m_object = GpuObject(GpuObject::Kind::Texture);
}

void Texture::PutAway() {
    if (m_viewers > 0 || m_file.empty()) return;
    m_object = GpuObject(GpuObject::Kind::Texture);
    Free(m_image.pixels);
    Free(m_encoded);
    m_unread = true;
}

void Texture::Bind(int unit) const {
    const bool isNew = !m_object.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_object.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        const GLint wrap = m_options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Blending two copies would double what a software rasteriser pays for each pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        Upload();
    }
    const GLenum format = m_options.alphaOnly ? GL_RED : GL_RGBA;
    for (const Patch& patch : m_patches)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, format, GL_UNSIGNED_BYTE,
                        patch.texels.data());
    if (!m_patches.empty() && m_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    Free(m_patches);
}

void Texture::Upload() const {
    RowSender sender(Width(), Height(), m_options);
    const bool single = m_options.alphaOnly;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, sender.Width(), sender.Height(), 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ReadAgain();
    if (!m_image.pixels.empty()) {
        for (int y = 0; y < Height(); ++y) sender.Add(m_image.At(0, y));
        sender.Finish();
    } else if (!m_encoded.empty()) {
        // Rows go straight from the file to the graphics card, so a large picture never lies whole in memory.
        const std::optional<Image> shape = Image::ReadShape(m_encoded);
        if (shape && shape->width == Width() && shape->height == Height() &&
            Image::DecodeRows(m_encoded, [&](int, const uint8_t* row) { sender.Add(row); })) {
            sender.Finish();
        } else {
            // Its header was sound when it was loaded, so only its body is damaged: it shows as nothing.
            LogError("The picture {0} is damaged", m_name);
            RowSender(Width(), Height(), m_options).SendBlank();
        }
    } else {
        sender.SendBlank();
    }
    Free(m_image.pixels);
    Free(m_encoded);
    if (m_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
