/*
 * Feeds small recipes for sprites and pictures to CompileContent and checks what comes out, down
 * to single pixels. The fixture gives a test its own temporary source and output folders; Build
 * writes the sprite recipe and compiles, and the test then decodes the atlas and its page from the
 * output. Sources that a test adds itself must be written before Build, which compiles the whole
 * source folder.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Image.h"
#include "pipeline/build/Compiler.h"

namespace pipeline {
namespace {

using engine::Value;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

class Sprites : public testing::Test {
protected:
    Sprites() { sources.Write("Game.atlas", "folder: Sprites"); }

    // The text goes straight under the "sprites:" key, so its entries must be indented list items.
    // A later call overwrites the same file and compiles into the same output folder.
    BuildResult Build(const std::string& sprites) {
        sources.Write("Sprites/Shapes.sprites", "sprites:\n" + sprites);
        return CompileContent(options);
    }

    /// The sprite's place on its page, in pixels: x, y from the top left, width and height.
    std::array<int, 4> RectOf(const Value& atlas, std::string_view name) const {
        const glm::ivec4 rect(atlas.At("sprites").At(name).At("rect").AsVec4());
        return {rect.x, rect.y, rect.z, rect.w};
    }

    engine::TemporaryFolder work;
    engine::Folder sources{work.Root() + "/sources"}, output{work.Root() + "/output"};
    BuildOptions options{.source = sources.Root(), .output = output.Root(), .packages = "node_modules"};
};

TEST_F(Sprites, AreDrawnAtTwoPixelsAUnitWithTheirEdgesRepeatedAroundThem) {
    const BuildResult result = Build(R"(
  - {name: Bar, size: [20, 10], border: [4, 2, 4, 2], layers: [{box: 0, fill: FF0000}]}
  - {name: Dot, size: [16, 16], layers: [{oval: true, fill: 0000FF}]}
  - {name: Crown, size: [32, 32], layers: [{icon: crown, fill: FFFFFF}]})");
    ASSERT_THAT(result.mistakes, IsEmpty());
    const Value atlas = engine::DecodeValue(output.Read("Game.atlas").value());
    EXPECT_EQ(atlas.At("scale").AsFloat(), 2);
    EXPECT_EQ(atlas.At("sprites").At("Bar").At("border").AsVec4(), engine::Vec4(8, 4, 8, 4));

    const auto page = engine::Image::Decode(output.Read(atlas.At("pages").AsList().at(0).AsText() + ".png").value());
    ASSERT_TRUE(page);
    const auto colorAt = [&](int x, int y) {
        const uint8_t* pixel = page->At(x, y);
        return std::array<int, 4>{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    const auto [x, y, width, height] = RectOf(atlas, "Bar");
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    // The first point is the corner pixel itself. The others lie in the third column left of the
    // sprite, and in the third column and row past its far corner, inside the margin that repeats
    // the edge colour.
    for (const auto& [px, py] : {std::pair{x, y}, {x - 3, y + 10}, {x + width + 2, y + height + 2}})
        EXPECT_EQ(colorAt(px, py), (std::array{255, 0, 0, 255})) << px - x << ", " << py - y;

    const auto dot = RectOf(atlas, "Dot");
    EXPECT_EQ(colorAt(dot[0] + 16, dot[1] + 16), (std::array{0, 0, 255, 255}));
    EXPECT_EQ(colorAt(dot[0], dot[1])[3], 0) << "the corner of a circle is clear";
    const auto crown = RectOf(atlas, "Crown");
    EXPECT_EQ(crown[2], 64);
    int inked = 0;
    for (int i = 0; i < 64; ++i) inked += colorAt(crown[0] + i, crown[1] + 32)[3] > 128;
    EXPECT_GT(inked, 8);

    // With their margins the rooms do not meet.
    for (const auto& [a, b] : {std::pair{"Bar", "Dot"}, {"Bar", "Crown"}, {"Dot", "Crown"}}) {
        const auto first = RectOf(atlas, a), second = RectOf(atlas, b);
        // Each rectangle is grown by a margin of 4 pixels, and a gap along one axis is enough: a
        // first sprite 40 wide at x = 4 ends at 44, so a second one beside it may start at 52 or
        // later.
        const bool apart = first[0] + first[2] + 4 <= second[0] - 4 || second[0] + second[2] + 4 <= first[0] - 4 ||
                           first[1] + first[3] + 4 <= second[1] - 4 || second[1] + second[3] + 4 <= first[1] - 4;
        EXPECT_TRUE(apart) << a << " and " << b;
    }
}

TEST_F(Sprites, APictureIsAFileOfItsOwnWithItsGradientFromTopToBottom) {
    sources.Write("Art/Sky.pictures",
                  "pictures: [{name: Sky, size: [10, 5], layers: [{box: 0, fill: [FF0000, 0000FF]}]}]");
    ASSERT_THAT(Build("  - {name: Bar, size: [8, 8], layers: [{box: 0}]}").mistakes, IsEmpty());
    const auto sky = engine::Image::Decode(output.Read("Art/Sky.png").value());
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->width, 20);
    EXPECT_EQ(sky->height, 10);
    // Rows 0 and 9 are the first and last of the 10, and the limit of 200 leaves room for the
    // gradient moving on a little within a row.
    EXPECT_GT(sky->At(10, 0)[0], 200);
    EXPECT_GT(sky->At(10, 9)[2], 200);
}

TEST_F(Sprites, AMistakeNamesItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"  - {name: A, size: [8, 8], layers: [{icon: no-such-icon}]}", "no-such-icon"},
        {"  - {name: A, size: [8, 8], layers: [{circle: 3}]}", "circle"},
        {"  - {name: A, size: [600, 8], layers: [{box: 0}]}", "512"},
        {"  - {name: A, size: [8, 8], layers: [{svg: \"<rect width='4'\"}]}", ""},
        {"  - {name: A, size: [8, 8], layers: [{box: 0}]}\n  - {name: A, size: [8, 8], layers: [{box: 0}]}",
         "named A already"},
    };
    for (const auto& [sprites, named] : cases) {
        const BuildResult result = Build(sprites);
        // Stops here, as mistakes[0] below would index an empty list.
        ASSERT_FALSE(result.mistakes.empty()) << sprites;
        EXPECT_THAT(result.mistakes[0], AllOf(HasSubstr("Shapes.sprites:"), HasSubstr(named))) << sprites;
    }
}

}  // namespace
}  // namespace pipeline
