/*
 * Checks that a texture takes its shape from the file's header at once and decodes the picture
 * only when its pixels are first asked for. The tests follow this through HeldBytes, which tells
 * what is still in memory, and through the log, where a picture that fails to decode is reported.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The bytes climb by 7 and wrap at 256, so neighbouring pixels differ and a swapped row or channel
// shows in a comparison.
Bytes PngOf(int width, int height) {
    Image image(width, height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7);
    return image.EncodePng();
}

TEST(Texture, KnowsItsShapeBeforeItIsDecodedAndDecodesOnFirstUse) {
    const Bytes file = PngOf(3, 2);
    const Asset<Texture> texture = Texture::FromFile("Small", file);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    ASSERT_NE(texture->Pixels(), nullptr);
    EXPECT_EQ(texture->Pixels()->pixels, Image::Decode(file)->pixels);
    EXPECT_EQ(texture->HeldBytes(), 3 * 2 * 4) << "the file is let go once it is decoded";
}

TEST(Texture, ADamagedHeaderIsRefusedAndADamagedBodyShowsAsNothing) {
    EXPECT_THROW(Texture::FromFile("Broken", "\x89PNG not really"), DataError);

    Bytes file = PngOf(16, 16);
    // Half the file still has its whole header, so FromFile succeeds. Decoding fails later, and
    // Pixels then gives a blank image of the header's size instead of null.
    file.resize(file.size() / 2);
    const LogCapture messages;
    const Asset<Texture> texture = Texture::FromFile("Cut", file);
    const Image* pixels = texture->Pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width, 16);
    EXPECT_EQ(pixels->pixels, Image(16, 16).pixels);
    EXPECT_TRUE(messages.Contains("Cut")) << "a picture that cannot be shown is reported";
}

TEST(Texture, OfTheContentKeepsNoBytesUntilItIsWanted) {
    const Driver driver(TestSettings());
    const Asset<Texture> sky = TheWorld().GetResources().Load<Texture>("Title/Title_Sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Name(), "Title_Sky");
    EXPECT_EQ(sky->Width(), 720);
    EXPECT_EQ(sky->HeldBytes(), 0u);
    ASSERT_NE(sky->Pixels(), nullptr);
    EXPECT_EQ(sky->HeldBytes(), 720u * 1280 * 4) << "only the pixels, once decoded";
}

}  // namespace
