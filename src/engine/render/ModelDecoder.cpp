/*
 * Decodes the bytes of a binary glTF file into a Model. Parse lets tinygltf read the structure,
 * and Decoder then makes materials, nodes, meshes and clips in that order, because the later steps
 * look up what the earlier ones stored. Geometry and key frames come through ReadAccessor, which
 * checks them against their buffer, and a broken rule ends as a DataError. Positions, rotations
 * and matrices are mirrored along x as they are read, which also means that triangles have to be
 * turned round. The file's node numbers differ from places in the model's list, and m_placeOfNode
 * leads from one to the other.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "engine/render/Model.h"

namespace engine {

namespace {

void Require(bool holds, const char* what) {
    if (!holds) throw DataError(std::string("the model is damaged: ") + what);
}

template <class T>
const T& Pick(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, since -1, which tinygltf uses for "none", would
    // otherwise turn into a huge unsigned number. An optional index must therefore be tested by
    // the caller first, or its absence counts as damage.
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index points at nothing");
    return list[index];
}

Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
    // A short list keeps the end of the fallback, and numbers past the fourth are dropped. An
    // emissive factor of {1, 0.5, 0} over zeros gives (1, 0.5, 0, 0).
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

Color ToColor(const Vec4& v) { return {v.r, v.g, v.b, v.a}; }
Vec3 MirroredPoint(const Vec3& v) { return {-v.x, v.y, v.z}; }
// A mirror along x flips the x of the axis and also the sense of the turn. Together they leave x
// as it was and negate y and z.
Vec4 MirroredRotation(const Vec4& q) { return {q.x, -q.y, -q.z, q.w}; }

Mat4 MirroredMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    // The right-hand mirror takes an engine point back into the file's space, and the left-hand
    // one brings the result over again. A translation of (2, 3, 4) becomes (-2, 3, 4), while a
    // scale stays as it is.
    return mirror * matrix * mirror;
}

Value ToValue(const tinygltf::Value& source) {
    if (source.IsBool()) return source.Get<bool>();
    // Integers are asked for before numbers in general, because IsNumber holds for them too and
    // would turn them into doubles.
    if (source.IsInt()) return source.Get<int>();
    if (source.IsNumber()) return source.GetNumberAsDouble();
    if (source.IsString()) return source.Get<std::string>();
    // What is left is an array, an object or nothing. One of the loops runs for the first two, and
    // neither runs for nothing, which leaves the value as it was constructed.
    Value value;
    for (size_t i = 0; i < source.ArrayLen(); ++i) value.Append(ToValue(source.Get(static_cast<int>(i))));
    for (const std::string& key : source.Keys()) value.Set(key, ToValue(source.Get(key)));
    return value;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T number;
    // The bytes may lie at an address that does not suit T, so they are copied rather than read
    // through a cast pointer.
    std::memcpy(&number, bytes, sizeof number);
    // A normalized integer stands for a share of its type's largest value: an unsigned byte of 51
    // becomes 51 / 255 = 0.2.
    const bool isShare = normalized && std::is_integral_v<T>;
    return static_cast<float>(number) / (isShare ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw DataError("the model is damaged: a number is of an unknown type");
    }
}

/// A number that was read as an index or a bone, with anything absurd left too large to be either.
uint32_t ToIndex(float number) { return number >= 0 && number < 1e9f ? static_cast<uint32_t>(number) : ~0u; }

/// The heaviest bone comes first and takes what rounding leaves, so that the shares make a whole.
void SetSkin(MeshVertex& vertex, const Vec4& bones, const Vec4& weights) {
    std::array<int, 4> order{0, 1, 2, 3};
    // The places are sorted instead of the weights, so that each weight can still be matched with
    // its bone.
    std::ranges::sort(order, {}, [&weights](int i) { return -weights[i]; });
    // The lower bound avoids a division by zero when all weights are 0. The shares then come out
    // as 0, and the vertex follows one bone alone.
    const float sum = std::max(weights.x + weights.y + weights.z + weights.w, 1e-6f);
    for (int i = 0; i < 4; ++i) {
        const auto share = static_cast<uint8_t>(255 * Clamp01(weights[order[i]] / sum));
        // The bones after this one are no heavier, so their shares would be 0 as well.
        if (i > 0 && share == 0) break;
        vertex.bones[i] = static_cast<uint8_t>(std::min(ToIndex(bones[order[i]]), 255u));
        if (i == 0) continue;
        vertex.weights[i] = share;
        // The first weight is not assigned here, only lowered from what MeshVertex starts it with.
        // Weights of 0.5, 0.25 and 0.25 give the second and third bones 63 each, since the cast
        // rounds down, and take 126 from the first.
        vertex.weights[0] -= share;
    }
}

/// Each corner of a triangle is a vertex of its own.
void SetFlatNormals(std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to normalize, so its corners keep the normal
        // they were made with.
        if (SquaredLength(normal) > 0) a.normal = b.normal = c.normal = glm::normalize(normal);
    }
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // A model must be whole in itself: it may name no other file. Its images are decoded when a material needs them.
    parser.SetFsCallbacks({[](const std::string&, void*) { return false; },
                           [](const std::string& path, void*) { return path; },
                           [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }});
    // Answering true without decoding lets the parse go on. ReadMaterial later takes the image's
    // bytes from its buffer view.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    tinygltf::Model file;
    std::string error, warning;
    const bool parsed =
        parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned>(bytes.size()));
    // The temporary string lives until the call is over, so the pointer into it holds while
    // Require builds its message.
    Require(parsed, std::string(Trim(error)).c_str());
    return file;
}

/// Reads one parsed file, trusting none of its indices, offsets and counts.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : m_file(Parse(bytes)), m_placeOfNode(m_file.nodes.size(), -1) {}

    Model Decode(std::string name) {
        m_model.name = std::move(name);
        for (const tinygltf::Material& material : m_file.materials) m_materials.push_back(ReadMaterial(material));
        // A file that names no default scene has -1 here, and its first scene is taken. Nodes
        // outside the chosen scene are left out of the model.
        for (int root : Pick(m_file.scenes, std::max(m_file.defaultScene, 0)).nodes) AddNode(root, -1, 0);
        // Meshes wait until all nodes are placed, because a skin may name joints anywhere in the
        // tree. The list no longer grows from here on, so the reference handed to ReadMesh stays
        // valid.
        for (size_t i = 0; i < m_file.nodes.size(); ++i)
            if (m_placeOfNode[i] >= 0 && m_file.nodes[i].mesh >= 0)
                ReadMesh(m_file.nodes[i], m_model.nodes[m_placeOfNode[i]]);
        for (const tinygltf::Animation& animation : m_file.animations) m_model.clips.push_back(ReadClip(animation));
        // The model is moved out, so a Decoder serves for one call only.
        return std::move(m_model);
    }

private:
    std::span<const unsigned char> ViewBytes(int index) const {
        const tinygltf::BufferView& view = Pick(m_file.bufferViews, index);
        const auto& data = Pick(m_file.buffers, view.buffer).data;
        // The length is compared with what remains after the offset, as a sum of the two could
        // overflow. For 100 bytes, an offset of 90 and a length of 20 fail, since only 10 remain.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset, "data is cut off");
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    /// One vector for each element, or four for a matrix. A missing fourth component is 1.
    std::vector<Vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = Pick(m_file.accessors, index);
        const auto bytes = ViewBytes(accessor.bufferView);
        // ViewBytes has already checked this view's index, so it can be used directly here.
        const int stride = accessor.ByteStride(m_file.bufferViews[accessor.bufferView]);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        Require(stride > 0 && components > 0 && width > 0 && !accessor.sparse.isSparse, "data is of an unknown form");
        // The count and the offset are each held to the view's size before they enter the sum. The
        // last element needs its own width rather than a whole stride: three elements of 12 bytes
        // at a stride of 16 need 2 * 16 + 12 = 44 bytes.
        Require(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                    accessor.byteOffset + (accessor.count - 1) * stride + components * width <= bytes.size(),
                "data is cut off");

        std::vector<Vec4> values;
        values.reserve(accessor.count * ((components + 3) / 4));
        for (size_t element = 0; element < accessor.count; ++element) {
            for (int i = 0; i < components; ++i) {
                // A new vector starts at every fourth component. A matrix of 16 fills four, one
                // for each column, while an element of three components fills one and keeps its w
                // of 1.
                if (i % 4 == 0) values.emplace_back(0, 0, 0, 1);
                values.back()[i % 4] = ReadNumber(&bytes[accessor.byteOffset + element * stride + i * width], accessor);
                Require(std::isfinite(values.back()[i % 4]), "a number is not finite");
            }
        }
        return values;
    }

    Asset<Material> ReadMaterial(const tinygltf::Material& source) const {
        const Shader* shader = Shader::Find(source.alphaMode == "BLEND" ? Shader::kTransparent : Shader::kModel);
        if (const Value extras = ToValue(source.extras); const Value* named = extras.Find("shader"))
            shader = Shader::Find(named->AsText());
        // A shader named in the extras replaces the one chosen by alpha mode, even when it was not
        // found, and such a material is refused here.
        Require(shader, "a material names an unknown shader");

        auto material = std::make_shared<Material>(*shader, source.name);
        material->SetColor("_Color", ToColor(ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))));
        const Vec4 emissive = ToVec4(source.emissiveFactor, Vec4(0));
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        // Glow is a single number, so an emissive colour counts by its brightest channel: (0.2,
        // 0.8, 0.1) gives 0.8.
        material->SetFloat("_glow", unlit ? 1 : std::max({emissive.r, emissive.g, emissive.b}));
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            const tinygltf::Image& image = Pick(m_file.images, Pick(m_file.textures, texture).source);
            // An image that lies outside the file's buffers has no view, and its index of -1 makes
            // ViewBytes throw.
            const auto bytes = ViewBytes(image.bufferView);
            material->SetTexture("_MainTex", Texture::FromFile(image.name, Bytes(bytes.begin(), bytes.end())));
        }
        return material;
    }

    void AddNode(int index, int parent, int depth) {
        const tinygltf::Node& source = Pick(m_file.nodes, index);
        // A node met twice has two parents or lies in a loop. The depth limit keeps a long chain
        // of children from exhausting the stack.
        Require(m_placeOfNode[index] < 0 && depth < 200, "its nodes are not a tree");
        // The place is noted before the children are visited, so that they find their parent and a
        // loop back to this node is caught. Parents thus come before their children in the list,
        // which Model::Build relies on.
        m_placeOfNode[index] = static_cast<int>(m_model.nodes.size());

        const Vec4 rotation = MirroredRotation(ToVec4(source.rotation, {0, 0, 0, 1}));
        ModelNode node{.name = source.name.empty() ? "Node" + std::to_string(index) : source.name,
                       .parent = parent,
                       .position = MirroredPoint(ToVec4(source.translation, Vec4(0))),
                       .scale = ToVec4(source.scale, Vec4(1)),
                       .rotation = {rotation.w, rotation.x, rotation.y, rotation.z},
                       .extras = ToValue(source.extras)};
        // A matrix replaces the separate position, rotation and scale. It is stored by columns, so
        // numbers 12 to 14 are the translation. Skew and perspective have no place in a node and
        // are dropped.
        if (source.matrix.size() == 16) {
            Mat4 matrix;
            for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(MirroredMatrix(matrix), node.scale, node.rotation, node.position, skew, perspective);
        }
        m_model.nodes.push_back(std::move(node));
        for (int child : source.children) AddNode(child, m_placeOfNode[index], depth + 1);
    }

    int PlaceOf(int node) const {
        const int place = Pick(m_placeOfNode, node);
        Require(place >= 0, "it uses a node that is not in its scene");
        return place;
    }

    /// Appends the primitive's vertices, and answers its indices.
    std::vector<uint32_t> ReadPrimitive(const tinygltf::Primitive& primitive, std::vector<MeshVertex>& vertices) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
                "a mesh is not made of triangles");
        const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        // A list that the file leaves out is not made up: each of its values is the fallback.
        const auto read = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::vector<Vec4>();
            auto values = ReadAccessor(found->second);
            // The lists are read side by side by vertex number, so one of another length would
            // pair values wrongly or run out.
            Require(values.size() == positions.size(), "a mesh's lists differ in length");
            return values;
        };
        const auto at = [](const std::vector<Vec4>& values, size_t i, const Vec4& fallback) {
            return values.empty() ? fallback : values[i];
        };
        const auto normals = read("NORMAL"), uvs = read("TEXCOORD_0"), colors = read("COLOR_0");
        const auto bones = read("JOINTS_0"), weights = read("WEIGHTS_0");
        const auto glows = read("_GLOW");

        const auto make = [&](size_t i) {
            const Vec4 uv = at(uvs, i, {});
            MeshVertex vertex{MirroredPoint(positions[i]),
                              MirroredPoint(at(normals, i, {0, 1, 0, 0})),
                              {uv.x, 1 - uv.y},
                              ToColor(at(colors, i, Vec4(1))).Packed()};
            vertex.glow = at(glows, i, {}).x;
            // Without weights, the first bone listed gets everything, and without bones as well
            // that is bone 0.
            SetSkin(vertex, at(bones, i, {}), at(weights, i, {1, 0, 0, 0}));
            return vertex;
        };

        // Triangles that the file shares corners between but gives no normals are shaded flat, and so each corner gets
        // a vertex of its own. They are made so from the start: the shared corners that the file lists would be left
        // over, and are not made at all.
        const bool flat = !primitive.attributes.contains("NORMAL");
        // A vertex for each of the file's corners, in its order; answers where the first lies.
        const auto makeEach = [&] {
            const auto first = static_cast<uint32_t>(vertices.size());
            vertices.reserve(vertices.size() + positions.size());
            for (size_t i = 0; i < positions.size(); ++i) vertices.push_back(make(i));
            return first;
        };
        std::vector<uint32_t> indices;
        if (primitive.indices < 0) {
            const uint32_t first = makeEach();
            indices.resize(positions.size());
            // The vertices of earlier primitives are already in the list, so the numbers go on
            // from there: with 6 present, a first triangle is 6, 7, 8.
            std::iota(indices.begin(), indices.end(), first);
        } else {
            const std::vector<Vec4> corners = ReadAccessor(primitive.indices);
            indices.reserve(corners.size());
            if (flat) {
                vertices.reserve(vertices.size() + corners.size());
                for (const Vec4& corner : corners) {
                    // ToIndex turns negative or absurd numbers into the largest uint32_t, so this
                    // one comparison refuses them too.
                    Require(ToIndex(corner.x) < positions.size(), "a triangle lacks a corner");
                    indices.push_back(static_cast<uint32_t>(vertices.size()));
                    vertices.push_back(make(ToIndex(corner.x)));
                }
            } else {
                const uint32_t first = makeEach();
                for (const Vec4& corner : corners) {
                    Require(ToIndex(corner.x) < positions.size(), "a triangle lacks a corner");
                    indices.push_back(first + ToIndex(corner.x));
                }
            }
        }
        // Mirroring reverses the way a triangle winds, and swapping two corners restores it: 0, 1,
        // 2 becomes 0, 2, 1. SetFlatNormals takes its direction from the winding, so it has to
        // come after this.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        if (flat) SetFlatNormals(vertices, indices);
        return indices;
    }

    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
        std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
        // A skin may leave its matrices out, and then each bone has the identity.
        if (skin.inverseBindMatrices < 0) return poses;
        const std::vector<Vec4> columns = ReadAccessor(skin.inverseBindMatrices);
        // Each matrix arrives as four column vectors, so two bones need eight.
        Require(columns.size() >= 4 * poses.size(), "a bone lacks its bind pose");
        for (size_t i = 0; i < poses.size(); ++i)
            poses[i] = MirroredMatrix({columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]});
        return poses;
    }

    void ReadMesh(const tinygltf::Node& source, ModelNode& node) {
        const tinygltf::Mesh& mesh = Pick(m_file.meshes, source.mesh);
        const tinygltf::Skin* skin = source.skin < 0 ? nullptr : &Pick(m_file.skins, source.skin);
        if (skin)
            for (int joint : skin->joints) node.bones.push_back(PlaceOf(joint));
        // One material is added for each primitive, in order, so that its place matches the number
        // of the part. A primitive without a material gets one made from tinygltf's defaults.
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            node.materials.push_back(primitive.material < 0 ? ReadMaterial({}) : Pick(m_materials, primitive.material));

        // Bind poses are stored in the mesh, so one mesh under two skins becomes two. Nodes that
        // agree on both numbers share a single one.
        Asset<Mesh>& shared = m_meshes[{source.mesh, source.skin}];
        if (!shared) {
            std::vector<MeshVertex> vertices;
            std::vector<std::vector<uint32_t>> parts;
            for (const tinygltf::Primitive& primitive : mesh.primitives)
                parts.push_back(ReadPrimitive(primitive, vertices));
            shared = std::make_shared<Mesh>(mesh.name, std::move(vertices), parts,
                                            skin ? ReadBindPoses(*skin) : std::vector<Mat4>());
        }
        node.mesh = shared;
    }

    ModelTrack ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        using enum ModelTrack::Target;
        ModelTrack track{.node = m_model.nodes[PlaceOf(channel.target_node)].name,
                         .target = channel.target_path == "translation" ? Position
                                   : channel.target_path == "rotation"  ? Rotation
                                                                        : Scale,
                         .stepped = sampler.interpolation == "STEP"};
        for (const Vec4& time : ReadAccessor(sampler.input)) track.times.push_back(time.x);

        // A spline's keys come between their two slopes, and are joined by straight lines like any others.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = ReadAccessor(sampler.output);
        // This also bears out the use of back() in ReadClip: an accessor with no elements is
        // refused, so there is at least one time, and as the times are sorted the last is the
        // greatest.
        Require(values.size() == perKey * track.times.size() && std::ranges::is_sorted(track.times),
                "a clip's keys are amiss");
        // For a spline, 3 / 2 starts at 1 and steps by 3, which picks the values 1, 4, 7 and
        // passes over the slopes. Otherwise the start is 0 and the step 1.
        for (size_t i = perKey / 2; i < values.size(); i += perKey) {
            const Vec3 point = track.target == Position ? MirroredPoint(values[i]) : Vec3(values[i]);
            track.values.push_back(track.target == Rotation ? MirroredRotation(values[i]) : Vec4(point, 0));
        }
        return track;
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        ModelClip clip{.name = animation.name, .extras = ToValue(animation.extras)};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // ModelTrack has no target for morph weights, so such a channel is skipped before its
            // node or sampler is looked at.
            if (channel.target_path == "weights") continue;
            clip.tracks.push_back(ReadTrack(channel, Pick(animation.samplers, channel.sampler)));
            clip.duration = std::max(clip.duration, clip.tracks.back().times.back());
        }
        return clip;
    }

    tinygltf::Model m_file;
    // This is sized from m_file while the decoder is constructed, so it has to be declared after
    // it. A -1 marks a node not yet reached.
    std::vector<int> m_placeOfNode;
    std::vector<Asset<Material>> m_materials;
    std::map<std::pair<int, int>, Asset<Mesh>> m_meshes;
    Model m_model;
};

}  // namespace

Model Model::Decode(std::string name, std::string_view bytes) { return Decoder(bytes).Decode(std::move(name)); }

}  // namespace engine
