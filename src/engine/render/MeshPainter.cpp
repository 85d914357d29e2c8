/*
 * Turns each mesh draw into one or two GL draw calls, using a shader program built the first time
 * its set of features is needed. Begin must come before the draws of a view: it packs camera,
 * daylight and lights into one array and raises the scene number. Draw then picks the features,
 * lets Use bring the program's scene values up to date, and sends the object's values and bone
 * rows every time. The eye position kept by Begin is taken from lights, poses and bone rows alike;
 * if one kept world positions, it would drift against the others as the camera moves.
 */
#include "engine/render/MeshPainter.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// The bits together are the key of a program in m_variants: 5 is a rigid skin with a texture.
enum Feature : unsigned {
    kRigidSkin = 1,
    kWeightedSkin = 2,
    kTextured = 4,
    kUnlit = 8,
    kPointLights = 16,
    kDissolving = 32,
    kDissolveTextures = 64,
};
// The name at place i belongs to bit i, so a new feature must take the same place in both lists.
constexpr const char* kFeatureNames[] = {"RIGID_SKIN",   "WEIGHTED_SKIN", "TEXTURED",         "UNLIT",
                                         "POINT_LIGHTS", "DISSOLVING",    "DISSOLVE_TEXTURES"};

// Positions are measured from the camera.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePlace;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
layout(location = 6) in float ownGlow;
uniform vec4 scene[11 + 2 * LIGHTS];
uniform vec4 object[7];
uniform vec4 bones[3 * BONES];
out vec4 shade;
#ifdef TEXTURED
out vec3 veil;
out vec2 uv;
#endif
#ifdef DISSOLVING
out vec3 burn;
#endif

mat3x4 Bone(float index) {
    int row = 3 * int(index);
    return mat3x4(bones[row], bones[row + 1], bones[row + 2]);
}

void main() {
    vec3 toSun = scene[4].xyz, sun = scene[5].rgb, sky = scene[6].rgb, ground = scene[7].rgb, fogColor = scene[8].rgb;
    vec3 forward = scene[9].xyz;
    float fogStart = scene[10].x, fogRate = scene[10].y;
    vec4 tint = object[3], rim = object[4], uvWindow = object[5];
    // A flash stops short of white, so that a crowd struck at once keeps its shapes.
    float flash = object[6].x * 0.6, glow = object[6].y, dissolved = object[6].z, cover = object[6].w;

#if defined(RIGID_SKIN)
    mat3x4 pose = Bone(boneIndices.x);
#elif defined(WEIGHTED_SKIN)
    mat3x4 pose = Bone(boneIndices.x) * boneWeights.x + Bone(boneIndices.y) * boneWeights.y +
                  Bone(boneIndices.z) * boneWeights.z + Bone(boneIndices.w) * boneWeights.w;
#else
    mat3x4 pose = mat3x4(object[0], object[1], object[2]);
#endif
    vec3 place = vec4(position, 1.0) * pose;
    gl_Position = mat4(scene[0], scene[1], scene[2], scene[3]) * vec4(place, 1.0);

    vec4 surface = color * tint;
    vec3 added = vec3(0.0);
#ifndef UNLIT
    vec3 facing = normalize(vec4(normal, 0.0) * pose);
    // The sun reaches a little round the corner, so that the faces on the shady side still differ.
    vec3 light = mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, toSun) * 0.8 + 0.2, 0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = scene[11 + 2 * i].xyz - place;
        float far = length(toLight) + 0.0001;
        float reach = max(1.0 - far * scene[11 + 2 * i].w, 0.0);
        vec3 lamp = scene[12 + 2 * i].rgb * reach * reach * max(dot(facing, toLight) / far * 0.7 + 0.3, 0.0);
        light += lamp;
        added += lamp * 0.12;
    }
#endif
    float edge = 1.0 - abs(dot(facing, forward));
    added += rim.rgb * rim.a * edge * edge;
    surface.rgb *= mix(light, vec3(1.0), max(glow, ownGlow));
#endif
    float fog = clamp((dot(place, forward) - fogStart) * fogRate, 0.0, 1.0);
    surface.rgb *= (1.0 - flash) * (1.0 - fog) * surface.a;
    added = mix(mix(added, vec3(1.0), flash), fogColor * cover, fog) * surface.a;

#ifdef TEXTURED
    shade = vec4(surface.rgb, surface.a * cover);
    veil = added;
    uv = texturePlace * uvWindow.xy + uvWindow.zw;
#else
    shade = vec4(surface.rgb + added, surface.a * cover);
#endif
#ifdef DISSOLVING
    burn = vec3((position.xy + position.z * vec2(0.6, 0.4)) * 0.6, dissolved);
#endif
}
)";

