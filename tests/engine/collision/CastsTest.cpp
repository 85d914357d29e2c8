/*
 * Casts rays and lines at boxes, spheres, capsules and meshes and checks where they enter, which
 * collider wins and what is passed over. Colliders take part through the world their nodes live
 * in, so each test builds a small scene and then casts without naming it.
 */
#include <gtest/gtest.h>

#include "engine/collision/Casts.h"
#include "engine/collision/MeshCollider.h"
#include "engine/scene/World.h"
#include "support/Allocations.h"

namespace engine {
namespace {

TEST(Casts, EnterEachShapeWhereItsNodePutsIt) {
    World world;
    Node& box = CreateNode("Box");
    box.Add<BoxCollider>().SetSize({4, 2, 0});
    // Turned by 90 degrees, the 4 by 2 box is 2 wide and 4 tall, so x = 11.5 misses and y = 1.9
    // hits.
    box.SetLocalPose({10, 0, 0}, FromEuler({0, 0, 90}), Vec3(1));
    Node& sphere = CreateNode("Sphere");
    sphere.Add<SphereCollider>();
    sphere.SetLocalPose({20, 0, 0}, kNoRotation, Vec3(4));
    CreateNode("Capsule").Add<CapsuleCollider>();

    // Distances are in world units however long the direction is. A ray that starts inside a shape
    // does not hit it, and neither does one without a direction. At y = 0.8 the ray meets the
    // capsule's round cap 0.3 above its centre: sqrt(0.25 - 0.09) = 0.4, so it enters at 5 - 0.4 =
    // 4.6.
    const std::pair<Ray, float> cases[] = {{{{10, 1.9f, -5}, kForward}, 5},
                                           {{{11.5f, 0, -5}, kForward}, -1},
                                           {{{20, 0, -5}, kForward * 3.0f}, 3},
                                           {{{20, 0, 0}, kForward}, -1},
                                           {{{20, 0, -50}, kForward}, -1},
                                           {{{0, 0.4f, -5}, kForward}, 4.5f},
                                           {{{0, 0.8f, -5}, kForward}, 4.6f},
                                           {{{0, 5, 0}, -kUp}, 4},
                                           {{{0, 0.4f, 0}, -kUp}, -1},
                                           {{{0, 1.1f, -5}, kForward}, -1},
                                           {{{0, 0, -5}, {}}, -1}};
    for (const auto& [ray, distance] : cases) {
        // Hits beyond 10 do not count, and -1 stands for no hit.
        const auto hit = CastRay(ray, 10);
        EXPECT_NEAR(hit ? hit->distance : -1, distance, 1e-4) << ray.origin.x << ", " << ray.origin.y;
    }
}

TEST(Casts, GiveTheNearestLiveColliderOnTheLayers) {
    World world;
    Node &far = CreateNode("Far"), &near = CreateNode("Near");
    far.SetPosition({0, 0, 5});
    far.SetLayer(Layer("UI"));
    far.Add<BoxCollider>();
    auto& blocker = near.Add<BoxCollider>();
    const Ray ray{{0, 0, -5}, kForward};

    EXPECT_EQ(CastRay(ray, 100).value().node, &near);
    EXPECT_EQ(CastRay(ray, 100, {"UI"}).value().point, Vec3(0, 0, 4.5f));
    // A node scaled to nothing no longer blocks the ray.
    near.SetLocalScale({});
    EXPECT_EQ(CastRay(ray, 100).value().node, &far);
    near.SetLocalScale(Vec3(1));
    // With one collider disabled and the other's node destroyed, nothing is left to hit.
    blocker.SetEnabled(false);
    far.DestroyNow();
    EXPECT_FALSE(CastRay(ray, 100));
}

TEST(Casts, FindSlopingGroundAlsoOnSharedEdgesWithoutAllocating) {
    World world;
    const auto at = [](float x, float z) { return Vec3(x, x / 4 + z / 8, z); };
    std::vector<Triangle> ground;
    for (float x = 0; x < 20; ++x) {
        for (float z = 0; z < 20; ++z) {
            ground.push_back({at(x, z), at(x, z + 1), at(x + 1, z)});
            ground.push_back({at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
        }
    }
    CreateNode("Ground").Add<MeshCollider>().SetTriangles(ground);

    const size_t allocations = AllocationCount();
    // Steps of a half put each ray on a corner, an edge or a cell's diagonal, where a line could
    // slip between two triangles.
    for (float x = 0; x <= 20; x += 0.5f)
        for (float z = 0; z <= 20; z += 0.5f)
            ASSERT_NEAR(CastLine(at(x, z) + kUp, at(x, z) - kUp).value().point.y, at(x, z).y, 1e-3);
    EXPECT_EQ(AllocationCount(), allocations);
    // The ground here is at 5/4 + 5/8 = 1.875, so a line ending at 3 stops short of it.
    EXPECT_FALSE(CastLine({5, 9, 5}, {5, 3, 5}));
    EXPECT_FALSE(CastLine({21, 9, 5}, {21, -9, 5}));
}

}  // namespace
}  // namespace engine
