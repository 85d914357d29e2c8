#include "engine/render/ScreenPasses.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ImageEffects.h"

namespace engine {

namespace {

constexpr int kSamples = 4;
/// The glow is as wide, and as cheap to blur, at any size of the picture.
constexpr int kGlowHeight = 160;

constexpr const char* kCoverSource = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// A cover of the view only where `corner`, from 0 to 1 across it, puts triangles.
constexpr const char* kPatchesSource = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// The glow is looked for, and added, in squares of this many of its texels.
constexpr int kGlowCell = 8;

void Blit(const PixelArea& from, const PixelArea& to) {
    const Size fromEnd = from.origin + from.size, toEnd = to.origin + to.size;
    glBlitFramebuffer(from.origin.x, from.origin.y, fromEnd.x, fromEnd.y, to.origin.x, to.origin.y, toEnd.x, toEnd.y,
                      GL_COLOR_BUFFER_BIT, from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

void EnterScreen(const PixelArea& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
}

}  // namespace

ScreenPasses::Pass::Pass(std::string fragmentBody, const char* vertexSource)
    : m_fragmentBody(std::move(fragmentBody)), m_vertexSource(vertexSource) {}

const Program& ScreenPasses::Pass::Get() {
    if (!m_program)
        m_program.emplace(m_vertexSource,
                          "uniform sampler2D image; uniform vec4 object[1]; in vec2 uv; out vec4 result;\n"
                          "void main() { vec4 here = texture(image, uv), parameters = object[0];\n" +
                              m_fragmentBody + "}");
    return *m_program;
}

ScreenPasses::ScreenPasses()
    : m_brightParts(R"(
          float brightness = 0.5 * max(here.r, max(here.g, here.b)) + dot(here.rgb, vec3(0.15, 0.295, 0.055));
          result = here * clamp((brightness - parameters.x) * parameters.y, 0.0, 1.0);)",
                    kCoverSource),
      m_blur(R"(
          vec2 near = parameters.xy, far = near * 2.33;
          result = (here * 0.227 + (texture(image, uv + near) + texture(image, uv - near)) * 0.28 +
                    (texture(image, uv + far) + texture(image, uv - far)) * 0.1065) * parameters.z;)",
             kCoverSource),
      m_copy("result = here;", kCoverSource),
      m_addPatches("result = here;", kPatchesSource),
      m_saturate("result = vec4(mix(vec3(dot(here.rgb, vec3(0.3, 0.59, 0.11))), here.rgb, parameters.x), 1);",
                 kCoverSource) {}

void ScreenPasses::Target::Enter(Size newSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, newSize.x, newSize.y);
    if (std::exchange(size, newSize) == newSize) return;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void ScreenPasses::Target::CopyFromScreen(const PixelArea& area, Size newSize) {
    Enter(newSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Blit(area, {{}, size});
}

void ScreenPasses::Cover(Pass& pass, const Target& source, const Vec4& parameters) {
    const Program& program = pass.Get();
    program.Use();
    program.Set(Program::kObject, {&parameters, 1});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.texture.Id());
    glBindVertexArray(m_noVertices.Id());
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScreenPasses::BeginSmoothing(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_smoothFramebuffer.Id());
    if (std::exchange(m_smoothSize, size) == size) return;
    const auto attach = [size](const GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(m_smoothColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_smoothDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void ScreenPasses::EndSmoothing(const PixelArea& area) {
    // Samples can be merged only into a target of the same format and place, which the screen need not be.
    const PixelArea whole{{}, area.size};
    m_whole.Enter(area.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_smoothFramebuffer.Id());
    Blit(whole, whole);
    EnterScreen(area);
    glDisable(GL_BLEND);
    Cover(m_copy, m_whole, {});
}

int ScreenPasses::AddBloom(const Bloom& bloom, const PixelArea& area, bool findGlow) {
    const Size size{std::max(kGlowHeight * area.size.x / area.size.y, 1), kGlowHeight};
    glDisable(GL_BLEND);
    m_small.CopyFromScreen(area, size * 2);
    m_glow.Enter(size);
    Cover(m_brightParts, m_small, {bloom.m_threshold, 1 / std::max(1 - bloom.m_threshold, 0.01f), 0, 0});

    // The glow is small enough to read back, and adding it to the picture is a pass over the whole view: it is added
    // only where the blur can carry light from what is bright, and not at all when nothing is.
    const int rounds = std::clamp(bloom.m_iterations, 1, 8);
    // Each round of the blur carries light as far as its farthest taps, and a texel beyond them by the filtering; the
    // picture's filtering takes one more.
    const int reach =
        static_cast<int>(std::ceil(std::abs(bloom.m_spread) * 2.33f * static_cast<float>(rounds))) + rounds + 2;
    if (!findGlow) {
        m_patches.assign({{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}});
    } else if (!FindGlow(size, reach)) {
        return 1;
    }
    const Vec2 step = bloom.m_spread / Vec2(size);
    for (int round = 1; round <= rounds; ++round) {
        m_halfBlurred.Enter(size);
        Cover(m_blur, m_glow, {step.x, 0, 1, 0});
        m_glow.Enter(size);
        Cover(m_blur, m_halfBlurred, {0, step.y, round == rounds ? bloom.m_intensity : 1, 0});
    }

    EnterScreen(area);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    m_addPatches.Get().Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_glow.texture.Id());
    glDisable(GL_CULL_FACE);
    const bool isNew = !m_patchLayout.Exists();
    glBindVertexArray(m_patchLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, m_patchBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_patches.size() * sizeof(Vec2)), m_patches.data(),
                 GL_STREAM_DRAW);
    if (isNew) {
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_patches.size()));
    return 2 + 2 * rounds;
}

bool ScreenPasses::FindGlow(Size size, int reach) {
    // The place of a texel or a cell in a list of rows that are `width` long.
    const auto at = [](int x, int y, int width) {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    };
    m_readBack.resize(4 * at(0, size.y, size.x));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, m_readBack.data());
    const Size cells = (size + kGlowCell - 1) / kGlowCell;
    std::vector<uint8_t>& bright = m_brightCells;
    std::vector<uint8_t>& lit = m_litCells;
    bright.assign(at(0, cells.y, cells.x), 0);
    lit.assign(bright.size(), 0);
    bool any = false;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* texel = &m_readBack[4 * at(x, y, size.x)];
            if ((texel[0] | texel[1] | texel[2]) == 0) continue;
            bright[at(x / kGlowCell, y / kGlowCell, cells.x)] = 1;
            any = true;
        }
    }
    if (!any) return false;

    // A cell is lit when a bright one lies within the reach of its texels.
    const int around = (reach + kGlowCell - 1) / kGlowCell;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x)
            if (bright[at(x, y, cells.x)])
                for (int ly = std::max(y - around, 0); ly <= std::min(y + around, cells.y - 1); ++ly)
                    for (int lx = std::max(x - around, 0); lx <= std::min(x + around, cells.x - 1); ++lx)
                        lit[at(lx, ly, cells.x)] = 1;

    // Each row of cells gives a rectangle for each run of lit ones. They share edges and never overlap, so that no
    // pixel has the glow added twice.
    m_patches.clear();
    const auto across = [&](int cell, int axis) { return std::min(cell * kGlowCell, size[axis]) / float(size[axis]); };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!lit[at(x, y, cells.x)]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < cells.x && lit[at(x, y, cells.x)]) ++x;
            const Vec2 low(across(first, 0), across(y, 1)), high(across(x, 0), across(y + 1, 1));
            for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
                m_patches.push_back(corner);
        }
    }
    return true;
}

int ScreenPasses::Saturate(float saturation, const PixelArea& area) {
    m_whole.CopyFromScreen(area, area.size);
    EnterScreen(area);
    glDisable(GL_BLEND);
    Cover(m_saturate, m_whole, {Clamp01(saturation), 0, 0, 0});
    return 1;
}

}  // namespace engine
