/*
 * Turns short YAML recipes into sculptures and models and measures the geometry, poses, colours
 * and mistakes that result. Sculpt stops at the Sculpture, where facets, motions and the palette
 * can be read directly; Compile goes on through WriteGlb and Model::Decode, so it also checks what
 * survives the file format. Recipes that need a skeleton start from kPuppet and append their own
 * top-level keys.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/Model.h"
#include "pipeline/build/Yaml.h"
#include "pipeline/models/GlbWriter.h"

using namespace engine;
using namespace pipeline;
using testing::HasSubstr;

namespace {

Sculpture Sculpt(const std::string& recipe) { return {"Test", ParseYaml(recipe)}; }

/// As the game gets it.
Model Compile(const std::string& recipe) { return Model::Decode("Test", WriteGlb(Sculpt(recipe))); }

// A name that is not found gives the index one past the end, so at() throws. The result refers
// into model, which must outlive it.
const ModelNode& NodeOf(const Model& model, std::string_view name) {
    return model.nodes.at(std::ranges::find(model.nodes, name, &ModelNode::name) - model.nodes.begin());
}

/// Right only for a surface that is closed and faces outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // Shifting the origin makes no difference to a closed surface, but a missing face whose plane
    // runs through the origin would otherwise go unnoticed, as its share of the volume would be
    // zero.
    const auto point = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position + Vec3(3, 5, 7); };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(point(i), glm::cross(point(i + 1), point(i + 2)));
    return volume / 6;
}

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 1e-3f; }

// A pair makes two joints: Arm becomes ArmR and ArmL, and Hand, placed on ArmR, gets its twin on
// ArmL. Poses list them from 0 as Root, ArmR, ArmL. The trailing newline lets a test append
// further keys.
const std::string kPuppet = R"(
joints:
  Root: {}
  Arm: {on: Root, at: [1, 2, 0], pair: true}
  Hand: {on: ArmR, at: [0.5, 0, 0], pair: true}
shapes: [{box: 0.2, on: HandR, at: [0.25, 0, 1], mirror: true, color: FF8000, speckle: 0}]
)";

TEST(ModelRecipe, SolidsAreClosedAndFaceOutwards) {
    // With 4 sides a circle of radius 1 becomes a square of area 2, so the lathe gives 2 * 3, and
    // the tube, 5 long from (0, 0, 0) to (3, 0, 4), gives 10. The ball is an octahedron of 4 / 3 *
    // 1 * 2 * 3 = 8. The two plates are the same L listed in opposite directions, and the negative
    // scale mirrors a box; faces left inside out would make the volume negative.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: [2, 3, 2], taper: 0}", 4},
        // A middle of 3.5 x 1, and two ends that narrow from 3.5 to 1 through 2.125.
        {"{box: 2, bevel: 0.5}", 3.5f + 2 * 0.5f / 6 * (3.5f + 4 * 2.125f + 1)},
        {"{lathe: [[1, 0], [1, 3]], sides: 4}", 6},
        {"{ball: [1, 2, 3], sides: 4, bands: 2}", 8},
        {"{tube: [[0, 0, 0, 1], [3, 0, 4, 1]], sides: 4}", 10},
        {"{tube: [[0, 0, 0, 1], [-3, 0, 0, 0]], sides: 4, squash: [1, 0.5]}", 1},
        {"{plate: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6},
        {"{plate: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2}", 6},
        {"{box: 1, scale: [-2, 1, 1], turn: [10, 20, 30]}", 2},
        {"{group: [{box: 1, at: [4, 0, 0], mirror: true}], around: 3}", 6},
    };
    for (const auto& [shape, volume] : cases) {
        const Model model = Compile(std::string("shapes: [") + shape + "]");
        EXPECT_NEAR(VolumeOf(*NodeOf(model, "Mesh").mesh), volume, 0.01f) << shape;
    }
}

TEST(ModelRecipe, ConcaveOutlineIsFilledWithoutOverlap) {
    const Sculpture sculpture = Sculpt("shapes: [{plate: [[1, 1], [0, 3], [0, 0], [3, 0]]}]");
    float front = 0;
    // Half of Cross() is the facet's area, and only facets facing +z count. The outline encloses
    // 3, so overlapping triangles would add up to more.
    for (const Facet& facet : sculpture.pieces[0].facets) front += std::max(facet.Cross().z, 0.0f) / 2;
    EXPECT_FLOAT_EQ(front, 3);
}

TEST(ModelRecipe, MirroredShapeFollowsTheTwinJointAndRightStaysRight) {
    const Model model = Compile(kPuppet + "scale: 2");
    EXPECT_THAT(NodeOf(model, "ArmR").position, IsNear(Vec3(2, 4, 0)));
    EXPECT_EQ(model.nodes[NodeOf(model, "HandL").parent].name, "ArmL");

    const ModelNode& node = NodeOf(model, "Mesh");
    EXPECT_THAT(node.mesh->GetBounds().max, IsNear(Vec3(3.7f, 4.2f, 2.2f)));
    for (const MeshVertex& vertex : node.mesh->Vertices()) {
        const float side = vertex.position.x > 0 ? 1 : -1;
        EXPECT_EQ(model.nodes[node.bones[vertex.bones[0]]].name, side > 0 ? "HandR" : "HandL");
        // The bind pose brings the vertex into its joint's space, where the box's centre, 0.25 and
        // 1 in the recipe, is doubled by the scale. Each face then lies half an edge, 0.2, along
        // its outward normal.
        const Vec3 fromCenter =
            Vec3(node.mesh->BindPoses()[vertex.bones[0]] * Vec4(vertex.position, 1)) - Vec3(side * 0.5f, 0, 2);
        EXPECT_NEAR(glm::dot(fromCenter, vertex.normal), 0.2f, 1e-4f);
        EXPECT_EQ(vertex.color, 0xFF0080FF);
    }
}

TEST(ModelRecipe, KeysEaseBetweenPosesAndWavesAddToThem) {
    const Sculpture sculpture = Sculpt(kPuppet + R"(
stance: {Arm: [0, 0, 10]}
clips:
  Swing:
    seconds: 2
    keys:
      - {t: 0.2, ease: in, Arm: [40, 400, 10]}
      - {t: 0.4, ease: linear, hold: true, Root.at: [0, 2, 0]}
    waves: {Root.size: [0, 0.5, 0, 0.25, 2]}
)");
    const std::vector<Pose>& poses = sculpture.motions[0].poses;
    // That is 30 poses a second for 2 seconds and one more for the end. A key's t is a share of
    // the clip, so 0.2 falls on pose 12.
    ASSERT_EQ(poses.size(), 61);
    // Halfway to the key, easing in has gone a quarter of the way: 40 and 400 yield 10 and 100.
    // The angle past a full turn is not wrapped, and the left twin has y and z reversed.
    EXPECT_THAT(poses[6][1].turn, IsNear(Vec3(10, 100, 10)));
    EXPECT_THAT(poses[6][2].turn, IsNear(Vec3(10, -100, -10)));
    // Midway between the keys, hold keeps the arm, which the second key does not mention, while
    // Root moves linearly.
    EXPECT_THAT(poses[18][1].turn, IsNear(Vec3(40, 400, 10)));
    EXPECT_THAT(poses[18][0].at, IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(poses[60][1].turn, IsNear(Vec3(0, 0, 10)));
    // The wave runs twice over the clip and starts a quarter in, so its sine is 1 at pose 0 and -1
    // at pose 15: 1 + 0.5 and 1 - 0.5.
    EXPECT_THAT(poses[0][0].size, IsNear(Vec3(1, 1.5f, 1)));
    EXPECT_THAT(poses[15][0].size, IsNear(Vec3(1, 0.5f, 1)));
}

TEST(ModelRecipe, ClipKeepsItsLengthAndTurnsTheSameWayInTheGame) {
    const Model model = Compile(kPuppet + "clips: {Turn: {seconds: 0.75, keys: [{t: 1, Root: [0, 90, 0]}]}}");
    const ModelClip& clip = *model.FindClip("Turn");
    // At 30 poses a second this clip is 22.5 steps long, so its length cannot come from a whole
    // number of them.
    EXPECT_FLOAT_EQ(clip.duration, 0.75f);
    const Vec4 last = std::ranges::find(clip.tracks, ModelTrack::Target::Rotation, &ModelTrack::target)->values.back();
    // The track stores x, y, z, w, while Quat takes w first.
    EXPECT_THAT(Quat(last.w, last.x, last.y, last.z) * kForward, IsNear(kRight));
}

TEST(ModelRecipe, SkinRecoloursOnlyWhatItNames) {
    const Sculpture sculpture = Sculpt(R"(
colors: {fur: FF0000, eye: 00FF00}
skins: {}
shapes: [{box: 1, color: [eye, fur]}]
)");
    const Image skin = sculpture.palette.Paint(ParseYaml("{fur: 0000FF}"));
    const auto texel = [&](float along) {
        const Vec2 swatch = sculpture.palette.SwatchAt(sculpture.pieces[0].facets[0].ramp, along);
        const uint8_t* pixel =
            skin.At(static_cast<int>(swatch.x * skin.width), static_cast<int>(swatch.y * skin.height));
        return std::vector(pixel, pixel + 3);
    };
    EXPECT_THAT(texel(0), testing::ElementsAre(0, 255, 0));
    EXPECT_THAT(texel(1), testing::ElementsAre(0, 0, 255));
    EXPECT_THROW(sculpture.palette.Paint(ParseYaml("{fir: 0000FF}")), DataError);
}

TEST(ModelRecipe, LandHasALevelFloorPaintedAreasAndPropsThatLeaveItInView) {
    const std::string recipe = R"(
land:
  size: 10
  margin: 10
  cell: 0.7
  sun: [0, -1, 0]
  shade: FFFFFF
  areas: {field: {strokes: [[[0, 0, 4]]]}, path: {strokes: [[[0, -9, 0.8], [0, 9, 0.8]]]}}
  outlines: [[field, 0], [path, 0]]
  relief: [{height: -1}]
  paint: [{color: 00FF00}, {where: {path: [-9, 0]}, color: FF0000}]
  props: [{prop: {box: [0.1, 6, 0.1], at: [0, 3, 0], color: 0000FF}, where: {field: [1, 9]}, spacing: 1}]
)";
    const Sculpture sculpture = Sculpt(recipe);
    float floor = 0;
    // Half of Cross().y is the area seen from above; the field is a disc of radius 4, hence pi *
    // 16.
    for (const Facet& facet : sculpture.companions.at(0).facets) floor += facet.Cross().y / 2;
    EXPECT_NEAR(floor, kPi * 16, 0.5f);

    int postsBeyond = 0;
    for (const Facet& facet : sculpture.pieces.at(0).facets) {
        const Vec3 center = facet.Center(), color = facet.corners[0].tint;
        if (color.b > 0) {
            // A post rises 5 above the field, and would hide it from that far in front.
            EXPECT_FALSE(std::abs(center.x) < 1 && center.z > -7.5f && center.z < 4.8f);
            postsBeyond += std::abs(center.x) < 1 && center.z > 0 && center.z < 7.5f ? 1 : 0;
        } else if (glm::length(center) < 3) {
            EXPECT_EQ(center.y, 0);
            for (const Corner& corner : facet.corners) {
                // The path's edge is at 0.8, and a facet may overrun it by 0.05 at most. With
                // cells of 0.7, the triangles have to follow the outline and not the grid.
                EXPECT_TRUE(color.r > 0 ? std::abs(corner.position.x) < 0.85f : std::abs(corner.position.x) > 0.75f);
            }
        }
    }
    EXPECT_GT(postsBeyond, 0);
    EXPECT_EQ(WriteGlb(sculpture), WriteGlb(Sculpt(recipe)));
}

TEST(ModelRecipe, MistakeIsRefusedWithItsPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"shapes:\n  - {box: 1, color: mauve}", "text:2:21"},
        {"shapes: [{box: 1, bevle: 1}]", "bevle"},
        {"shapes: [{color: FF0000}]", "a lathe, ball"},
        {"shapes: [{box: 1, on: Head}]", "the name of a joint"},
        {"shapes: [{ball: 1, sides: 2}]", "3 to 64"},
        {"shapes: [{ball: 0}]", "a surface"},
        {"shapes: [{tube: [[0, 0, 0, 1], [0, 0, 0, 1]]}]", "leads the tube on"},
        {"shapes: [{lathe: [[1, 0], [1]]}]", "2 numbers"},
        {kPuppet + "clips: {A: {seconds: 1, keys: [{t: 0.5, Leg: 0}]}}", "not under Leg"},
        {kPuppet + "clips: {A: {seconds: 1, keys: [{t: 0.5}, {t: 0.4}]}}", "rises from key to key"},
        {kPuppet + "clips: {A: {seconds: 0}}", "more than 0"},
    };
    for (const auto& [recipe, message] : cases) {
        EXPECT_THAT([&] { Sculpt(recipe); }, testing::ThrowsMessage<DataError>(HasSubstr(message))) << recipe;
    }
}

}  // namespace
