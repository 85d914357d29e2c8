/*
 * Draws a frame camera by camera into the window's framebuffer. For each camera the sources fill a
 * queue, which is sorted, wiped for and drawn as batches and meshes, before the camera's effects
 * are applied on top. A camera may instead draw into a buffer of its own, for smooth edges or so
 * that its picture can be shown again in later frames. m_origin says where the view begins in the
 * framebuffer being drawn to, and m_depthWipeDue carries a wipe that is still owed from one camera
 * to the next, so both have to be kept right whenever the target changes.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/platform/Surface.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr const char* kBatchVertexSource = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSecondColor;
layout(location = 4) in vec4 inExtra;
uniform vec4 scene[4];
out vec2 uv, position;
out vec4 color, secondColor, extra;
void main() {
    uv = inUv, position = inPosition.xy, color = inColor, secondColor = inSecondColor, extra = inExtra;
    gl_Position = mat4(scene[0], scene[1], scene[2], scene[3]) * vec4(inPosition, 1.0);
}
)";

std::string BatchFragmentSource(const char* body) {
    // The body becomes the inside of Shade and can use the names declared here. A null body gives
    // the plain textured look.
    return std::string(R"(
uniform sampler2D image, secondImage;
uniform vec4 object[1];
#define parameters object[0]
in vec2 uv, position;
in vec4 color, secondColor, extra;
out vec4 fragmentColor;
vec4 Shade() {
)") + (body ? body : "return texture(image, uv) * color;") +
           "\n}\nvoid main() { fragmentColor = Shade(); }";
}

Image WhitePixel() {
    Image image(1, 1);
    // All channels sample as 1, so a draw without a texture keeps its colour when the two are
    // multiplied.
    std::ranges::fill(image.pixels, 255);
    return image;
}

bool IsGraphicsCard() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A missing name becomes an empty string, which matches neither word and so counts as a
    // graphics card.
    const std::string renderer = ToLower(name ? name : "");
    return !Contains(renderer, "llvmpipe") && !Contains(renderer, "soft");
}

PixelArea Rounded(const Rect& rect) {
    const Vec2 corner(rect.x, rect.y);
    const Size origin(glm::round(corner));
    // Both edges are rounded, not the size, so that neighbours meet without a gap. From 10.4 with
    // a width of 10.3, the edges become 10 and 21, and a rectangle that starts at 20.7 begins at
    // 21 too.
    return {origin, Size(glm::round(corner + Vec2(rect.width, rect.height))) - origin};
}

PixelArea Overlap(const PixelArea& a, const PixelArea& b) {
    const Size origin = glm::max(a.origin, b.origin);
    // Areas that lie apart give a negative size: 0 to 10 and 15 to 20 give 10 - 15 = -5. IsEmpty
    // covers that case.
    return {origin, glm::min(a.origin + a.size, b.origin + b.size) - origin};
}

bool IsEmpty(const PixelArea& area) { return area.size.x <= 0 || area.size.y <= 0; }

bool HidesAllBefore(const Camera* camera) {
    return camera->m_clear == Clear::Color && camera->m_viewport == Rect{0, 0, 1, 1};
}

}  // namespace

Painter::Painter(RenderSystem& system)
    : m_system(system), m_white("White", WhitePixel(), {.mipmaps = false}), m_onGraphicsCard(IsGraphicsCard()) {}

DrawCounts Painter::DrawFrame(const Surface& surface) {
    m_counts = {};
    m_origin = surface.ViewOrigin();
    m_viewSize = surface.ViewSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    std::erase_if(m_kept, [](const auto& kept) { return !kept->camera || kept->camera->m_keep <= 0; });

    // Each wipe is a pass over every pixel for a software rasteriser, so none is made that a camera makes again:
    // the depth buffer is wiped by the first camera that tests against it, and the colour not at all when the
    // first camera drawn covers the whole framebuffer with its own.
    const std::vector<Camera*>& cameras = m_system.Cameras();
    // The search runs backwards to find the last camera that covers everything. If that is the
    // second of three, the first is not drawn at all.
    const auto firstDrawn = std::find_if(cameras.rbegin(), cameras.rend(), HidesAllBefore);
    if (firstDrawn == cameras.rend() || m_viewSize != surface.ScreenSize()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    m_depthWipeDue = true;
    // base() points one past the element that the reverse iterator means, so prev steps back onto
    // it.
    for (auto camera = firstDrawn == cameras.rend() ? cameras.begin() : std::prev(firstDrawn.base());
         camera != cameras.end(); ++camera)
        DrawCamera(**camera);
    glDisable(GL_SCISSOR_TEST);
    return m_counts;
}

void Painter::DrawCamera(const Camera& camera) {
    const PixelArea inView = Rounded(camera.PixelRect()), onScreen{m_origin + inView.origin, inView.size};
    if (IsEmpty(inView)) return;

    Kept* kept = KeptFor(camera);
    if (kept) {
        const double now = TheWorld().GetClock().UnscaledTime();
        // A change of size forces a new picture, as Show copies pixel for pixel.
        if (kept->size == inView.size && now - kept->drawnAt < camera.m_keep) {
            kept->Show(onScreen);
            // What cameras before it left in the depth buffer lies under its picture.
            m_depthWipeDue = true;
            // The kept picture was stored without effects, so they are applied anew each time it
            // is shown.
            ApplyEffects(camera, onScreen);
            return;
        }
        kept->drawnAt = now;
    }

    m_queue.Begin(camera);
    for (DrawSource* source : m_system.m_sources) source->Submit(m_queue);
    // The queue must be complete before this, and what follows, from the choice of smoothing to
    // the depth wipe, depends on what it holds.
    m_queue.Sort();
    m_projection = camera.Projection();
    if (!m_queue.m_meshes.empty()) m_meshPainter.Begin(camera, DaylightOf(camera), LightsOf(camera));

    // A kept camera is not smoothed, since each of the two ways draws into a buffer of its own.
    const bool smooth = m_system.m_smoothEdges.value_or(m_onGraphicsCard) && camera.m_clear == Clear::Color &&
                        !m_queue.m_meshes.empty() && !kept;
    if (smooth) m_passes.BeginSmoothing(inView.size);
    if (kept) kept->Enter(inView.size, UsesDepth());
    // The separate buffer holds only this camera's area. With the view at (100, 50) the origin
    // becomes (-100, -50), so the viewport below starts at 0, 0.
    if (smooth || kept) m_origin = -inView.origin;
    glViewport(m_origin.x + inView.origin.x, m_origin.y + inView.origin.y, inView.size.x, inView.size.y);
    Wipe(camera);
    DrawQueued();
    // This brings back the window's origin, which the next camera starts from.
    m_origin = onScreen.origin - inView.origin;

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    if (smooth) m_passes.EndSmoothing(onScreen);
    if (kept) kept->Show(onScreen);
    // It drew with a depth buffer of its own; the window's has yet to be wiped for what follows.
    if (smooth || kept) m_depthWipeDue = true;
    ApplyEffects(camera, onScreen);
}

Painter::Kept* Painter::KeptFor(const Camera& camera) {
    // A camera that does not clear the colour shows what lies beneath it, so its picture cannot be
    // kept on its own.
    if (camera.m_keep <= 0 || camera.m_clear != Clear::Color) return nullptr;
    for (const auto& kept : m_kept)
        if (kept->camera == &camera) return kept.get();
    // Each entry is allocated separately, so the pointer handed out stays valid when the list
    // grows.
    Kept& kept = *m_kept.emplace_back(std::make_unique<Kept>());
    kept.camera = &camera;
    return &kept;
}

bool Painter::UsesDepth() const {
    return !m_queue.m_meshes.empty() || std::ranges::any_of(m_queue.m_batches, &BatchDraw::depthTest);
}

void Painter::Kept::Enter(Size newSize, bool withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    // The framebuffer is bound even when nothing changes, because the caller draws into it next.
    // Storage is made again only for a new size or a changed need for depth.
    if (size == newSize && hasDepth == withDepth) return;
    size = newSize;
    hasDepth = withDepth;
    const auto attach = [newSize](const GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, format, newSize.x, newSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (withDepth) {
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    } else {
        // The depth buffer is detached and shrunk to one pixel, which gives its memory back.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 1, 1);
    }
}

void Painter::Kept::Show(const PixelArea& area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const Size end = area.origin + area.size;
    glBlitFramebuffer(0, 0, size.x, size.y, area.origin.x, area.origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Painter::Wipe(const Camera& camera) {
    const bool usesDepth = UsesDepth();
    // A camera that clears but tests no depth leaves the wipe due, and a later camera that does
    // test carries it out.
    m_depthWipeDue |= camera.m_clear != Clear::Nothing;
    GLbitfield buffers = camera.m_clear == Clear::Color ? GL_COLOR_BUFFER_BIT : 0;
    if (m_depthWipeDue && usesDepth) {
        buffers |= GL_DEPTH_BUFFER_BIT;
        m_depthWipeDue = false;
    }
    // Restrict also sets the scissor, which glClear obeys, so the wipe stays within the camera's
    // area.
    if (!buffers || !Restrict(std::nullopt)) return;
    // glClear leaves the depth buffer alone while depth writes are off, and DrawBatch turns them
    // off.
    glDepthMask(GL_TRUE);
    glClearColor(camera.m_background.r, camera.m_background.g, camera.m_background.b, 1);
    glClear(buffers);
}

void Painter::DrawQueued() {
    // Colours are expected to be multiplied by their alpha already, since the source is added in
    // full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawQueue::Entry& entry : m_queue.m_entries) {
        if (!entry.isMesh) {
            DrawBatch(m_queue.m_batches[entry.index]);
        } else if (const DrawQueue::MeshDraw& draw = m_queue.m_meshes[entry.index]; Restrict(draw.scissor)) {
            // Each bone takes three rows, so a mesh with 5 bones reads 15.
            const auto boneRows = std::span(m_queue.m_boneRows).subspan(draw.firstBoneRow, 3 * draw.boneCount);
            m_counts.drawCalls += m_meshPainter.Draw(draw, boneRows);
            m_counts.triangles += static_cast<int>(draw.count / 3);
        }
    }
}

void Painter::DrawBatch(const BatchDraw& draw) {
    if (!Restrict(draw.scissor)) return;
    auto found = m_batchPrograms.find(draw.shader);
    // A program is built the first time its shader is drawn with, and found again afterwards.
    if (found == m_batchPrograms.end())
        found = m_batchPrograms.try_emplace(draw.shader, kBatchVertexSource, BatchFragmentSource(draw.shader)).first;
    const Program& program = found->second;

    Mat4 fromEye = draw.transform;
    // Subtracting the eye before the multiplication keeps the numbers small far from the world's
    // origin, where floats are coarse. The projection therefore has to start from the eye.
    fromEye[3] -= Vec4(m_queue.GetCamera().GetNode().Position(), 0);
    const Mat4 toScreen = m_projection * fromEye;
    const Vec4 columns[] = {toScreen[0], toScreen[1], toScreen[2], toScreen[3]};
    program.Use();
    program.Set(Program::kScene, columns);
    program.Set(Program::kObject, {&draw.parameters, 1});
    (draw.secondTexture ? *draw.secondTexture : m_white).Bind(1);
    (draw.texture ? *draw.texture : m_white).Bind(0);
    draw.batch->Bind();

    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    (draw.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Batches may be hidden by what is in the depth buffer but do not write to it, so they hide
    // nothing drawn after them.
    glDepthMask(GL_FALSE);
    // With an index buffer bound, the pointer is an offset into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(draw.first * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    ++m_counts.drawCalls;
    m_counts.triangles += static_cast<int>(draw.count / 3);
}

void Painter::ApplyEffects(const Camera& camera, const PixelArea& area) {
    const Bloom* bloom = camera.GetNode().Get<Bloom>();
    // Bloom comes before saturation, so that the added glow loses its colour along with the rest.
    if (bloom && bloom->IsLive() && bloom->m_intensity > 0)
        m_counts.drawCalls += m_passes.AddBloom(*bloom, area, !m_onGraphicsCard);
    const Saturation* saturation = camera.GetNode().Get<Saturation>();
    if (saturation && saturation->IsLive() && saturation->m_saturation < 1)
        m_counts.drawCalls += m_passes.Saturate(saturation->m_saturation, area);
}

bool Painter::Restrict(const std::optional<Rect>& scissor) const {
    // False means that nothing of the area is left and the caller must skip its draw. The camera's
    // area bounds a draw even when it has no scissor of its own.
    PixelArea area = Overlap(Rounded(m_queue.GetCamera().PixelRect()), {{}, m_viewSize});
    if (scissor) area = Overlap(area, Rounded(*scissor));
    if (IsEmpty(area)) return false;

    // A software rasteriser wipes a whole framebuffer far faster than a part of one.
    if (area.size == m_viewSize && m_origin == Size(0)) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(m_origin.x + area.origin.x, m_origin.y + area.origin.y, area.size.x, area.size.y);
    }
    return true;
}

Daylight Painter::DaylightOf(const Camera& camera) const {
    // A live Lighting on the camera itself comes first. An orthographic camera otherwise gets a
    // fixed light that turns with it, and any other takes the last Lighting in the list whose node
    // has no camera.
    if (const Lighting* own = camera.GetNode().Get<Lighting>(); own && own->IsLive()) return own->m_daylight;
    if (camera.m_orthographic) {
        return {.sunDirection = camera.GetNode().Rotation() * Vec3(0.5f, -0.55f, 0.67f),
                .sky = Color::FromRgb(0x9C98C0),
                .ground = Color::FromRgb(0x70608C)};
    }
    for (auto lighting = m_system.m_lightings.rbegin(); lighting != m_system.m_lightings.rend(); ++lighting)
        if (!(*lighting)->GetNode().Get<Camera>()) return (*lighting)->m_daylight;
    return {};
}

std::span<const PointLight* const> Painter::LightsOf(const Camera& camera) {
    m_lights.clear();
    if (camera.m_orthographic) return m_lights;
    for (const PointLight* light : m_system.m_pointLights) {
        const Node& node = light->GetNode();
        const Color color = light->CurrentColor();
        // Sees answers for the camera that the queue was begun with, so this must run after Begin.
        // The box reaches one range to each side of the light.
        if (camera.m_layers.Has(node.GetLayer()) && light->m_range > 0 && color.r + color.g + color.b > 0 &&
            m_queue.Sees(Bounds::Around(node.Position(), Vec3(2 * light->m_range))))
            m_lights.push_back(light);
    }
    const Vec3 eye = camera.GetNode().Position();
    std::ranges::sort(m_lights, {},
                      [eye](const PointLight* l) { return SquaredLength(l->GetNode().Position() - eye); });
    // The nearest lights win when there are more than kMost. The span looks into m_lights and
    // holds only until the next call.
    return std::span(m_lights).first(std::min<size_t>(m_lights.size(), PointLight::kMost));
}

}  // namespace engine
