#pragma once

#include "engine/scene/Fields.h"

namespace engine {

/// The light that falls on everything. Colours multiply the surface's, and the defaults make a sunny day.
struct Daylight {
    /// The way the sun's light travels, in the world.
    Vec3 sunDirection{0.5f, -0.75f, 0.42f};
    Color sun = Color::FromRgb(0xFFE9C0);
    float sunStrength = 0.68f;
    /// The ambient light on what faces up and on what faces down.
    Color sky = Color::FromRgb(0x8A88B4), ground = Color::FromRgb(0x5E5080);
    Color fog = Color::FromRgb(0x211A3A);
    /// Distances from the camera. There is no fog unless it ends after it starts.
    float fogStart = 0, fogEnd = 0;
};

/// Sets the daylight. On a camera's node it is that camera's alone; of the others the last one enabled holds for all
/// perspective cameras. An orthographic camera without its own lights models from the front, as in a show case.
class Lighting : public Component {
public:
    void Describe(Fields& fields) override;

    Daylight m_daylight;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Lights what is near its node. A perspective camera that sees its layer uses the nearest few.
class PointLight : public Component {
public:
    static constexpr int kMost = 4;

    void Describe(Fields& fields) override;
    /// With the flicker and the curve worked in.
    Color CurrentColor() const;

    Color m_color = Color::FromRgb(0xFFA050);
    float m_strength = 1, m_range = 5;
    /// The part of its strength by which it wavers, as a fire does.
    float m_flicker = 0;
    /// Multiplies the strength, by the seconds since it was enabled.
    std::optional<Curve> m_overTime;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    double m_enabledAt = 0;
};

}  // namespace engine
