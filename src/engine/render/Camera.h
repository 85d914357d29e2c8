#pragma once

#include "engine/scene/Fields.h"

namespace engine {

/// What a camera wipes in its viewport before it draws.
QUORVI_ENUM_CLASS(Clear, Color, Depth, Nothing);

/// Draws what lies along its node's +z. The node's scale has no effect on it.
///
/// Viewport points run 0..1 from the bottom left of its viewport, and screen points are pixels from the bottom left of
/// the whole view. The z of both is the distance along the line of sight, negative behind the camera.
class Camera : public Component {
public:
    /// The live camera marked `main`, the one drawn first if there are several; none when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// From the near plane.
    Ray RayThrough(const Vec2& pixel) const;

    /// The viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewProjection() const;
    /// The same for points measured from the camera, which stay exact however far from the origin it stands.
    Mat4 Projection() const;

    /// Higher ones are drawn later.
    float m_depth = 0;
    LayerMask m_layers = LayerMask::All();
    Clear m_clear = Clear::Color;
    Color m_background = kBlack;
    /// As parts of the view.
    Rect m_viewport{0, 0, 1, 1};
    bool m_orthographic = false;
    /// Half the height that an orthographic camera sees.
    float m_size = 1;
    /// From bottom to top.
    float m_fieldOfView = 60;
    /// `m_near` may be negative when orthographic.
    float m_near = 0.3f, m_far = 1000;
    bool m_main = false;
    /// Seconds for which a camera that clears to colour may show the picture it drew last rather than draw anew: for
    /// a backdrop that changes too slowly for anyone to see the steps. Such a picture is drawn without smoothing.
    float m_keep = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Half the width and height that it sees at that distance.
    Vec2 HalfView(float distance) const;
};

}  // namespace engine
