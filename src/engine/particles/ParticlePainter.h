/*
 * Declares a short-lived helper that is built for one draw, fed particles one by one and then
 * finished.
 */
#pragma once

#include "engine/particles/Particle.h"

namespace engine {

/// Turns the particles of one system into triangles for one camera.
class ParticlePainter {
public:
    ParticlePainter(DrawQueue& queue, const ParticleRecipe& recipe, const Material* material, float opacity);

    void Add(const Particle& particle, float age, const EmitterPose& pose);
    void Finish(const Placement& placement);

private:
    /// A particle as it is at one moment.
    struct Moment {
        // Both references point at the arguments of `Add`, so a moment must not outlive that call.
        const Particle& particle;
        const EmitterPose& pose;
        float age;
        Vec3 position;
        // Size already includes the pose's scale and the curve over life; the angle is in degrees.
        float size, angle;
        Color color;
    };

    Color ColorAt(const Particle& particle, float part) const;
    Vec3 SightLine(const Vec3& position) const;
    Vec3 FlightOf(const Moment& moment) const;
    BatchVertex Corner(const Vec3& position, float u, float v, uint32_t color) const;
    void AddPicture(const Moment& moment);
    void AddTrail(const Moment& moment);
    void AddMesh(const Moment& moment);

    // Queue and recipe are held by reference and must outlive the painter.
    DrawQueue& m_queue;
    const ParticleRecipe& m_recipe;
    Material::Look m_look;
    // 1 whenever the material's shader has an additive pass, whatever the recipe says.
    float m_additive;
    uint32_t m_first;
    Vec2 m_uvCorner, m_uvSize;
    bool m_orthographic;
    Vec3 m_eye, m_right, m_up, m_forward;
};

}  // namespace engine
