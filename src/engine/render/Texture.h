#pragma once

#include <string>
#include <vector>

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
    /// Keeps only the alpha channel, in a quarter of the memory, for a picture of distances or cover. Shaders read it
    /// as red.
    bool alphaOnly = false;
    /// How many times the picture is halved on its way to the graphics card, for art that is finer than the screen
    /// shows it. Not for a texture that is pasted into.
    int halvings = 0;
};

/// A picture for shaders to read. v = 0 is its bottom edge. Once it has been drawn, its pixels are kept only by the
/// graphics card.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";
    /// Reads only the shape of a compiled file of the content, which is read again when the picture is first drawn,
    /// since a screen's templates name many pictures that it may never show.
    static Asset<Texture> Load(ResourceFile file);
    /// A picture from a file's bytes held elsewhere, such as in a model. Throws a `DataError` for a damaged header.
    static Asset<Texture> FromFile(std::string name, Bytes bytes);

    Texture(std::string name, Image image, TextureOptions options = {});
    /// A picture still in its file's form, of the given shape (as `Image::ReadShape` gives it). It is decoded when it
    /// is first drawn or read.
    Texture(std::string name, Bytes encoded, Image shape, TextureOptions options = {});
    /// Transparent black, to be pasted into; it holds no pixels of its own.
    Texture(std::string name, Size size, TextureOptions options = {});

    const std::string& Name() const { return m_name; }
    /// The picture's own size, whatever its halvings.
    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }
    const TextureOptions& Options() const { return m_options; }
    /// The pixels, decoded if need be; none once the picture has been drawn, or for a blank one.
    const Image* Pixels() const;
    /// Whether the graphics card holds it: from its first drawing until it is put away.
    bool IsSent() const { return m_object.Exists(); }
    /// What it keeps in memory beside the graphics card's copy: the file, the pixels, and pastes still to be sent.
    size_t HeldBytes() const;

    /// Copies a picture in with its top left corner at (x, y), counted from the top. Once the texture has been drawn,
    /// only that rectangle is kept until it is sent.
    void Paste(const Image& source, int x, int y);
    /// Makes a texture that is pasted into taller, as far as `height`, adding blank rows under what it holds, so
    /// that a rectangle counted from the top keeps its place. What the graphics card holds is copied there.
    void GrowDown(int height);
    /// Replaces the picture by one of any size.
    void SetImage(Image image);
    /// For the next time it is sent, which is its first drawing, or the one after it was put away.
    void SetOptions(TextureOptions options) { m_options = options; }

    /// Counts those that show it, so that it is put away only when none does.
    void AddViewer() { ++m_viewers; }
    void RemoveViewer() { --m_viewers; }
    /// Unless something shows it, lets go of the graphics card's copy. A texture loaded from a file reads it again
    /// when it is next drawn; others show as they are until then.
    void PutAway();

    /// For the renderer.
    void Bind(int unit) const;

private:
    /// A pasted rectangle in the form that is sent: bottom row first, and in one channel or premultiplied.
    struct Patch {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<uint8_t> texels;
    };

    /// Sends the whole picture, and lets go of it.
    void Upload() const;
    /// Reads the file again, if the picture was put away or never read.
    void ReadAgain() const;
    /// Turns the file's bytes into pixels, if that is still to be done.
    void Decode() const;

    std::string m_name;
    /// The compiled file that it was loaded from, if any, and whether it is to be read again.
    std::string m_file;
    mutable bool m_unread = false;
    mutable Bytes m_encoded;
    /// Its pixels are dropped once sent; its width and height stay.
    mutable Image m_image;
    TextureOptions m_options;
    mutable GpuObject m_object{GpuObject::Kind::Texture};
    mutable std::vector<Patch> m_patches;
    int m_viewers = 0;
};

}  // namespace engine
