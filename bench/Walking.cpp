/*
 * Measures the path searches and ground casts of 31 walkers against the length of one frame. The
 * same triangles feed the collider and the baked navigation mesh, so both queries see one terrain.
 */
#include "Bench.h"
#include "engine/collision/Casts.h"
#include "engine/collision/MeshCollider.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "pipeline/navigation/NavigationBaker.h"

using namespace engine;

/// What a full field of walkers asks in one frame, on 12,800 hilly triangles among 49 trees, as a share of that frame.
QUORVI_BENCH(Walking) {
    constexpr int kWalkers = 31;
    // Start points use this function at whole coordinates too, so they coincide with corners of
    // the mesh.
    const auto at = [](float x, float z) { return Vec3(x, std::sin(x / 5) * std::cos(z / 7), z); };
    std::vector<Triangle> ground;
    for (float x = 0; x < 80; ++x)
        for (float z = 0; z < 80; ++z)
            for (const Vec3& corner : {at(x, z), at(x + 1, z + 1)})
                ground.push_back({corner, at(x, z + 1), at(x + 1, z)});
    Value settings;
    Value& trees = settings.Set("blocks", Value::List{});
    // A grid of 7 by 7, spaced 10 apart: i = 9 stands at (30, 20).
    for (int i = 0; i < 49; ++i)
        trees.Append(Value::Map{{"at", Value::List{10 + i % 7 * 10, 10 + i / 7 * 10}}, {"radius", 1.5f}});

    World world;
    Node& map = CreateNode("Map");
    map.Add<MeshCollider>().SetTriangles(ground);
    map.Add<WalkableArea>().SetMesh(NavigationMesh::Load({"Map", pipeline::BakeNavigation(ground, {}, settings)}));
    NavigationPath path;
    const double seconds = bench::MedianSeconds(200, [&] {
        for (int i = 0; i < kWalkers; ++i) {
            const Vec3 position = at(25 + static_cast<float>(i), 33);
            FindPath(position, at(45, 45), path);
            CastLine(position + kUp, position - kUp);
        }
    });
    // Seconds times frames per second gives the share: 1 ms at 30 frames a second is 0.03.
    bench::Report("walking_vs_frame", seconds * world.FrameRate());
}
