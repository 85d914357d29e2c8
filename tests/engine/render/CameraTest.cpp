/*
 * Checks that a camera maps points between world, viewport and screen in both directions, and that
 * the render system lists cameras by the depth they have when asked. Each test builds its Driver
 * before it spawns a camera, because the camera is spawned into the running world.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

Camera& Spawn(const char* yaml) { return *Instantiate(TemplateFromYaml(yaml)).Get<Camera>(); }

#define EXPECT_AT(point, ...) EXPECT_LT(glm::distance(point, Vec3(__VA_ARGS__)), 0.01f)

TEST(Camera, ProjectsThereAndBackWhateverItsScale) {
    Driver driver(TestSettings());
    const Camera& world = Spawn("{at: [0, 1, 0], turn: [0, 90, 0], scale: 7, Camera: {fieldOfView: 90}}");
    // The view is 720 by 1280 pixels. At distance 10 the half height is 10 and the half width
    // 5.625, so a point 5 above the axis lies at 0.5 + 5 / 20 = 0.75; the node's scale of 7 must
    // not enter.
    EXPECT_AT(world.WorldToViewport({10, 6, -5.625f}), 1, 0.75f, 10);
    EXPECT_AT(world.WorldToViewport({-4, 1, 0}), 0.5f, 0.5f, -4);
    EXPECT_AT(world.ScreenToWorld({720, 960, 10}), 10, 6, -5.625f);
    EXPECT_AT(world.RayThrough({360, 1280}).direction, 0.7071f, 0.7071f, 0);

    const Camera& flat = Spawn("{at: [0, -2000], Camera: {orthographic: true, near: -2, viewport: [0, 0.5, 1, 0.5]}}");
    // The upper half of the screen, 640 pixels, shows two units here, so 0.5 is 160 pixels: 360 +
    // 160 = 520 and 960 + 160 = 1120.
    EXPECT_AT(flat.WorldToScreen({0.5f, -1999.5f, -1}), 520, 1120, -1);
    EXPECT_AT(flat.RayThrough({520, 1120}).origin, 0.5f, -1999.5f, -2);
    EXPECT_AT(flat.RayThrough({520, 1120}).direction, 0, 0, 1);
    // A mark over a unit: the world camera's viewport point, placed by the interface's camera.
    EXPECT_AT(flat.ViewportToWorld(world.WorldToViewport({10, 6, -5.625f})), 1.125f, -1999.5f, 10);
}

TEST(Camera, AreListedByTheirPresentDepth) {
    Driver driver(TestSettings());
    Camera &first = Spawn("Camera: {depth: 5, main: true}"), &second = Spawn("Camera: {depth: 2}");
    auto& system = TheWorld().Get<RenderSystem>();
    EXPECT_EQ(system.Cameras(), (std::vector{&second, &first}));
    second.m_depth = 9;
    EXPECT_EQ(system.Cameras(), (std::vector{&first, &second}));
    EXPECT_EQ(Camera::Main(), &first);
    first.GetNode().DestroyNow();
    // The second camera still exists, but it was not spawned as a main one and does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
