/*
 * Builds small binary glTF files in memory and checks how they are decoded: mirrored along x into
 * the engine's space, shaded flat where normals are missing, and refused with a DataError where
 * they are damaged. A JSON text and a block of numbers are wrapped into a file by one helper, so a
 * test can change either and still get a well formed container.
 */
#include <gtest/gtest.h>

#include "engine/render/Model.h"

using namespace engine;

namespace {

/// One triangle that faces +z, on an arm that a clip swings about y.
constexpr const char* kJson = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [1]}],
  "nodes": [{"name": "Hand", "mesh": 0}, {"name": "Arm", "translation": [2, 3, 4], "children": [0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"name": "Mon_Skin", "alphaMode": "BLEND"}],
  "animations": [{"name": "Wave", "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 1},
                {"bufferView": 0, "byteOffset": 40, "componentType": 5126, "type": "VEC4", "count": 1}],
  "bufferViews": [{"buffer": 0, "byteLength": 56}], "buffers": [{"byteLength": 56}]})";
// Three corners take bytes 0 to 35, the key time of 1.5 bytes 36 to 39, and the rotation bytes 40
// to 55. The byte offsets and lengths in the JSON depend on this layout.
constexpr float kNumbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1.5f, 0, 0.6f, 0, 0.8f};

Bytes MakeFile(std::string json = kJson,
               const Bytes& numbers = Bytes(reinterpret_cast<const char*>(kNumbers), sizeof kNumbers)) {
    // Copies the low four bytes of the value, which come first on a little-endian machine, as the
    // format wants them.
    const auto word = [](size_t value) { return Bytes(reinterpret_cast<const char*>(&value), 4); };
    // A chunk has to end on a multiple of four bytes, and JSON may be filled up with spaces: 5
    // bytes become 8. This comes before the length is written, so that the length includes the
    // filling.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The explicit 4 takes in the closing zero of the literal, which is part of the tag.
    const Bytes chunks = word(json.size()) + "JSON" + json + word(numbers.size()) + Bytes("BIN", 4) + numbers;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(Model, IsMirroredIntoEngineSpace) {
    const Model model = Model::Decode("Robot", MakeFile());
    ASSERT_EQ(model.nodes.size(), 2u);
    // The arm is the root and comes first, although the file lists the hand before it; x changes
    // from 2 to -2.
    EXPECT_EQ(model.nodes[0].position, Vec3(-2, 3, 4));

    const ModelNode& hand = model.nodes[1];
    EXPECT_EQ(hand.parent, 0);
    EXPECT_EQ(hand.materials[0]->Name(), "Mon_Skin");
    EXPECT_EQ(hand.materials[0]->GetShader().Name(), "Transparent/Diffuse");
    // Mirroring reverses the winding, so two corners of each triangle are swapped to keep its
    // front in front.
    EXPECT_EQ(hand.mesh->Indices(), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_EQ(hand.mesh->Vertices()[1].position, Vec3(-1, 0, 0));
    EXPECT_EQ(hand.mesh->Vertices()[1].normal, kForward);

    const ModelClip& clip = *model.FindClip("Wave");
    EXPECT_EQ(clip.duration, 1.5f);
    EXPECT_EQ(clip.tracks[0].node, "Arm");
    // Mirroring along x keeps the x and w of a rotation and negates y and z: 0.6 becomes -0.6.
    EXPECT_EQ(clip.tracks[0].values[0], Vec4(0, -0.6f, 0, 0.8f));
}

TEST(Model, SharedCornersWithoutNormalsAreShadedFlat) {
    // Two triangles folded along the edge that they share, one facing +z and one +y.
    constexpr const char* kFold = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "Fold", "mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
                    {"bufferView": 0, "byteOffset": 48, "componentType": 5125, "type": "SCALAR", "count": 6}],
      "bufferViews": [{"buffer": 0, "byteLength": 72}], "buffers": [{"byteLength": 72}]})";
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    const uint32_t triangles[] = {0, 1, 2, 0, 3, 1};
    const Bytes numbers = Bytes(reinterpret_cast<const char*>(corners), sizeof corners) +
                          Bytes(reinterpret_cast<const char*>(triangles), sizeof triangles);
    const Model model = Model::Decode("Fold", MakeFile(kFold, numbers));

    const Mesh& mesh = *model.nodes[0].mesh;
    ASSERT_EQ(mesh.Indices().size(), 6u);
    // The triangles 0, 1, 2 and 0, 3, 1 with their last two corners swapped and x negated. The
    // shared corners appear twice, as each needs a normal for either side of the fold.
    const Vec3 points[] = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (size_t i = 0; i < 6; ++i) {
        const MeshVertex& corner = mesh.Vertices()[mesh.Indices()[i]];
        EXPECT_EQ(corner.position, points[i]) << i;
        EXPECT_EQ(corner.normal, i < 3 ? kForward : kUp) << i;
    }
}

TEST(Model, RefusesWhatPointsOutsideTheFile) {
    // Each pair changes one detail of the JSON, and the text on the left has to match it to the
    // letter. Two are not obvious: four corners fit into the 56 bytes but do not make whole
    // triangles, and the huge offset is 2^64 - 16, so adding the 16 bytes of the rotation would
    // wrap round to 0.
    const std::pair<const char*, const char*> damages[] = {
        {R"("count": 3)", R"("count": 6)"},
        {R"("count": 3)", R"("count": 4)"},
        {R"("byteOffset": 40)", R"("byteOffset": 18446744073709551600)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 8,)"},
        {R"("mesh": 0)", R"("mesh": 0, "children": [1])"},
        {R"("mesh": 0)", R"("mesh": 0, "skin": 0)"},
        {R"("material": 0)", R"("material": 1)"},
        {R"("material": 0)", R"("indices": 7)"},
        {R"("node": 1)", R"("node": 2)"},
        {R"([{"byteLength": 56}])", R"([{"byteLength": 56, "uri": "/etc/passwd"}])"},
    };
    for (auto [what, with] : damages)
        EXPECT_THROW(Model::Decode("Robot", MakeFile(ReplaceAll(kJson, what, with))), DataError) << with;

    const Bytes whole = MakeFile();
    // Cuts the file at every seventh byte, from nothing at all through the header and both chunks;
    // the whole length is never tried.
    for (size_t length = 0; length < whole.size(); length += 7)
        EXPECT_THROW(Model::Decode("Robot", whole.substr(0, length)), DataError) << length;
}

}  // namespace
