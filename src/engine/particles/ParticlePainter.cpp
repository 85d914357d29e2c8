/*
 * Builds the triangles of one system's particles in the queue's scratch geometry and hands them
 * over as one draw. The constructor settles what all particles share: the look, the picture's cell
 * and the camera's axes. `Add` then works out one particle's state, drops it if it can't be seen,
 * and passes it on as a mesh, or as a picture with an optional trail. `Finish` must come last,
 * since it submits from the index count noted at construction.
 */
#include "engine/particles/ParticlePainter.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr int kTrailPieces = 8;
constexpr const char* kPlainColor = "return color;";

// The lowest byte becomes the first component, so 0xFF0000FF gives 1, 0, 0, 1.
Color Unpacked(uint32_t color) {
    const auto share = [color](int shift) { return static_cast<float>(color >> shift & 255) / 255; };
    return {share(0), share(8), share(16), share(24)};
}

}  // namespace

ParticlePainter::ParticlePainter(DrawQueue& queue, const ParticleRecipe& recipe, const Material* material,
                                 float opacity)
    : m_queue(queue),
      m_recipe(recipe),
      m_look(material ? material->GetLook() : Material::Look()),
      m_additive(material && material->GetShader().GetPass() == Shader::Pass::Additive ? 1 : recipe.additive),
      m_first(queue.Scratch().IndexCount()),
      m_orthographic(queue.GetCamera().m_orthographic) {
    m_look.color.a *= opacity;
    // Tiles count from the top left but v grows upwards, so the row is flipped. With 4 by 2 tiles,
    // tile 5 is column 1 of the lower row: cell (1, 0), whose corner is at (0.25, 0) in an
    // unscaled texture.
    const Size cell(recipe.tile % recipe.tiles.x, recipe.tiles.y - 1 - recipe.tile / recipe.tiles.x);
    m_uvSize = m_look.uvScale / Vec2(recipe.tiles);
    m_uvCorner = Vec2(cell) * m_uvSize + m_look.uvOffset;

    const Node& camera = queue.GetCamera().GetNode();
    const Quat rotation = camera.Rotation();
    m_eye = camera.Position();
    m_right = rotation * kRight;
    m_up = rotation * kUp;
    m_forward = rotation * kForward;
}

void ParticlePainter::Add(const Particle& particle, float age, const EmitterPose& pose) {
    // Division by `life` relies on `ParticleSystem::OnFieldsSet`, which refuses a life of 0 or
    // less.
    const float part = age / particle.life;
    const Moment moment{
        particle,
        pose,
        age,
        particle.PositionAt(age, m_recipe, pose),
        particle.size * pose.scale * (m_recipe.sizeOverLife ? m_recipe.sizeOverLife->Evaluate(part) : 1),
        particle.angle + particle.spin * age,
        ColorAt(particle, part)};
    if (moment.size <= 0 || moment.color.a <= 0) return;

    // The distance that the launch speed covers in the seconds of trail and stretch: speed 4 with
    // a trail of 0.5 widens the box for 2 more units.
    const float tail = glm::length(particle.velocity) * pose.scale * (m_recipe.trail + m_recipe.stretch);
    if (!m_queue.Sees(
            Bounds::Around(moment.position, Vec3(2 * (moment.size * std::max(m_recipe.aspect, 1.0f) + tail)))))
        return;
    // A mesh takes neither picture nor trail. For the rest the trail goes in first, so that the
    // picture is drawn over it.
    if (m_recipe.mesh) return AddMesh(moment);
    if (m_recipe.trail > 0) AddTrail(moment);
    AddPicture(moment);
}

void ParticlePainter::Finish(const Placement& placement) {
    // `AddMesh` sets no texture coordinates and puts all its colour into the vertices, so a mesh
    // must go without the material's texture.
    const Texture* texture = m_recipe.mesh ? nullptr : m_look.texture;
    m_queue.AddScratch(m_first, texture, placement, !m_recipe.onTop && !m_orthographic,
                       texture ? nullptr : kPlainColor);
}