// While dissolving, a spot goes once fromEdge falls to 0, and glows between 0 and 1. With
// dissolved at 0.5, noise 0.4 gives (0.55 - 0.575) / 0.15, below 0 and discarded; noise 0.5 gives
// 0.5, an ember; noise 0.6 gives about 1.17, untouched. The veil is scaled by the texel's alpha
// but not its colour, so added light is not tinted by the picture.
constexpr const char* kFragmentSource = R"(
uniform sampler2D image, secondImage, thirdImage;
in vec4 shade;
#ifdef TEXTURED
in vec3 veil;
in vec2 uv;
#endif
#ifdef DISSOLVING
in vec3 burn;
#endif
out vec4 result;

void main() {
    result = shade;
#ifdef TEXTURED
    vec4 texel = texture(image, uv);
    result = shade * texel + vec4(veil * texel.a, 0.0);
#endif
#ifdef DISSOLVING
    const float edgeWidth = 0.15;
#ifdef DISSOLVE_TEXTURES
    float noise = texture(secondImage, burn.xy).r;
#else
    vec2 wave = sin(burn.xy * 19.0 + 1.7 * sin(burn.yx * 13.0));
    float noise = 0.5 + 0.25 * (wave.x + wave.y);
#endif
    float fromEdge = (noise + edgeWidth - burn.z * (1.0 + edgeWidth)) / edgeWidth;
#ifdef DISSOLVE_TEXTURES
    vec4 ember = textureLod(thirdImage, vec2(clamp(fromEdge, 0.02, 0.98), 0.5), 0.0);
#else
    vec4 ember = vec4(1.0, 0.7, 0.3, 1.0) * max(1.0 - fromEdge, 0.0);
#endif
    if (fromEdge <= 0.0) discard;
    if (fromEdge < 1.0) result.rgb = result.rgb * (1.0 - ember.a) + ember.rgb * result.a;
#endif
}
)";

Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void MeshPainter::Begin(const Camera& camera, const Daylight& daylight, std::span<const PointLight* const> lights) {
    m_eye = camera.GetNode().Position();
    const Mat4 projection = camera.Projection();
    const float fogDepth = daylight.fogEnd - daylight.fogStart;
    // The order is fixed by the indices into scene in the vertex shader. The fog rate turns depth
    // into a share: from 20 to 60 it is 0.025, so depth 40 is half fogged. A depth of zero or less
    // gives rate 0, which means no fog rather than a division by zero.
    m_sceneValues = {projection[0],
                     projection[1],
                     projection[2],
                     projection[3],
                     Vec4(-Normalized(daylight.sunDirection), 0),
                     ToVec4(daylight.sun * daylight.sunStrength),
                     ToVec4(daylight.sky),
                     ToVec4(daylight.ground),
                     ToVec4(daylight.fog),
                     Vec4(camera.GetNode().Forward(), 0),
                     Vec4(daylight.fogStart, fogDepth > 0 ? 1 / fogDepth : 0, 0, 0)};
    // Each light takes two slots, place with inverse range and then colour, so at most
    // PointLight::kMost lights fit. The assignment above replaced the whole array, so no light of
    // an earlier scene lingers.
    Vec4* slot = &m_sceneValues[11];
    for (const PointLight* light : lights) {
        *slot++ = Vec4(light->GetNode().Position() - m_eye, 1 / light->m_range);
        *slot++ = ToVec4(light->CurrentColor());
    }
    m_hasPointLights = !lights.empty();
    ++m_scene;
}

unsigned MeshPainter::FeaturesOf(const DrawQueue::MeshDraw& draw) const {
    const Material::Look& look = draw.material->GetLook();
    unsigned features = 0;
    // A mesh drawn without bones is a rigid body whose one bone is its pose, and is drawn by the same program: each
    // program costs a software rasteriser its machine code for as long as it lives.
    if (draw.boneCount > 0) {
        // A rigid mesh has full weight on the first bone of each vertex, so its program reads one
        // matrix instead of blending four.
        features |= draw.mesh->IsRigid() ? kRigidSkin : kWeightedSkin;
    } else if (draw.mesh->FollowsFirstBone()) {
        features |= kRigidSkin;
    }
    if (look.texture) features |= kTextured;
    // The textured variant needs both noise and ramp; with either missing, the shader falls back
    // to its own wave pattern and ember colour.
    if (look.dissolved > 0) features |= look.noise && look.ramp ? kDissolving | kDissolveTextures : kDissolving;
    // This relies on the order of Shader::Pass: from Blended on, the lighting code is left out, so
    // point lights would have no effect.
    if (draw.material->GetShader().GetPass() >= Shader::Pass::Blended) return features | kUnlit;
    return m_hasPointLights ? features | kPointLights : features;
}

