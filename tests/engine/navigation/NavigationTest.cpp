/*
 * Bakes a small yard into navigation data and checks path finding, border casts and agents against
 * it. The fixture gives each of its tests a new world with the baked mesh on one area. FindPath
 * and CastToBorder are handed no mesh, so they depend on that area being enabled. Many expected
 * numbers rest on one distance: the walkable border lies half a unit inside the outline, at 9.5
 * instead of 10. The last two tests do without the fixture and check a compiled mesh, the baker
 * and the loader.
 */
#include <gtest/gtest.h>

#include "engine/collision/Casts.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/World.h"
#include "pipeline/build/Yaml.h"
#include "pipeline/navigation/NavigationBaker.h"
#include "support/Allocations.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

void AddQuad(std::vector<Triangle>& triangles, Vec3 corner, Vec3 side1, Vec3 side2) {
    triangles.push_back({corner, corner + side1, corner + side2});
    triangles.push_back({corner + side1, corner + side1 + side2, corner + side2});
}

/// A yard from -10 to 10 on wider ground, with a hollow tower from -2 to 2 in its middle.
Bytes BakeYard() {
    std::vector<Triangle> ground, tower;
    AddQuad(ground, {-15, 0, -15}, kRight * 30.0f, kForward * 30.0f);
    for (const float side : {-2.0f, 2.0f}) {
        AddQuad(tower, {side, 0, -2}, kForward * 4.0f, kUp * 3.0f);
        AddQuad(tower, {-2, 0, side}, kRight * 4.0f, kUp * 3.0f);
    }
    return pipeline::BakeNavigation(
        ground, tower,
        pipeline::ParseYaml(
            "{outline: [[-10, -10], [10, -10], [10, 10], [-10, 10]], blocks: [{at: [-6, 6], radius: 1}]}"));
}

class NavigationTest : public testing::Test {
protected:
    NavigationTest() { area.SetMesh(NavigationMesh::Load({"Yard", BakeYard()})); }

    NavigationAgent& AgentAt(const Vec3& position) {
        Node& node = CreateNode("Unit");
        node.SetPosition(position);
        return node.Add<NavigationAgent>();
    }

    // Members are built in this order, so the world exists before CreateNode puts the map in it.
    // The constructor's body then sets the mesh.
    World world;
    WalkableArea& area = CreateNode("Map").Add<WalkableArea>();
    NavigationPath path;
};

TEST_F(NavigationTest, PathsAreStraightWhereFreeAndBendAroundObstacles) {
    ASSERT_TRUE(FindPath({-8, 0, 0}, {8, 0, 0}, path));
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_EQ(path.corners.front().x, -8);
    EXPECT_EQ(path.corners.back().x, 8);
    EXPECT_GT(std::abs(path.corners[1].z), 2);

    // The path object keeps the storage of the first search, so the next two may not allocate. The
    // first of them passes the tower at z -6.5 to -5.5, well clear, which leaves just start and
    // goal.
    const size_t allocations = AllocationCount();
    ASSERT_TRUE(FindPath({-8, 0, -8}, {8, 0, -4}, path));
    EXPECT_EQ(path.corners.size(), 2u);
    // A goal off the mesh is no failure: the path ends at the border instead, at 9.5 for a goal at
    // 40.
    ASSERT_TRUE(FindPath({5, 0, 0}, {40, 0, 0}, path));
    EXPECT_NEAR(path.corners.back().x, 9.5, 0.01);
    EXPECT_EQ(AllocationCount(), allocations);

    area.SetEnabled(false);
    EXPECT_FALSE(FindPath({5, 0, 0}, {6, 0, 0}, path));
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(AgentAt({}).HasMesh());
}

TEST_F(NavigationTest, AWalkerThatAsksEveryFrameArrives) {
    Vec3 position{-8, 0, 0.3f};
    const Vec3 goal{8, 0, 0};
    // 130 steps of 0.15 cover 19.5 units, against 16 in a straight line. A walker whose path
    // flipped between the two ways round the tower would run out of frames.
    for (int frame = 0; frame < 130 && glm::distance(position, goal) > 0.2f; ++frame) {
        ASSERT_TRUE(FindPath(position, goal, path));
        position += Normalized((path.corners.at(1) - position) * Vec3(1, 0, 1)) * 0.15f;
    }
    EXPECT_LT(glm::distance(position, goal), 0.2f);
}

TEST_F(NavigationTest, CastsStopAtTheBorderWithANormalPointingInside) {
    EXPECT_FALSE(CastToBorder({5, 0, -5}, {5, 0, 5}));
    EXPECT_FALSE(CastToBorder({9.6f, 0, 0}, {5, 0, 0}));
    // The cast ends at z 9, short of the border at 9.5, so it can only be stopped by the block
    // around z 6.
    EXPECT_TRUE(CastToBorder({-6, 0, 3}, {-6, 0, 9}));
    for (const float x : {5.0f, 9.6f}) {
        const BorderHit hit = CastToBorder({x, 0, 0}, {12, 0, 0}).value();
        EXPECT_NEAR(hit.position.x, 9.5, 0.01);
        EXPECT_TRUE(NearlyEqual(hit.normal, -kRight));
    }
}

TEST_F(NavigationTest, EnabledAgentsReturnToTheMeshAndPart) {
    // The stray must come back to the border at its own height, and the walled-in agent must leave
    // the tower by its nearer side.
    const Node &stray = AgentAt({14, 0.5f, 0}).GetNode(), &walledIn = AgentAt({0, 0, -0.5f}).GetNode();
    const Node &first = AgentAt({6, 0, 6}).GetNode(), &second = AgentAt({6, 0, 6}).GetNode();
    NavigationAgent& walking = AgentAt({6, 0, 6});
    walking.SetEnabled(false);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 30);

    EXPECT_LT(glm::distance(stray.Position(), Vec3(9.5f, 0.5f, 0)), 0.01);
    EXPECT_LT(walledIn.Position().z, -2);
    EXPECT_NEAR(glm::distance(first.Position(), second.Position()), 1, 0.02);
    EXPECT_EQ(walking.GetNode().Position(), Vec3(6, 0, 6));
}

TEST(NavigationMesh, LiesWhereItsCompiledModelsGroundIs) {
    Driver driver(TestSettings());
    Instantiate(
        TemplateFromYaml("{WalkableArea: {mesh: Motion/Terrace}, MeshCollider: {model: Terrace, part: Ground}}"));
    EXPECT_NEAR(CastLine({10, 9, 0}, {10, -9, 0}).value().point.y, 1, 1e-4);
    // The cast stops near x 9 while the path below still reaches 17, so the obstacle can be walked
    // around.
    EXPECT_NEAR(CastToBorder({3, 1, 0}, {17, 1, 0}).value().position.x, 9, 0.3);
    NavigationPath path;
    ASSERT_TRUE(FindPath({3, 1, 0}, {17, 1, 0}, path));
    EXPECT_EQ(path.corners.back().x, 17);
    ASSERT_FALSE(WalkableTriangles().empty());
    EXPECT_NEAR(WalkableTriangles()[0][0].y, 1, 0.25);
}

TEST(NavigationMesh, BakesRepeatablyAndRefusesDamage) {
    Bytes bytes = BakeYard();
    EXPECT_EQ(bytes, BakeYard());
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_THROW(NavigationMesh::Load({"Yard", bytes}), DataError);
    EXPECT_THROW(NavigationMesh::Load({"Yard", "ab"}), DataError);
    EXPECT_THROW(pipeline::BakeNavigation({{Vec3(), kRight, kForward}}, {}, Value::Map{}), DataError);
}

}  // namespace
}  // namespace engine