Color ParticlePainter::ColorAt(const Particle& particle, float part) const {
    const std::vector<Color>& colors = m_recipe.colors;
    // A picked place is whole, so the blend below leaves that colour unmixed; `luck` stays under
    // 1, which keeps the index inside the list. Otherwise the life is spread over the gaps between
    // colours: of three, a quarter of the life gives place 0.5, halfway from the first to the
    // second.
    const float place =
        m_recipe.pickColor ? std::floor(particle.luck * colors.size()) : Clamp01(part) * (colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    const Color color =
        Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index) * m_look.color;
    return color.WithAlpha(color.a * (m_recipe.alphaOverLife ? m_recipe.alphaOverLife->Evaluate(part) : 1));
}

// Not of length 1. An orthographic camera sees every point along the same direction.
Vec3 ParticlePainter::SightLine(const Vec3& position) const { return m_orthographic ? m_forward : position - m_eye; }

// Velocity in the world per second, taken from two nearby positions so that gravity, drag, orbit
// and wobble count too. A move of 0.1 in the step of 0.02 seconds gives 5.
Vec3 ParticlePainter::FlightOf(const Moment& moment) const {
    // Measured without the emitter's place, which may be too far from the origin for so small a step to show.
    constexpr float kStep = 0.02f;
    const EmitterPose turned{{}, moment.pose.rotation, moment.pose.scale};
    const Particle& particle = moment.particle;
    return (particle.PositionAt(moment.age + kStep, m_recipe, turned) -
            particle.PositionAt(moment.age, m_recipe, turned)) /
           kStep;
}

// `u` and `v` run from 0 to 1 across the tile, not across the whole texture.
BatchVertex ParticlePainter::Corner(const Vec3& position, float u, float v, uint32_t color) const {
    return {position, m_uvCorner + m_uvSize * Vec2(u, v), color};
}

void ParticlePainter::AddPicture(const Moment& moment) {
    Vec3 center = moment.position, right = m_right, up = m_up;
    float height = moment.size * m_recipe.aspect;
    if (m_recipe.facing == ParticleFacing::Flat) {
        right = moment.pose.rotation * kRight;
        up = moment.pose.rotation * kForward;
    } else if (m_recipe.facing != ParticleFacing::Camera) {
        const bool stretched = m_recipe.facing == ParticleFacing::Stretched;
        // Both remaining facings fix the picture's upward axis and turn it about that axis towards
        // the viewer.
        const Vec3 along = stretched ? FlightOf(moment) : moment.pose.rotation * kUp;
        const float length = glm::length(along);
        // A particle that stands still has no flight to follow and falls back on the camera's up.
        up = length > 0 ? along / length : m_up;
        right = Normalized(glm::cross(up, Normalized(SightLine(center))));
        // Flight at 5 units a second with a stretch of 0.1 adds 0.5 to the height.
        if (stretched) height += length * m_recipe.stretch;
    }
    if (moment.angle != 0) {
        const float sine = std::sin(moment.angle * kRadiansPerDegree),
                    cosine = std::cos(moment.angle * kRadiansPerDegree);
        // Kept apart because the next line still needs the unturned `right`.
        const Vec3 turnedRight = right * cosine + up * sine;
        up = up * cosine - right * sine;
        right = turnedRight;
    }
    // From here on both axes are half extents, which the foot of an upright picture and the four
    // corners rely on.
    right *= moment.size / 2;
    up *= height / 2;
    if (m_recipe.facing == ParticleFacing::Upright) center += up;

    const uint32_t color = Premultiplied(moment.color, m_additive).Packed();
    m_queue.Scratch().AddQuad(Corner(center - right - up, 0, 0, color), Corner(center - right + up, 0, 1, color),
                              Corner(center + right + up, 1, 1, color), Corner(center + right - up, 1, 0, color));
}

