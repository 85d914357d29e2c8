/*
 * Builds a whole glTF model in memory from a sculpture, then streams it out in binary form. Facets
 * are gathered into indexed vertices, whose lists become accessors over views of one shared
 * buffer. The parts refer to each other by their place in the model's lists, so the order of
 * adding matters: the material first, then the joints as the first nodes, then the pieces, then
 * the motions that move the joints. Everything spatial is mirrored along x on the way, and lengths
 * are scaled.
 */
#include "pipeline/models/GlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <span>
#include <sstream>

namespace pipeline {

using namespace engine;

namespace {

// Negating x turns the space into its mirror image, so each facet's winding must be reversed as
// well, which `Gather` does.
Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }
// A mirror along x leaves turns around x as they are and reverses those around y and z. The result
// is in the order x, y, z, w, as glTF stores rotations.
Vec4 Mirrored(const Quat& q) { return {q.x, -q.y, -q.z, q.w}; }

template <class Vector>
std::vector<double> Doubles(const Vector& v) {
    // Reads the components as one run in memory that starts at x.
    return {&v.x, &v.x + Vector::length()};
}

/// Adds an item to one of a file's lists and gives its place.
template <class T>
int Push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

/// The attributes of a piece, corner by corner.
struct Vertices {
    // The attribute lists grow together, one entry for each distinct vertex; `indices` has one for
    // each facet corner.
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> swatches;
    std::vector<uint32_t> colors, joints, indices;
    std::vector<float> glows;
};

/// Corners that are alike become one. A rigid model leaves its flat normals to the reader, so that far more of them
/// are.
Vertices Gather(const Facets& facets, const Sculpture& sculpture) {
    Vertices vertices;
    std::map<std::array<long, 11>, uint32_t> known;
    for (Facet facet : facets) {
        // Taken before the flip, while the cross product still points out of the front in engine
        // space. A rigid model gets a zero normal, so the direction can't keep its corners apart
        // below.
        const Vec3 normal = sculpture.skeleton.Joints().empty() ? Vec3() : Mirrored(glm::normalize(facet.Cross()));
        facet.Flip();
        for (const Corner& corner : facet.corners) {
            const Vec3 position = Mirrored(corner.position) * sculpture.scale;
            // With a texture, the ramp's colour comes from the image through the swatch, so the
            // vertex colour holds the tint alone. Otherwise the two are multiplied here.
            const Vec3 rgb =
                corner.tint * (sculpture.textured ? Vec3(1) : sculpture.palette.ColorAt(facet.ramp, corner.along));
            const uint32_t color = Color{rgb.r, rgb.g, rgb.b}.Packed();
            // Rounding makes nearly equal corners share a key: scaled x values of 0.50001 and
            // 0.50004 both become 5000. The vertex keeps the exact values of the first corner that
            // came with that key.
            const glm::ivec3 place(glm::round(position * 1e4f)), way(glm::round(normal * 25.0f));
            // A new key is given the current number of vertices, which is the index its attributes
            // get when they are pushed below.
            const auto [entry, isNew] =
                known.try_emplace({place.x, place.y, place.z, way.x, way.y, way.z, color, facet.ramp, corner.joint,
                                   std::lround(corner.along * 100), std::lround(corner.glow * 100)},
                                  vertices.positions.size());
            vertices.indices.push_back(entry->second);
            if (!isNew) continue;
            vertices.positions.push_back(position);
            vertices.normals.push_back(normal);
            vertices.swatches.push_back(sculpture.palette.SwatchAt(facet.ramp, corner.along));
            vertices.colors.push_back(color);
            vertices.joints.push_back(corner.joint);
            // The sculpture's glow is the least a corner has: with 0.2 there and 0.5 on the
            // corner, the vertex gets 0.6.
            vertices.glows.push_back(Lerp(sculpture.glow, 1.0f, corner.glow));
        }
    }
    return vertices;
}

// Serves a single `Write`, as a second one would append everything again. It holds references into
// the sculpture, which must outlive it.
class GlbWriter {
public:
    explicit GlbWriter(const Sculpture& sculpture) : m_sculpture(sculpture), m_joints(sculpture.skeleton.Joints()) {
        m_file.asset.version = "2.0";
        m_file.asset.generator = "quorvi-content";
        m_file.buffers.emplace_back();
        m_file.defaultScene = Push(m_file.scenes, {});
    }

    // The joints must come before the pieces, because motions use a joint's number as its node's
    // number.
    Bytes Write() {
        AddMaterial();
        if (!m_joints.empty()) AddSkeleton();
        for (const auto& piece : m_sculpture.pieces) AddPiece(piece);
        for (const Motion& motion : m_sculpture.motions) AddMotion(motion);
        std::ostringstream stream;
        // The flags ask for no pretty printing and for the binary form.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_file, stream, false, true);
        return std::move(stream).str();
    }

private:
    // Appends the bytes to the shared buffer and pads it to a multiple of 4, so that the next view
    // starts aligned. After 10 bytes the view's length stays 10, but the next one starts at 12. A
    // target of 0 stands for none, as for images and animation data.
    int AddView(std::span<const std::byte> bytes, int target) {
        auto& data = m_file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
        data.insert(data.end(), first, first + bytes.size());
        data.resize((data.size() + 3) / 4 * 4);
        return Push(m_file.bufferViews, view);
    }

