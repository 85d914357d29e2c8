#pragma once

#include <string>

#include "engine/platform/Image.h"
#include "engine/render/GpuObject.h"
#include "engine/scene/Resources.h"

namespace engine {

struct TextureOptions {
    bool repeat = true;
    /// Keeps smaller copies, for a picture that is shown at less than half its size.
    bool mipmaps = true;
    /// Shaders read colours times alpha. Turn it off when the channels hold data, such as distances.
    bool premultiply = true;
};

/// A picture for shaders to read. v = 0 is its bottom edge.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";
    static Asset<Texture> Load(ResourceFile file);

    Texture(std::string name, Image image, TextureOptions options = {});
    /// A picture still in its file's form, of the given shape (as `Image::ReadShape` gives it). It is decoded when it
    /// is first drawn or read, since a screen's templates name many pictures that it may never show.
    Texture(std::string name, Bytes encoded, Image shape, TextureOptions options = {});

    const std::string& Name() const { return m_name; }
    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    const Image& Pixels() const;

    /// Copies a picture in with its top left corner at (x, y), counted from the top. Only those rows are sent anew.
    void Paste(const Image& source, int x, int y);
    /// Replaces the picture by one of any size.
    void SetImage(Image image);
    void SetOptions(TextureOptions options);

    /// For the renderer.
    void Bind(int unit) const;

private:
    void Upload() const;
    /// Turns the file's bytes into pixels, if that is still to be done.
    void Decode() const;

    std::string m_name;
    mutable Bytes m_encoded;
    mutable Image m_image;
    TextureOptions m_options;
    mutable GpuObject m_object{GpuObject::Kind::Texture};
    mutable int m_staleTop = 0, m_staleBottom = 0;
};

}  // namespace engine