void ParticlePainter::AddTrail(const Moment& moment) {
    // The ribbon shows the middle row of the picture, and thins and fades towards its end.
    const float step = std::min(m_recipe.trail, moment.age) / kTrailPieces;
    Vec3 point = moment.position;
    BatchVertex lastLeft, lastRight;
    for (int piece = 0; piece <= kTrailPieces; ++piece) {
        // Looks one step further back to find the ribbon's direction. At the last piece this can
        // be a moment before birth, which the path's formula also answers. The pose is the same
        // for all pieces, so the ribbon leaves out the emitter's own movement.
        const Vec3 next = moment.particle.PositionAt(moment.age - step * (piece + 1), m_recipe, moment.pose);
        // Falls from 1 at the particle to 0 at the ninth cross-section, where width and alpha both
        // vanish.
        const float strength = 1 - static_cast<float>(piece) / kTrailPieces;
        const Vec3 side = Normalized(glm::cross(Normalized(point - next), Normalized(SightLine(point)))) *
                          (moment.size * strength / 2);
        const uint32_t color = Premultiplied(moment.color.WithAlpha(moment.color.a * strength), m_additive).Packed();
        const BatchVertex left = Corner(point - side, 0, 0.5f, color), right = Corner(point + side, 1, 0.5f, color);
        if (piece > 0) m_queue.Scratch().AddQuad(lastLeft, lastRight, right, left);
        lastLeft = left;
        lastRight = right;
        point = next;
    }
}

void ParticlePainter::AddMesh(const Moment& moment) {
    // An upright mesh leans by its angle, away from the emitter's middle; any other tumbles.
    const Particle& particle = moment.particle;
    // The axis depends on `luck` alone, so it holds still for the particle's whole life.
    const float luck = 40 * particle.luck;
    const Vec3 anyAxis = Normalized(Vec3(std::sin(luck), std::cos(1.7f * luck), std::cos(luck)));
    // The small nudge gives a particle born at the emitter's middle a direction to lean in, where
    // the cross product would otherwise be zero.
    const Vec3 leanAxis = Normalized(glm::cross(kUp, particle.origin + anyAxis * 0.01f));
    // The right-hand factor acts first: an upright mesh is turned about its own y by its luck,
    // then leaned.
    const Quat own = m_recipe.facing == ParticleFacing::Upright
                         ? AroundAxis(leanAxis, moment.angle) * AroundAxis(kUp, 360 * particle.luck)
                         : AroundAxis(anyAxis, moment.angle);
    const Mat4 transform =
        ComposePose(moment.position, moment.pose.rotation * own, moment.size * Vec3(1, m_recipe.aspect, 1));

    // Lit from over the viewer's shoulder, so that they shine whichever way a map faces.
    const Vec3 toSun = Normalized(m_up - m_right * 0.8f - m_forward * 0.7f);
    const std::vector<uint32_t>& indices = m_recipe.mesh->Indices();
    for (size_t first = 0; first < indices.size(); first += 3) {
        BatchVertex corners[3];
        for (int i = 0; i < 3; ++i)
            corners[i].position = transform * Vec4(m_recipe.mesh->Vertices()[indices[first + i]].position, 1);
        const Vec3 normal =
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        // Drops triangles that face away, and those without area, whose zero normal
        // `glm::normalize` below could not handle.
        if (glm::dot(normal, SightLine(corners[0].position)) >= 0) continue;

        // Ranges from 0.48, facing away from the light, to 1.12, facing it. One value serves the
        // whole triangle, so faces look flat.
        const float light = 0.8f + 0.32f * glm::dot(glm::normalize(normal), toSun);
        const Color lit = Premultiplied((moment.color * light).WithAlpha(moment.color.a), m_additive);
        for (int i = 0; i < 3; ++i)
            corners[i].color = (lit * Unpacked(m_recipe.mesh->Vertices()[indices[first + i]].color)).Packed();
        m_queue.Scratch().AddTriangle(corners[0], corners[1], corners[2]);
    }
}

}  // namespace engine
