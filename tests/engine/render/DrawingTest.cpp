/*
 * Draws small scenes and checks the resulting pixels, draw counts and the memory that textures and
 * meshes still hold. Most tests share a fixture with a 64 by 64 view and one camera on a blue
 * background; they change a material, camera or node and then take a new screenshot, which draws
 * the scene as it now is. Particle tests step the driver before the first screenshot, so that
 * there is a particle to see. The last test compares a larger scene with a stored picture.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

DriverSettings SmallView(Size size = {64, 64}) {
    DriverSettings settings = TestSettings(true);
    settings.world.viewSize = size;
    return settings;
}

Node& Spawn(const char* yaml) { return Instantiate(TemplateFromYaml(yaml)); }

// The camera stands at the origin and looks along +z with a half height equal to the distance, so
// a unit at distance d is 32 / d pixels. A square at distance 2 covers 32 pixels, from 16 to 48,
// and one at distance 1 fills the view.
class Drawing : public testing::Test {
protected:
    /// Counted from the top left.
    testing::AssertionResult Shows(uint32_t rgb, int x = 32, int y = 32) {
        // Each call takes its own screenshot, so it sees what changed since the last one. Alpha is
        // not compared, and each colour channel may be off by 3 to allow for rounding.
        const Image image = m_driver.Screenshot();
        const uint8_t* pixel = image.At(x, y);
        for (int channel = 0; channel < 3; ++channel) {
            // The shifts are 16, 8 and 0: 0x4000BF is split into 0x40, 0x00 and 0xBF.
            if (std::abs(pixel[channel] - static_cast<int>(rgb >> (16 - 8 * channel) & 255)) > 3)
                return testing::AssertionFailure()
                       << "shows " << ToText(pixel[0] << 16 | pixel[1] << 8 | pixel[2], "X6");
        }
        return testing::AssertionSuccess();
    }

    /// A square of two units that faces the camera and ignores the light.
    static MeshRenderer& AddSquare(uint32_t rgb, const Vec3& position, Node* parent = nullptr) {
        Node& node = CreateNode("Square", parent);
        node.SetLocalPosition(position);
        auto& renderer = node.Add<MeshRenderer>();
        std::vector<MeshVertex> corners;
        // The corners run from the lower left by the upper left to the right, clockwise as the
        // camera sees them. The uv doubles as the position: (0, 1) becomes (-1, 1).
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            corners.push_back({.position = {uv * 2.0f - 1.0f, 0}, .normal = -kForward, .uv = uv, .glow = 1});
        renderer.m_mesh =
            std::make_shared<Mesh>("Square", corners, std::vector<std::vector<uint32_t>>{{0, 1, 2, 0, 2, 3}});
        renderer.SetMaterial(std::make_shared<Material>(*Shader::Find(Shader::kModel)));
        // GetMaterial gives the renderer's own copy, so a test that recolours one square leaves
        // the others alone.
        renderer.GetMaterial()->SetColor("_Color", Color::FromRgb(rgb));
        return renderer;
    }

    // Members are built in the order of their declaration, so the driver has to stand above the
    // camera that is spawned into its world.
    Driver m_driver{SmallView()};
    Camera& m_camera = *Spawn("Camera: {fieldOfView: 90, background: '0000FF'}").Get<Camera>();
};

TEST_F(Drawing, FlashesFadesAndDissolves) {
    Material& material = *AddSquare(0xFF0000, {0, 0, 2}).GetMaterial();
    EXPECT_TRUE(Shows(0xFF0000));
    material.SetFloat("_flash", 1);
    // A full flash lifts green and blue from 0 to 0.6, which is 0x99; red is at its limit already.
    EXPECT_TRUE(Shows(0xFF9999));

    material.SetColor("_Color", {1, 0, 0, 0.25f});
    material.SetShader(Shader::Find(Shader::kTransparent));
    // A quarter of red over blue: 0.25 * 255 = 0x40 and 0.75 * 255 = 0xBF. The flash is still set,
    // but this shader does not show it.
    EXPECT_TRUE(Shows(0x4000BF));
    material.SetShader(Shader::Find(Shader::kAdditive));
    // Adding leaves the background whole, so blue stays at 0xFF.
    EXPECT_TRUE(Shows(0x4000FF));

    material.SetShader(Shader::Find(Shader::kModel));
    // The flash was kept through both changes of shader, and this one ignores the alpha of 0.25.
    EXPECT_TRUE(Shows(0xFF9999));
    // The lower this value, the more is dissolved: 0.001 leaves next to nothing of the square, and
    // the background shows.
    material.SetFloat("_Die_Slide", 0.001f);
    EXPECT_TRUE(Shows(0x0000FF));
}

TEST_F(Drawing, TexturesStandUprightAndRepeat) {
    Image image(1, 4);
    // Rows run from the top: two red ones, then two green ones.
    image.pixels = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    Material& material = *AddSquare(0xFFFFFF, {0, 0, 1}).GetMaterial();
    material.SetTexture("_MainTex", std::make_shared<Texture>("RedOverGreen", image));
    // Row 16 of 64 is a quarter down, which is v = 0.74, in the red half.
    EXPECT_TRUE(Shows(0xFF0000, 32, 16));
    // 0.74 - 1.5 = -0.76, which repeats as 0.24, in the green half.
    material.SetTextureOffset("_MainTex", {0, -1.5f});
    EXPECT_TRUE(Shows(0x00FF00, 32, 16));

    // A particle takes the same offset and scale, in front of the square.
    auto& spark = *Spawn("{at: [0, 0, 0.5], ParticleSystem: {count: 1, size: 1, life: 9}}").Get<ParticleSystem>();
    spark.SetMaterial(std::make_shared<Material>(*Shader::Find(Shader::kBlended)));
    Material& sparkMaterial = *spark.GetMaterial();
    sparkMaterial.SetTexture("_MainTex", material.GetTexture("_MainTex"));
    // The particle comes into being in this step. At distance 0.5 its size of 1 fills the view, so
    // from here on it hides the square.
    m_driver.Step();
    EXPECT_TRUE(Shows(0xFF0000, 32, 16));
    sparkMaterial.SetTextureOffset("_MainTex", {0, 0.5f});
    EXPECT_TRUE(Shows(0x00FF00, 32, 16));
    // The scale turns the picture over: -0.74 + 0.5 = -0.24 repeats as 0.76, which is red again.
    sparkMaterial.SetTextureScale("_MainTex", {1, -1});
    EXPECT_TRUE(Shows(0xFF0000, 32, 16));
}

TEST_F(Drawing, ADrawnTextureKeepsNoPixelsAndAHalvedOneShowsTheMeanOfItsSquares) {
    // One opaque red pixel among three clear white ones: halved as straight colours they would turn pink.
    Image image(2, 2);
    image.pixels = {255, 0, 0, 255, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0};
    const auto texture = std::make_shared<Texture>("Speck", image, TextureOptions{.halvings = 1});
    Material& material = *AddSquare(0xFFFFFF, {0, 0, 1}).GetMaterial();
    material.SetShader(Shader::Find(Shader::kTransparent));
    material.SetTexture("_MainTex", texture);
    // Not drawn yet, so all 2 x 2 pixels of 4 bytes are still held.
    EXPECT_EQ(texture->HeldBytes(), 16u);

    // The mean has a quarter of the red and a quarter of the alpha, which gives 0x40 of red over
    // 0xBF of blue.
    EXPECT_TRUE(Shows(0x4000BF));
    EXPECT_EQ(texture->HeldBytes(), 0u);
    EXPECT_EQ(texture->Pixels(), nullptr);
    EXPECT_EQ(texture->Width(), 2) << "its own size, for those who place it";
}

TEST_F(Drawing, ALargePictureGoesFromItsFileInBandsUprightAndHalved) {
    // Red grows down the rows and green across the columns, over more rows than go to the graphics card at once.
    constexpr int kWidth = 90, kHeight = 301;
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* pixel = image.At(x, y);
            // Dividing by the last index makes the ramp run from exactly 0 to exactly 255. As it
            // is linear, the mean of neighbours lies on it too, and one expected colour serves for
            // every number of halvings.
            pixel[0] = static_cast<uint8_t>(y * 255 / (kHeight - 1));
            pixel[1] = static_cast<uint8_t>(x * 255 / (kWidth - 1));
            pixel[3] = 255;
        }
    Material& material = *AddSquare(0xFFFFFF, {0, 0, 1}).GetMaterial();
    for (const int halvings : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << halvings << " halvings");
        const auto texture = Texture::FromFile("Ramp", image.EncodePng());
        // Mipmaps are off so that a smaller level cannot stand in for the halving under test, and
        // repeat is off so that the edges do not blend with the opposite side.
        texture->SetOptions({.repeat = false, .mipmaps = false, .halvings = halvings});
        material.SetTexture("_MainTex", texture);
        for (const int y : {4, 30, 59}) {
            // Pixel centres lie at half steps in the view and in the picture, hence + 0.5 and -
            // 0.5. For y = 4 the row is 4.5 / 64 * 301 - 0.5 = 20.66, and red is 20.66 * 255 /
            // 300, rounded to 18.
            const float row = (y + 0.5f) / 64 * kHeight - 0.5f, column = 32.5f / 64 * kWidth - 0.5f;
            const auto red = static_cast<uint32_t>(std::lround(row * 255 / (kHeight - 1)));
            const auto green = static_cast<uint32_t>(std::lround(column * 255 / (kWidth - 1)));
            EXPECT_TRUE(Shows(red << 16 | green << 8, 32, y)) << "at " << y;
        }
        EXPECT_EQ(texture->HeldBytes(), 0u);
    }
}

TEST_F(Drawing, ADrawnMeshKeepsNoVerticesAndReadsThemBackForWhoeverAsks) {
    const Mesh& mesh = *AddSquare(0xFF0000, {0, 0, 2}).m_mesh;
    EXPECT_TRUE(Shows(0xFF0000));
    EXPECT_EQ(mesh.HeldBytes(), 0u);

    EXPECT_EQ(mesh.Indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    // An ASSERT, because the lines below index into the vertices.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(mesh.Vertices()[1].position, Vec3(-1, 1, 0));
    EXPECT_EQ(mesh.Vertices()[3].uv, Vec2(1, 0));
    EXPECT_EQ(mesh.Vertices()[3].glow, 1) << "a part that all vertices share comes back to each";
    // At distance 1.5 a unit is 21.3 pixels, so this square spans x from 21 to the right edge.
    // Column 48 is green, while column 18 still shows the red square, which starts at 16.
    AddSquare(0x00FF00, {0.5f, 0, 1.5f});
    EXPECT_TRUE(Shows(0x00FF00, 48)) << "reading back leaves the drawing as it was";
    EXPECT_TRUE(Shows(0xFF0000, 18));
}

TEST_F(Drawing, APastedRectangleIsAllThatAOneChannelTextureKeepsUntilItIsSent) {
    const TextureOptions options{.repeat = false, .mipmaps = false, .premultiply = false, .alphaOnly = true};
    const auto page = std::make_shared<Texture>("Page", Size(4, 4), options);
    // Drawn with this shader, a one channel texture shows its value as red: ink is 0xFF0000 and
    // blank is black.
    AddSquare(0xFFFFFF, {0, 0, 1}).GetMaterial()->SetTexture("_MainTex", page);
    EXPECT_EQ(page->HeldBytes(), 0u) << "blank";
    EXPECT_TRUE(Shows(0x000000, 48, 16));

    // Ink in the top right quarter; only its alpha counts.
    Image ink(2, 2);
    // Every fourth byte from the third index on is an alpha; the colours are left as they are.
    for (size_t i = 3; i < ink.pixels.size(); i += 4) ink.pixels[i] = 255;
    page->Paste(ink, 2, 0);
    // Only the pasted 2 x 2 pixels at one byte each wait to be sent, not the 16 of the page.
    EXPECT_EQ(page->HeldBytes(), 4u);
    EXPECT_TRUE(Shows(0xFF0000, 48, 16));
    EXPECT_TRUE(Shows(0x000000, 16, 16));
    EXPECT_TRUE(Shows(0x000000, 48, 48));
    EXPECT_EQ(page->HeldBytes(), 0u);
}

TEST_F(Drawing, ATextureThatGrowsDownKeepsWhatItHeldAtTheTopWhetherSentOrNot) {
    const TextureOptions options{.repeat = false, .mipmaps = false, .premultiply = false, .alphaOnly = true};
    Image ink(2, 2);
    for (size_t i = 3; i < ink.pixels.size(); i += 4) ink.pixels[i] = 255;
    Material& material = *AddSquare(0xFFFFFF, {0, 0, 1}).GetMaterial();
    // The second round grows the page while the first paste is still waiting, so both pastes have
    // to reach the graphics card in one go and in the right places.
    for (const bool sentFirst : {true, false}) {
        SCOPED_TRACE(sentFirst ? "sent before it grew" : "grown before it was sent");
        // The top half of what will be a square page, inked at its right.
        const auto page = std::make_shared<Texture>("Page", Size(4, 2), options);
        material.SetTexture("_MainTex", page);
        page->Paste(ink, 2, 0);
        if (sentFirst) {
            // With two rows the ink covers the whole right half, so even the middle row is red.
            // This draw is also what sends the page.
            EXPECT_TRUE(Shows(0xFF0000, 48, 32));
        }

        page->GrowDown(4);
        EXPECT_EQ(page->Height(), 4);
        // The old ink has to stay in the upper right and the new one goes to the lower left. The
        // four checks below read one pixel in each quarter.
        page->Paste(ink, 0, 2);
        EXPECT_TRUE(Shows(0xFF0000, 48, 16));
        EXPECT_TRUE(Shows(0x000000, 16, 16));
        EXPECT_TRUE(Shows(0xFF0000, 16, 48));
        EXPECT_TRUE(Shows(0x000000, 48, 48));
    }
}

TEST_F(Drawing, CamerasStackByDepthWithinTheirLayersAndViewports) {
    m_camera.m_layers = {"Default"};
    AddSquare(0xFF0000, {0, 0, 1});
    // The green square is farther away than the red one, so it can only show where the second
    // camera wipes the depth buffer first.
    AddSquare(0x00FF00, {0, 0, 5}).GetNode().SetLayer(Layer("UI"));
    Camera& over = *Spawn("Camera: {depth: 1, clear: Depth, layers: [UI], viewport: [0, 0.5, 0.5, 0.5]}").Get<Camera>();
    // The viewport counts from the bottom left, so it is the upper left quarter here, with its
    // middle at (16, 16).
    EXPECT_TRUE(Shows(0x00FF00, 16, 16));
    EXPECT_TRUE(Shows(0xFF0000, 1, 1));
    EXPECT_TRUE(Shows(0xFF0000, 16, 48));

    // Without a wipe the red square's depth at distance 1 remains and hides the green one at 5.
    over.m_clear = Clear::Nothing;
    EXPECT_TRUE(Shows(0xFF0000, 16, 16));
    over.m_clear = Clear::Color;
    // Now the whole viewport is painted with the camera's own black background, but nothing
    // outside it.
    EXPECT_TRUE(Shows(0x000000, 1, 1));
    TheWorld().Get<RenderSystem>().SetSmoothEdges(true);
    EXPECT_TRUE(Shows(0x00FF00, 16, 16));
    EXPECT_TRUE(Shows(0xFF0000, 16, 48));
    // The second camera now draws first, and the main one paints over it.
    over.m_depth = -1;
    EXPECT_TRUE(Shows(0xFF0000, 16, 16));
}

TEST_F(Drawing, AKeptPictureIsShownUntilItsTimeIsUpOrTheViewChanges) {
    m_camera.m_keep = 0.5f;
    Material& material = *AddSquare(0xFF0000, {0, 0, 2}).GetMaterial();
    EXPECT_TRUE(Shows(0xFF0000));
    EXPECT_TRUE(Shows(0x0000FF, 1, 1));
    material.SetColor("_Color", Color::FromRgb(0x00FF00));
    // The picture was taken with the red square and is kept for 0.5 seconds: after 0.3 it is still
    // shown, after 0.6 it is drawn anew.
    m_driver.Wait(0.3f);
    EXPECT_TRUE(Shows(0xFF0000));
    m_driver.Wait(0.3f);
    EXPECT_TRUE(Shows(0x00FF00));

    // A picture of another size is drawn at once.
    material.SetColor("_Color", Color::FromRgb(0xFFFFFF));
    m_camera.m_viewport = {0, 0, 0.5f, 1};
    EXPECT_TRUE(Shows(0xFFFFFF, 16, 32));
    // No camera covers the right half any more.
    EXPECT_TRUE(Shows(0x000000, 48, 32));
}

// A camera that keeps what is before it tests against a wiped depth buffer each frame, and not against what it drew
// itself a frame ago, whatever the camera before it drew into.
TEST_F(Drawing, EachFrameStartsFromAWipedDepthBuffer) {
    m_camera.m_layers = {"Default"};
    AddSquare(0xFF0000, {0, 0, 8});
    Spawn("Camera: {depth: 1, clear: Nothing, layers: [UI]}");
    Node& square = AddSquare(0x00FF00, {0, 0, 2}).GetNode();
    square.SetLayer(Layer("UI"));
    for (const char* before : {"the window", "a kept picture", "a smoothed picture"}) {
        SCOPED_TRACE(before);
        // Comparing with a std::string compares the text; two plain pointers would compare
        // addresses.
        m_camera.m_keep = before == std::string("a kept picture") ? 10.0f : 0.0f;
        TheWorld().Get<RenderSystem>().SetSmoothEdges(before == std::string("a smoothed picture"));
        // Near first, then far: if the depth from distance 2 outlived its frame, the square at 4
        // would fail the test against it and the red one would show.
        square.SetLocalPosition({0, 0, 2});
        EXPECT_TRUE(Shows(0x00FF00));
        square.SetLocalPosition({0, 0, 4});
        EXPECT_TRUE(Shows(0x00FF00));
    }
}

TEST_F(Drawing, ImageEffectsSpareLaterCameras) {
    m_camera.m_layers = {"Default"};
    AddSquare(0xFFFFFF, {0, 0, 4});
    Spawn("Camera: {depth: 1, background: FF0000, layers: [], viewport: [0, 0, 0.1, 0.1]}");
    auto& saturation = m_camera.GetNode().Add<Saturation>();
    saturation.m_saturation = 0;
    // The white square covers columns 24 to 40, so column 41 is plain background. Without
    // saturation, blue turns into a grey of 28, about 0.11 of 255.
    EXPECT_TRUE(Shows(0x1C1C1C, 41, 32));
    // The later camera's corner at the bottom left keeps its red, as the effect belongs to the
    // first camera alone.
    EXPECT_TRUE(Shows(0xFF0000, 1, 62));

    saturation.SetEnabled(false);
    EXPECT_TRUE(Shows(0x0000FF, 41, 32));
    m_camera.GetNode().Add<Bloom>().m_spread = 4;
    // The background has no red, so any red beside the square is glow. Far from it, at (60, 4),
    // there must be none.
    EXPECT_GT(m_driver.Screenshot().At(41, 32)[0], 20);
    EXPECT_TRUE(Shows(0x0000FF, 60, 4));
}

TEST_F(Drawing, ABloomGlowsOnlyWhereSomethingIsBrightAndTakesNoPassesWhenNothingIs) {
    Image image;
    // Keeps the picture for the pixel checks below and returns the number of draw calls that it
    // took.
    const auto calls = [&] {
        image = m_driver.Screenshot();
        return TheWorld().Get<RenderSystem>().LastFrame().drawCalls;
    };
    MeshRenderer& square = AddSquare(0x000080, {0, 0, 8});
    const int plain = calls();
    m_camera.GetNode().Add<Bloom>().m_spread = 16;
    EXPECT_EQ(calls(), plain + 1) << "only the pass that looks for light";
    EXPECT_TRUE(Shows(0x000080));

    // The square covers the 8 pixels round the middle. Its glow spreads well beyond it, as far on every side.
    square.GetMaterial()->SetColor("_Color", Color::FromRgb(0xFFFFFF));
    EXPECT_EQ(calls(), plain + 4);
    const auto red = [&](int x, int y) { return static_cast<int>(image.At(x, y)[0]); };
    for (int away : {1, 5, 10}) {
        // The square covers pixels 28 to 35, so 27 and 36 are the first outside it. For away = 10
        // these are 17 and 46, equally far from the middle.
        const int near = 27 - away, far = 36 + away;
        EXPECT_GT(red(near, 32), 3) << away;
        EXPECT_NEAR(red(near, 32), red(far, 32), 2) << away;
        EXPECT_NEAR(red(32, near), red(32, far), 2) << away;
    }
    EXPECT_TRUE(Shows(0x0000FF, 2, 2));
}

TEST_F(Drawing, ASkinFollowsTheBonesItIsGivenAndIsCulledByItsRootBone) {
    // A red square of half a unit on one bone; two units away, a unit is 16 pixels.
    std::vector<MeshVertex> corners;
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        corners.push_back({.position = {uv * 0.5f - 0.25f, 0}, .normal = -kForward, .uv = uv, .glow = 1});
    auto& skin = CreateNode("Figure").Add<SkinnedMeshRenderer>();
    // The bone's one bind matrix is the identity, so the patch is centred on whichever bone it is
    // given.
    skin.m_mesh = std::make_shared<Mesh>("Patch", corners, std::vector<std::vector<uint32_t>>{{0, 1, 2, 0, 2, 3}},
                                         std::vector<Mat4>{Mat4(1)});
    skin.SetMaterial(std::make_shared<Material>(*Shader::Find(Shader::kModel)));
    skin.GetMaterial()->SetColor("_Color", Color::FromRgb(0xFF0000));
    skin.m_localBounds = Bounds::Around({}, Vec3(0.5f));
    Node &left = CreateNode("Left"), &right = CreateNode("Right");
    left.SetPosition({-1, 0, 2});
    right.SetPosition({1, 0, 2});

    // The bones and the root bone change together: the one places the vertices, the other the
    // bounds that decide whether the skin is drawn at all.
    skin.m_bones = {&left};
    skin.m_rootBone = &left;
    EXPECT_TRUE(Shows(0xFF0000, 16, 32));
    skin.m_bones = {&right};
    skin.m_rootBone = &right;
    EXPECT_TRUE(Shows(0x0000FF, 16, 32));
    EXPECT_TRUE(Shows(0xFF0000, 48, 32));
    right.SetPosition({1, 1, 2});
    EXPECT_TRUE(Shows(0xFF0000, 48, 16));

    // The bounds are relative to the root bone, so they now lie at z = 2 - 9 = -7, behind the
    // camera. The skin is left out although its vertices would still be in view.
    skin.m_localBounds = Bounds::Around({0, 0, -9}, Vec3(0.5f));
    EXPECT_TRUE(Shows(0x0000FF, 48, 16));
}

TEST_F(Drawing, LeavesOutWhatIsOutOfSightButNotWhatIsMirrored) {
    // A negative scale reverses the order of the corners on screen, which must not make the square
    // count as seen from behind.
    AddSquare(0xFF0000, {0, 0, 3}).GetNode().SetLocalScale({-1, 1, 1});
    AddSquare(0x00FF00, {9, 0, 3});
    AddSquare(0x00FF00, {0, 0, -3});
    EXPECT_TRUE(Shows(0xFF0000));
    // Two triangles are the mirrored square alone; the one far to the right and the one behind the
    // camera add none.
    EXPECT_EQ(TheWorld().Get<RenderSystem>().LastFrame().triangles, 2);
}

TEST_F(Drawing, ParticlesStayBehindOrFollow) {
    Node& following = Spawn("{at: [0, 2, 4], ParticleSystem: {count: 1, colors: [FF0000]}}");
    Node& left =
        Spawn("{at: [0, -2, 4], ParticleSystem: {count: 1, colors: ['00FF00'], additive: 1, leftBehind: true}}");
    m_driver.Step();
    // Both nodes move after the particles were born. At distance 4 a unit is 8 pixels, so a
    // particle that follows goes from column 32 to 48, and one left behind stays at 32.
    for (Node* node : {&following, &left}) node->SetPosition(node->Position() + kRight * 2.0f);
    EXPECT_TRUE(Shows(0xFF0000, 48, 16));
    // Green added to the blue background.
    EXPECT_TRUE(Shows(0x00FFFF, 32, 48));
    // The additive particle and the ordinary one share a single call.
    EXPECT_EQ(TheWorld().Get<RenderSystem>().LastFrame().drawCalls, 1);
}

TEST_F(Drawing, AGroundSeenInPartTakesFewCallsAndLeavesOutItsFarParts) {
    // A flat field of 96 x 96 squares, seen from above the middle of it.
    constexpr int kSide = 96;
    std::vector<MeshVertex> corners;
    std::vector<uint32_t> indices;
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) {
            // Taken before the four corners are added, so the second square starts at 4 and gets
            // the indices 4, 5, 6, 4, 6, 7.
            const auto first = static_cast<uint32_t>(corners.size());
            for (Vec2 offset : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
                corners.push_back({.position = {x + offset.x - kSide / 2, 0, z + offset.y - kSide / 2}, .normal = kUp});
            for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
    }
    auto& ground = CreateNode("Ground").Add<MeshRenderer>();
    ground.m_mesh = std::make_shared<Mesh>("Field", corners, std::vector<std::vector<uint32_t>>{indices});
    ground.SetMaterial(std::make_shared<Material>(*Shader::Find(Shader::kModel)));
    m_camera.GetNode().SetLocalPosition({0, 12, 0});
    // Looking straight down, the camera cannot use up as its upper side, so forward is given
    // instead. From a height of 12 it sees 24 x 24 of the squares.
    m_camera.GetNode().SetLocalRotation(Facing(-kUp, kForward));
    m_driver.Screenshot();

    const DrawCounts& counts = TheWorld().Get<RenderSystem>().LastFrame();
    EXPECT_LE(counts.drawCalls, 4) << "cut at every gap, it takes 7";
    // The field has 2 * 96 * 96 = 18432 triangles, so this asks for fewer than half of them.
    EXPECT_LT(counts.triangles, kSide * kSide) << "what lies far outside the view is left out";
}

TEST_F(Drawing, AlikeDrawsWrittenApartAreDrawnTogether) {
    Spawn("{at: [-1, -1, 4], BlobShadow: {radius: 1}}");
    Spawn("{at: [0, 0, 4], ParticleSystem: {count: 1, colors: [FF0000], additive: 1}}");
    Spawn("{at: [1, -1, 4], BlobShadow: {radius: 1}}");
    m_driver.Step();
    m_driver.Screenshot();
    EXPECT_EQ(TheWorld().Get<RenderSystem>().LastFrame().drawCalls, 2) << "the shadows lie under the spark, together";
}

/// Stands in for a panel: one green triangle over the whole view.
struct GreenPanel : Component, DrawGroup, DrawSource {
    int GroupDepth() const override { return depth; }
    void Submit(DrawQueue& queue) override {
        // Read before the triangle is added, since it marks where the triangle's indices begin in
        // the shared scratch buffer.
        const uint32_t first = queue.Scratch().IndexCount(), green = Color{0, 1, 0, 1}.Packed();
        queue.Scratch().AddTriangle({{-9, -9, 1}, {}, green}, {{0, 9, 1}, {}, green}, {{9, -9, 1}, {}, green});
        queue.AddScratch(first, nullptr, {.order = {depth, 0}}, false);
    }
    // Tests change this between frames to move the panel above or below the others.
    int depth = 5;
};

TEST_F(Drawing, ParticlesAndModelsSortAgainstPanels) {
    m_camera.m_orthographic = true;
    auto &owner = CreateNode("Owner").Add<GreenPanel>(), &other = CreateNode("Other").Add<GreenPanel>();
    for (GreenPanel* panel : {&owner, &other}) TheWorld().Get<RenderSystem>().Add(*panel);
    other.depth = 4;
    // It hangs below the owner and so is sorted with the owner's panel, though it lies farther
    // away than the green triangle.
    AddSquare(0xFFFF00, {0, -1.5f, 2}, &owner.GetNode());

    // 320 of the design's 1280 units are 16 of these 64 pixels, whatever the node's scale.
    Node& effect =
        Spawn("{at: [0, 0, 3], scale: 0.01, ParticleSystem: {count: 1, colors: [FF0000], interfaceScale: 320}}");
    effect.SetParent(&owner.GetNode(), Keep::WorldPose);
    m_driver.Step();
    // The 16 pixels are centred on column 32 and run from 24 to 40, so 39 is inside and 41 is
    // outside.
    EXPECT_TRUE(Shows(0xFF0000, 39, 32));
    EXPECT_TRUE(Shows(0x00FF00, 41, 32));
    EXPECT_TRUE(Shows(0xFFFF00, 32, 60));

    // The other panel now lies above the owner's and covers both the particle and the square that
    // belong to it.
    other.depth = 6;
    EXPECT_TRUE(Shows(0x00FF00));
    EXPECT_TRUE(Shows(0x00FF00, 32, 60));
    // Without a panel above it in the tree, the particle is drawn over both.
    effect.SetParent(nullptr, Keep::WorldPose);
    EXPECT_TRUE(Shows(0xFF0000));
}

TEST(StoredFrame, IsDrawnAgain) {
    Driver driver(SmallView({256, 256}));
    TheWorld().Get<RenderSystem>().SetSmoothEdges(false);
    Node& scene = SpawnTemplate("Render/Showcase");
    const auto materialOf = [&](const char* name) {
        return scene.FindChild(name)->GetBelow<MeshRendererBase>()->GetMaterial();
    };
    materialOf("Fading")->SetShader(Shader::Find(Shader::kTransparent));
    materialOf("Fading")->SetColor("_Color", kWhite.WithAlpha(0.5f));
    materialOf("Burning")->SetFloat("_Die_Slide", 0.6f);
    driver.Wait(0.3f);

    const Image drawn = driver.Screenshot();
    // The path is relative, so the test has to run from the folder that contains tests.
    const auto stored = Image::Decode(ReadFile("tests/engine/render/ShowcaseFrame.png").value_or(""));
    ASSERT_TRUE(stored);
    int wrong = 0;
    // Counts single channel values, not pixels: 256 * 256 * 4 = 262144 of them, of which fewer
    // than 400 may be off by more than 12.
    for (size_t i = 0; i < drawn.pixels.size(); ++i) wrong += std::abs(drawn.pixels[i] - stored->pixels.at(i)) > 12;
    const std::string kept = testing::TempDir() + "ShowcaseFrame.png";
    // What is streamed into a failed expectation is evaluated only then, so the drawn picture is
    // written just when the comparison fails.
    EXPECT_LT(wrong, 400) << (WriteFileAtomically(kept, drawn.EncodePng()) ? "see " + kept : "");
}

}  // namespace
