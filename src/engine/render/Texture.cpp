#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

QUORVI_RESOURCE(Texture);

Asset<Texture> Texture::Load(ResourceFile file) {
    std::optional<Image> shape = Image::ReadShape(file.bytes);
    if (!shape) throw DataError("the image is damaged");
    return std::make_shared<Texture>(file.Name(), std::move(file.bytes), std::move(*shape));
}

Texture::Texture(std::string name, Image image, TextureOptions options) : m_name(std::move(name)), m_options(options) {
    SetImage(std::move(image));
}

Texture::Texture(std::string name, Bytes encoded, Image shape, TextureOptions options)
    : m_name(std::move(name)), m_encoded(std::move(encoded)), m_image(std::move(shape)), m_options(options) {
    SetOptions(m_options);
}

void Texture::Decode() const {
    if (m_encoded.empty()) return;
    std::optional<Image> image = Image::Decode(m_encoded);
    m_encoded = {};
    if (image && image->width == m_image.width && image->height == m_image.height) {
        m_image = std::move(*image);
    } else {
        // Its header was sound when it was loaded, so only its body is damaged: it shows as nothing.
        LogError("The picture {0} is damaged", m_name);
        m_image = Image(m_image.width, m_image.height);
    }
}

const Image& Texture::Pixels() const {
    Decode();
    return m_image;
}

void Texture::Paste(const Image& source, int x, int y) {
    Decode();
    m_image.Paste(source, x, y);
    const int top = std::clamp(y, 0, Height()), bottom = std::clamp(y + source.height, 0, Height());
    m_staleTop = m_staleTop < m_staleBottom ? std::min(m_staleTop, top) : top;
    m_staleBottom = std::max(m_staleBottom, bottom);
}

void Texture::SetImage(Image image) {
    m_encoded = {};
    m_image = std::move(image);
    SetOptions(m_options);
}

void Texture::SetOptions(TextureOptions options) {
    m_options = options;
    m_object = GpuObject(GpuObject::Kind::Texture);
    m_staleTop = 0;
    m_staleBottom = Height();
}

void Texture::Bind(int unit) const {
    const bool isNew = !m_object.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_object.Id());
    if (isNew) {
        const GLint wrap = m_options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Blending two copies would double what a software rasteriser pays for each pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    if (m_staleTop < m_staleBottom) Upload();
}

void Texture::Upload() const {
    Decode();
    Image rows(Width(), m_staleBottom - m_staleTop);
    for (int y = 0; y < rows.height; ++y) std::copy_n(m_image.At(0, m_staleBottom - 1 - y), 4 * Width(), rows.At(0, y));
    if (m_options.premultiply) {
        for (size_t pixel = 0; pixel < rows.pixels.size(); pixel += 4)
            for (size_t channel = pixel; channel < pixel + 3; ++channel)
                rows.pixels[channel] = (rows.pixels[channel] * rows.pixels[pixel + 3] + 127) / 255;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, Height() - m_staleBottom, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
    if (m_options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    m_staleTop = m_staleBottom = 0;
}

}  // namespace engine