    // The items' memory is written as it is, so one `T` must be laid out exactly as one element of
    // the given type and component.
    template <class T>
    int AddAccessor(const std::vector<T>& items, int type, int target = 0,
                    int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(std::as_bytes(std::span(items)), target);
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = component;
        return Push(m_file.accessors, accessor);
    }

    // Each number is written as its four bytes in memory order and read back as a vector of four.
    // Normalized bytes are read as 0 to 1, so that 255 means 1.
    int AddBytes(const std::vector<uint32_t>& items, bool normalized) {
        const int accessor =
            AddAccessor(items, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        m_file.accessors[accessor].normalized = normalized;
        return accessor;
    }

    void AddMaterial() {
        tinygltf::Material material;
        material.name = m_sculpture.material;
        // glTF takes a material for fully metallic unless told otherwise.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (!m_sculpture.shader.empty()) {
            material.extras = tinygltf::Value(tinygltf::Value::Object{{"shader", tinygltf::Value(m_sculpture.shader)}});
        }
        if (m_sculpture.textured) {
            const Bytes png = m_sculpture.palette.Paint(Value::Map{}).EncodePng();
            tinygltf::Image image;
            image.name = m_sculpture.name;
            image.mimeType = "image/png";
            // The image lies in the buffer like any other data, so the model stays a single file.
            image.bufferView = AddView(std::as_bytes(std::span(png)), 0);
            tinygltf::Texture texture;
            texture.source = Push(m_file.images, image);
            material.pbrMetallicRoughness.baseColorTexture.index = Push(m_file.textures, texture);
        }
        m_file.materials.push_back(material);
    }

    // Relative to the joint's parent. The stance and the clips both use it, so their translations
    // agree.
    Vec3 PlaceOf(size_t joint, const Pose& pose) const {
        return Mirrored(m_joints[joint].offset + pose[joint].at) * m_sculpture.scale;
    }

    /// The joints are the first nodes, and stand in the stance.
    void AddSkeleton() {
        // Needs an empty node list, so that joint numbers and node numbers are the same.
        tinygltf::Skin skin;
        std::vector<Mat4> bindPoses;
        for (size_t joint = 0; joint < m_joints.size(); ++joint) {
            tinygltf::Node node;
            node.name = m_joints[joint].name;
            node.translation = Doubles(PlaceOf(joint, m_sculpture.stance));
            node.rotation = Doubles(Mirrored(FromEuler(m_sculpture.stance[joint].turn)));
            node.scale = Doubles(m_sculpture.stance[joint].size);
            skin.joints.push_back(Push(m_file.nodes, node));
            // A parent must stand before its children in the list, since its node has to exist by
            // now. Joints without a parent hang from the scene.
            const int parent = m_joints[joint].parent;
            (parent < 0 ? m_file.scenes[0].nodes : m_file.nodes[parent].children).push_back(skin.joints.back());
            // The inverse bind matrix takes a vertex into its joint's space. Joints are bound
            // unturned at their `position`, whatever the stance, so a shift back is enough: for a
            // joint at (1, 2, 0) and a scale of 0.5 it is (0.5, -1, 0).
            bindPoses.push_back(
                ComposePose(Mirrored(m_joints[joint].position) * -m_sculpture.scale, kNoRotation, Vec3(1)));
        }
        skin.skeleton = 0;
        skin.inverseBindMatrices = AddAccessor(bindPoses, TINYGLTF_TYPE_MAT4);
        m_file.skins.push_back(skin);
    }

    void AddPiece(const Sculpture::Piece& piece) {
        tinygltf::Mesh mesh;
        mesh.name = piece.name;
        mesh.primitives.push_back(MakePrimitive(Gather(piece.facets, m_sculpture)));
        tinygltf::Node node;
        node.name = piece.name;
        node.mesh = Push(m_file.meshes, mesh);
        // The only skin has index 0, and -1 means none.
        node.skin = m_joints.empty() ? -1 : 0;
        m_file.scenes[0].nodes.push_back(Push(m_file.nodes, node));
    }

