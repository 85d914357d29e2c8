#pragma once

#include <map>

#include "engine/render/DrawQueue.h"
#include "engine/render/Lighting.h"
#include "engine/render/Program.h"

namespace engine {

/// Lights and draws meshes. All light is worked out for each vertex, which is exact for flat faces and leaves a
/// software rasteriser next to nothing to do for each pixel.
class MeshPainter {
public:
    void Begin(const Camera& camera, const Daylight& daylight, std::span<const PointLight* const> lights);
    /// Answers how many draw calls it took.
    int Draw(const DrawQueue::MeshDraw& draw, std::span<const Vec4> boneRows);

private:
    struct Variant {
        Program program;
        /// The `Begin` whose values it holds.
        uint64_t scene = 0;
    };

    unsigned FeaturesOf(const DrawQueue::MeshDraw& draw) const;
    const Program& Use(unsigned features);
    void SetObject(const Program& program, const DrawQueue::MeshDraw& draw) const;

    std::map<unsigned, Variant> m_variants;
    std::array<Vec4, 11 + 2 * PointLight::kMost> m_sceneValues;
    uint64_t m_scene = 0;
    bool m_hasPointLights = false;
    Vec3 m_eye;
    std::vector<Vec4> m_rowsFromEye;
};

}  // namespace engine