const Program& MeshPainter::Use(unsigned features) {
    auto found = m_variants.find(features);
    if (found == m_variants.end()) {
        std::string defines = "#define LIGHTS " + std::to_string(PointLight::kMost) + "\n#define BONES " +
                              std::to_string(Mesh::kMostBones) + "\n";
        for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit)
            if (features >> bit & 1) defines += std::string("#define ") + kFeatureNames[bit] + "\n";
        found = m_variants.emplace(features, Variant{{defines + kVertexSource, defines + kFragmentSource}}).first;
    }
    Variant& variant = found->second;
    variant.program.Use();
    // Uniforms stay with their GL program, so the scene is sent once for each program and Begin. A
    // new variant holds 0 while Begin counts from 1, so its first use sends the values too.
    if (std::exchange(variant.scene, m_scene) != m_scene) variant.program.Set(Program::kScene, m_sceneValues);
    return variant.program;
}

void MeshPainter::SetObject(const Program& program, const DrawQueue::MeshDraw& draw) const {
    const Material::Look& look = draw.material->GetLook();
    const Shader::Pass pass = draw.material->GetShader().GetPass();
    Mat4 pose = draw.transform;
    pose[3] -= Vec4(m_eye, 0);
    // The shader multiplies the vector from the left, so it needs the matrix's rows; the fourth is
    // always 0, 0, 0, 1 for such a pose and is not sent.
    const Mat4 rows = glm::transpose(pose);
    // An opaque pass ignores the colour's alpha but still fades: alpha 0.5 at opacity 0.5 gives
    // 0.5 there and 0.25 in other passes.
    const float alpha = (pass == Shader::Pass::Opaque ? 1 : Clamp01(look.color.a)) * draw.opacity;
    // The last number is the shader's cover: 0 makes an additive draw write alpha 0 and fade to
    // black in fog instead of taking the fog's colour.
    const Vec4 values[] = {rows[0],
                           rows[1],
                           rows[2],
                           ToVec4(look.color.WithAlpha(alpha)),
                           ToVec4(look.rim),
                           {look.uvScale, look.uvOffset},
                           {look.flash, look.glow, look.dissolved, pass == Shader::Pass::Additive ? 0 : 1}};
    program.Set(Program::kObject, values);
}

int MeshPainter::Draw(const DrawQueue::MeshDraw& draw, std::span<const Vec4> boneRows) {
    const Material::Look& look = draw.material->GetLook();
    // At 1 the shader would discard every pixel whose noise is 1 or less, so the draw is skipped
    // before a program is built.
    if (look.dissolved >= 1) return 0;

    const Program& program = Use(FeaturesOf(draw));
    SetObject(program, draw);
    if (draw.boneCount > 0 || !draw.mesh->FollowsFirstBone()) {
        m_rowsFromEye.assign(boneRows.begin(), boneRows.end());
        // Each bone has three rows with its x, y and z shift in w: row 4 is the second bone's y,
        // and 4 % 3 picks the eye's y.
        for (size_t row = 0; row < m_rowsFromEye.size(); ++row) m_rowsFromEye[row].w -= m_eye[row % 3];
    } else {
        Mat4 pose = draw.transform;
        pose[3] -= Vec4(m_eye, 0);
        const Mat4 rows = glm::transpose(pose);
        m_rowsFromEye.assign({rows[0], rows[1], rows[2]});
    }
    program.Set(Program::kBones, m_rowsFromEye);
    int unit = 0;
    // The unit advances past a missing texture too, so noise stays on unit 1 and ramp on unit 2.
    for (const Texture* texture : {look.texture, look.noise, look.ramp}) {
        if (texture) texture->Bind(unit);
        ++unit;
    }
    draw.mesh->Bind();

    const Shader::Pass pass = draw.material->GetShader().GetPass();
    const bool solid = pass < Shader::Pass::Blended, opaque = pass == Shader::Pass::Opaque && draw.opacity >= 1;
    (solid ? glEnable : glDisable)(GL_CULL_FACE);
    (opaque ? glDisable : glEnable)(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Blended surfaces are still hidden by solid ones but leave no depth, so they do not hide what
    // is drawn behind them later.
    glDepthMask(solid);
    // A mirroring transform, such as a scale of -1 on one axis, reverses the winding; without the
    // switch, culling would remove the front faces.
    glFrontFace(glm::determinant(glm::mat3(draw.transform)) < 0 ? GL_CCW : GL_CW);

    const auto drawTriangles = [&draw] {
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(draw.first * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    };
    // A fading body shows only its nearest surface, so its depth is laid down first.
    const bool fading = solid && !opaque;
    // The second pass meets its own depth again, so the depth test must let equal depths through.
    // Colour writes must be turned back on before it, or it and all later draws would show
    // nothing.
    if (fading) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawTriangles();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    drawTriangles();
    return fading ? 2 : 1;
}

}  // namespace engine
