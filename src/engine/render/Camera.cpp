/*
 * Converts between world, viewport and screen points, and builds the matrices that the drawing
 * uses. Both rest on `HalfView`, which gives the half extents seen at a distance, so picking and
 * drawing agree. While enabled, a camera stands in the render system's list as a plain pointer,
 * which is removed when it is disabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/RenderSystem.h"

namespace engine {

QUORVI_COMPONENT(Camera);

Camera* Camera::Main() {
    const auto& cameras = TheWorld().Get<RenderSystem>().Cameras();
    const auto found = std::ranges::find_if(cameras, &Camera::m_main);
    return found == cameras.end() ? nullptr : *found;
}

void Camera::Describe(Fields& fields) {
    fields.Add("depth", m_depth);
    fields.Add("layers", m_layers);
    fields.Add("clear", m_clear);
    fields.Add("background", m_background);
    fields.Add("viewport", m_viewport);
    fields.Add("orthographic", m_orthographic);
    fields.Add("size", m_size);
    fields.Add("fieldOfView", m_fieldOfView);
    fields.Add("near", m_near);
    fields.Add("far", m_far);
    fields.Add("main", m_main);
    fields.Add("keep", m_keep);
}

void Camera::OnEnabled() { TheWorld().Get<RenderSystem>().m_cameras.push_back(this); }
void Camera::OnDisabled() { std::erase(TheWorld().Get<RenderSystem>().m_cameras, this); }

// An orthographic view has the same size at any distance. With a field of view of 60 degrees, a
// perspective one sees 10 * tan(30°), about 5.77, up and down at distance 10. Behind the camera
// the result is negative.
Vec2 Camera::HalfView(float distance) const {
    const float height = m_orthographic ? m_size : distance * std::tan(m_fieldOfView / 2 * kRadiansPerDegree);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = Inverse(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 half = HalfView(seen.z);
    // The view has no width in the plane of a perspective camera itself, or in a viewport without
    // width, and the division below would fail.
    if (half.x == 0) return {0, 0, seen.z};
    // With an orthographic size of 5, a point 2.5 above the line of sight gives 2.5 / 5 * 0.5 +
    // 0.5 = 0.75.
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    return GetNode().Position() + GetNode().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfView(point.z), point.z);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 inViewport = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.x + inViewport.x * pixels.width, pixels.y + inViewport.y * pixels.height, inViewport.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Rect pixels = PixelRect();
    // At least one pixel is assumed, so that an empty viewport does not divide by zero.
    return ViewportToWorld({(point.x - pixels.x) / std::max(pixels.width, 1.0f),
                            (point.y - pixels.y) / std::max(pixels.height, 1.0f), point.z});
}

Ray Camera::RayThrough(const Vec2& pixel) const {
    const Vec3 start = ScreenToWorld({pixel, m_near});
    // Orthographic lines of sight are parallel. In perspective they spread, so the direction is
    // taken from two points under the same pixel.
    if (m_orthographic) return {start, GetNode().Forward()};
    return {start, Normalized(ScreenToWorld({pixel, m_far}) - start)};
}

Rect Camera::PixelRect() const {
    const Vec2 view(TheWorld().ViewSize());
    return {m_viewport.x * view.x, m_viewport.y * view.y, m_viewport.width * view.x, m_viewport.height * view.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::Projection() const {
    // A frustum is described by its edges on the near plane, so a perspective camera needs
    // `m_near` above 0.
    const Vec2 half = HalfView(m_near);
    const Mat4 lens = m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far)
                                     : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
    // Only the rotation is undone here. `ViewProjection` moves the point by the camera's position
    // first.
    return lens * glm::mat4_cast(Inverse(GetNode().Rotation()));
}

Mat4 Camera::ViewProjection() const { return Projection() * ComposePose(-GetNode().Position(), kNoRotation, Vec3(1)); }

}  // namespace engine
