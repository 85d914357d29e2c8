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

/// Each pixel the mean of a square of four, as the first smaller copy of a mipmapped texture would have it. An odd
/// last row or column stands for itself.
Image Halved(const Image& image) {
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, image.width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = image.At(left, top)[channel] + image.At(right, top)[channel] +
                                image.At(left, bottom)[channel] + image.At(right, bottom)[channel];
                half.At(x, y)[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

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

void Texture::Decode() const {
    if (std::exchange(m_unread, false)) {
        std::optional<Bytes> file = TheWorld().GetResources().Read(m_file);
        if (!file) LogError("The picture {0} cannot be read again", m_name);
        m_encoded = file ? std::move(*file) : Bytes();
    }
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
    Decode();
    int width = Width(), height = Height();
    for (int i = 0; i < m_options.halvings; ++i) width = (width + 1) / 2, height = (height + 1) / 2;
    std::vector<uint8_t> texels;
    if (m_image.pixels.empty()) {
        texels.resize(static_cast<size_t>(Channels()) * width * height);
    } else if (m_options.halvings == 0) {
        texels = Texels(m_image, 0, 0, width, height, m_options.alphaOnly, m_options.premultiply);
    } else {
        // The halving must see colours times alpha, or clear pixels would darken the edges of what they surround.
        if (m_options.premultiply)
            for (size_t pixel = 0; pixel < m_image.pixels.size(); pixel += 4)
                for (size_t channel = pixel; channel < pixel + 3; ++channel)
                    m_image.pixels[channel] = Premultiplied(m_image.pixels[channel], m_image.pixels[pixel + 3]);
        Image sent = Halved(m_image);
        Free(m_image.pixels);
        for (int i = 1; i < m_options.halvings; ++i) sent = Halved(sent);
        texels = Texels(sent, 0, 0, width, height, m_options.alphaOnly, false);
    }
    Free(m_image.pixels);

    const bool single = m_options.alphaOnly;
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width, height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    if (m_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
