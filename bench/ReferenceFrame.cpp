/*
 * Draws a fixed scene with plain OpenGL and times it, as a yardstick for other drawing costs. One
 * vertex buffer holds the whole scene, and each frame draws it in two ranges: the opaque grid with
 * the lit program, then the blended quads with the textured one. A current OpenGL context is
 * needed, and the bindings and state set here are not put back afterwards.
 */
#include "ReferenceFrame.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "Bench.h"
#include "engine/core/Random.h"
#include "engine/render/Program.h"
#include "engine/render/VertexLayout.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kColumns = 100, kRows = 150, kSprites = 300, kTextureSize = 256;

// The members stand in the order of the shader's locations 0 to 2, and the vertex layout below is
// built from their offsets.
struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
};

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePlace;
uniform vec4 scene[4];
out vec3 facing;
out vec2 uv;
void main() {
    mat4 transform = mat4(scene[0], scene[1], scene[2], scene[3]);
    gl_Position = transform * vec4(position, 1.0);
    facing = mat3(transform) * normal;
    uv = texturePlace;
})";
constexpr const char* kLitSource = R"(
in vec3 facing;
out vec4 result;
void main() { result = vec4(vec3(0.3, 0.6, 0.3) * (0.4 + max(dot(normalize(facing), vec3(0.4, 0.7, -0.6)), 0.0)), 1.0); })";
constexpr const char* kTexturedSource = R"(
uniform sampler2D image;
in vec2 uv;
out vec4 result;
void main() { result = texture(image, uv); })";

/// The grid, then the quad over it all, then the sprites.
std::vector<Vertex> MakeVertices() {
    std::vector<Vertex> vertices;
    Random random;
    // Corner and size are shares of the screen from 0 to 1, turned into clip space by * 2 - 1.
    // Cell 101 is column 1, row 1, so its left edge at 0.01 becomes -0.98. Each quad is two
    // triangles, six vertices, all at depth 0.5.
    const auto addQuad = [&](Vec2 corner, Vec2 size) {
        const Vec3 normal{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), -1};
        for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            vertices.push_back({Vec3((corner + size * uv) * 2.0f - 1.0f, 0.5f), normal, uv});
    };
    const Vec2 cell(1.0f / kColumns, 1.0f / kRows), sprite(64.0f / kWidth, 64.0f / kHeight);
    for (int i = 0; i < kColumns * kRows; ++i) addQuad(cell * Vec2(i % kColumns, i / kColumns), cell);
    addQuad({0, 0}, {1, 1});
    // The corner stops one sprite short of 1, so that each sprite lies wholly on the screen and
    // costs its full 64 x 64 pixels.
    for (int i = 0; i < kSprites; ++i) addQuad({random.Float(0, 1 - sprite.x), random.Float(0, 1 - sprite.y)}, sprite);
    return vertices;
}

}  // namespace

void FinishDrawing() { glFinish(); }

double ReferenceFrameSeconds() {
    const Program lit(kVertexSource, kLitSource), textured(kVertexSource, kTexturedSource);
    const GpuObject layout(GpuObject::Kind::VertexArray), buffer(GpuObject::Kind::Buffer),
        texture(GpuObject::Kind::Texture);

    const std::vector<Vertex> vertices = MakeVertices();
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    using enum VertexInput::Type;
    SetVertexLayout(sizeof(Vertex), {{3, Float, offsetof(Vertex, position)},
                                     {3, Float, offsetof(Vertex, normal)},
                                     {2, Float, offsetof(Vertex, uv)}});

    std::vector<uint8_t> pixels(4 * kTextureSize * kTextureSize);
    std::ranges::generate(pixels, [random = Random()]() mutable { return random.Int(0, 256); });
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded, while the default filter expects mipmaps; without this the texture
    // would be incomplete and not sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    // Other drawing in this context may have left its own state. The scissor and the depth mask
    // matter to glClear as well as to the draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto draw = [](const Program& program, int firstQuad, int quads) {
        const Vec4 identity[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        program.Use();
        program.Set(Program::kScene, identity);
        // Counts are in quads, six vertices each: the textured draw starts at vertex 90,000 and
        // takes 301 quads, or 1,806 vertices.
        glDrawArrays(GL_TRIANGLES, 6 * firstQuad, 6 * quads);
    };
    return MedianSeconds(40, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        draw(lit, 0, kColumns * kRows);
        // The blended quads share the grid's depth of 0.5, so a less-than test would reject them.
        // Both switches are set anew in each frame because the last one ended with them the other
        // way round.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        draw(textured, kColumns * kRows, 1 + kSprites);
        // Inside the timed work, since draw calls may return before the drawing is done.
        FinishDrawing();
    });
}

}  // namespace bench