    // Needs at least one vertex, because the bounds start from the first.
    tinygltf::Primitive MakePrimitive(const Vertices& vertices) {
        constexpr int kAttribute = TINYGLTF_TARGET_ARRAY_BUFFER;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = 0;
        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddAccessor(vertices.positions, TINYGLTF_TYPE_VEC3, kAttribute);
        Bounds bounds{vertices.positions[0], vertices.positions[0]};
        for (const Vec3& position : vertices.positions) bounds.Include(position);
        // glTF requires bounds for positions. They must be set before another accessor is added,
        // while this one is still the last.
        m_file.accessors.back().minValues = Doubles(bounds.min);
        m_file.accessors.back().maxValues = Doubles(bounds.max);
        attributes["COLOR_0"] = AddBytes(vertices.colors, true);
        // Left out when nothing glows. The underscore marks an attribute of the application's own
        // in glTF.
        if (std::ranges::max(vertices.glows) > 0) {
            attributes["_GLOW"] = AddAccessor(vertices.glows, TINYGLTF_TYPE_SCALAR, kAttribute);
        }
        if (m_sculpture.textured)
            attributes["TEXCOORD_0"] = AddAccessor(vertices.swatches, TINYGLTF_TYPE_VEC2, kAttribute);
        primitive.indices = AddAccessor(vertices.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        if (m_joints.empty()) return primitive;

        attributes["NORMAL"] = AddAccessor(vertices.normals, TINYGLTF_TYPE_VEC3, kAttribute);
        attributes["JOINTS_0"] = AddBytes(vertices.joints, false);
        // Each vertex follows a single joint: on a little-endian machine 255 becomes the bytes
        // 255, 0, 0, 0, which is full weight for the first joint and none for the other three.
        attributes["WEIGHTS_0"] = AddBytes(std::vector<uint32_t>(vertices.joints.size(), 255), true);
        return primitive;
    }

    // Spreads the keys evenly from 0 to the end: 5 keys over 2 seconds stand at 0, 0.5, 1, 1.5 and
    // 2. The count must be 2 or more, as the spacing divides by one less.
    int AddTimes(size_t count, float seconds) {
        std::vector<float> times;
        for (size_t i = 0; i < count; ++i) times.push_back(seconds * (i / (count - 1.0f)));
        const int accessor = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        // glTF requires the range of an animation's input.
        m_file.accessors[accessor].minValues = {0};
        m_file.accessors[accessor].maxValues = {seconds};
        return accessor;
    }

    /// Every clip sets whatever any clip moves, so that none leaves a joint where the last one put it.
    bool IsEverMoved(size_t joint, Vec3 JointPose::*member) const {
        const auto moved = [&](const Pose& pose) { return pose[joint].*member != m_sculpture.stance[joint].*member; };
        return std::ranges::any_of(m_sculpture.motions,
                                   [&](const Motion& motion) { return std::ranges::any_of(motion.poses, moved); });
    }

    void AddMotion(const Motion& motion) {
        tinygltf::Animation animation;
        animation.name = motion.name;
        // The tracks of a clip share these two lists of times instead of storing their own.
        const int allTimes = AddTimes(motion.poses.size(), motion.seconds), endTimes = AddTimes(2, motion.seconds);
        const auto addTrack = [&](size_t joint, const char* path, int type, const auto& valueOf) {
            std::vector<decltype(valueOf(motion.poses[0]))> values;
            std::ranges::transform(motion.poses, std::back_inserter(values), valueOf);
            // A track whose value stays the same needs just a key at each end, so 30 equal values
            // shrink to 2. The times must shrink with them, because a sampler needs as many
            // outputs as inputs.
            const bool still = std::ranges::count(values, values[0]) == std::ssize(values);
            if (still) values.resize(2);
            tinygltf::AnimationSampler sampler;
            sampler.input = still ? endTimes : allTimes;
            sampler.output = AddAccessor(values, type);
            tinygltf::AnimationChannel channel;
            channel.sampler = Push(animation.samplers, sampler);
            // Holds because `AddSkeleton` made the joints the first nodes.
            channel.target_node = static_cast<int>(joint);
            channel.target_path = path;
            animation.channels.push_back(channel);
        };
        for (size_t joint = 0; joint < m_joints.size(); ++joint) {
            // A clip must have a track, even when nothing moves.
            if (joint == 0 || IsEverMoved(joint, &JointPose::at)) {
                addTrack(joint, "translation", TINYGLTF_TYPE_VEC3,
                         [&](const Pose& pose) { return PlaceOf(joint, pose); });
            }
            // Joints that keep their stance in all clips need no track, since their nodes already
            // stand in it.
            if (IsEverMoved(joint, &JointPose::turn)) {
                addTrack(joint, "rotation", TINYGLTF_TYPE_VEC4,
                         [&](const Pose& pose) { return Mirrored(FromEuler(pose[joint].turn)); });
            }
            if (IsEverMoved(joint, &JointPose::size)) {
                addTrack(joint, "scale", TINYGLTF_TYPE_VEC3, [&](const Pose& pose) { return pose[joint].size; });
            }
        }
        m_file.animations.push_back(std::move(animation));
    }

    const Sculpture& m_sculpture;
    const std::vector<Skeleton::Joint>& m_joints;
    tinygltf::Model m_file;
};

}  // namespace

Bytes WriteGlb(const Sculpture& sculpture) { return GlbWriter(sculpture).Write(); }

}  // namespace pipeline
