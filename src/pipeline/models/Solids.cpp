/*
 * Builds one solid from its description as a stack of rings of points, which the loft then turns
 * into facets. BuildSolid makes a SolidReader for one shape; Read picks the method for the shape's
 * kind, and that method adds its rings from one end of the solid to the other, directly or through
 * AddCircle. A ring is stamped with the joint and ramp that m_finish holds at that moment, so a
 * change to either must come before the ring it is meant for.
 */
#include "pipeline/models/Solids.h"

#include <algorithm>

namespace pipeline {

using namespace engine;

namespace {

class SolidReader {
public:
    SolidReader(const Value& shape, const Finish& finish, const Skeleton& skeleton, Palette& palette)
        : m_shape(shape), m_finish(finish), m_skeleton(skeleton), m_palette(palette) {}

    Loft Read() {
        static constexpr std::pair<const char*, void (SolidReader::*)(const Value&)> kKinds[] = {
            {"lathe", &SolidReader::Lathe}, {"ball", &SolidReader::Ball},   {"box", &SolidReader::Box},
            {"tube", &SolidReader::Tube},   {"plate", &SolidReader::Plate},
        };
        // The table's order decides when a shape names several kinds: with both "ball" and "box",
        // the ball is built.
        const auto* kind = std::ranges::find_if(kKinds, [&](const auto& entry) { return m_shape.Find(entry.first); });
        if (kind == std::end(kKinds)) m_shape.Refuse("a lathe, ball, box, tube, plate or group");
        (this->*kind->second)(m_shape.At(kind->first));
        m_loft.capped = !m_shape.Get("open", false).AsBool();
        if (const Value* stripes = m_shape.Find("stripes")) m_loft.stripes = m_palette.Ramp(*stripes);
        m_loft.Jitter(m_shape.Get("jitter", 0).AsFloat(), m_shape.Get("seed", 0).AsInt());
        // The loft is moved out, so a reader serves for a single Read.
        return std::move(m_loft);
    }

private:
    // The usual value passes the same check as a written one, so it has to lie between `least` and
    // 64 too.
    int Count(std::string_view key, int usual, int least) const {
        const Value count = m_shape.Get(key, usual);
        if (count.AsInt() < least || count.AsInt() > 64) count.Refuse(std::to_string(least) + " to 64");
        return count.AsInt();
    }

    // Longer rows pass, which leaves room for the colour that TakeColor looks for after the
    // numbers.
    static const Value::List& Rows(const Value& rows, size_t least, size_t numbers) {
        if (rows.AsList().size() < least) rows.Refuse("at least " + std::to_string(least) + " points");
        for (const Value& row : rows.AsList()) {
            if (row.AsList().size() < numbers) row.Refuse(std::to_string(numbers) + " numbers");
        }
        return rows.AsList();
    }

    /// A colour after a row's numbers holds from that row on.
    void TakeColor(const Value::List& row, size_t numbers) {
        if (row.size() > numbers) m_finish.ramp = m_palette.Ramp(row[numbers]);
    }

    void AddRing(std::vector<Vec3> points) {
        m_loft.rings.push_back({std::move(points), m_finish.joint, m_finish.ramp});
    }

    /// Angles count from `front` towards `side`. A whole ring has a flat side in front.
    void AddCircle(const Vec3& center, const Vec3& front, const Vec3& side, int usualSides) {
        const int sides = Count("sides", usualSides, 3);
        m_loft.sheet = m_shape.Find("arc") != nullptr;
        // A whole ring starts half a step on: 8 sides begin at 22.5 degrees and end at 337.5, with
        // the flat side between them.
        const Vec2 arc = m_loft.sheet ? m_shape.At("arc").AsVec2() : Vec2(0, 360) + 180.0f / sides;
        std::vector<Vec3> points;
        // An arc needs both of its ends, so 4 sides from 0 to 180 degrees give 5 points. In a
        // whole ring the extra point would fall on the first.
        for (int i = 0; i < sides + (m_loft.sheet ? 1 : 0); ++i) {
            const float angle = Lerp(arc.x, arc.y, static_cast<float>(i) / sides) * kRadiansPerDegree;
            points.push_back(center + front * std::cos(angle) + side * std::sin(angle));
        }
        AddRing(std::move(points));
    }

    void Lathe(const Value& profile) {
        for (const Value& entry : Rows(profile, 2, 2)) {
            const auto& row = entry.AsList();
            TakeColor(row, 2);
            AddCircle(kUp * row[1].AsFloat(), kForward * row[0].AsFloat(), kRight * row[0].AsFloat(), 8);
        }
    }

    void Ball(const Value& size) {
        const Vec3 radii = size.AsVec3();
        // Unless given, the bands follow the sides: 8 sides make 5 bands, and 3 sides make 2, the
        // least allowed.
        const int bands = Count("bands", (Count("sides", 8, 3) + 2) / 2, 2);
        for (int band = 0; band <= bands; ++band) {
            // The first and last rings are the poles. Their width is set to exactly 0, because the
            // sine of a rounded pi is not quite 0 and would leave the points of the last ring
            // slightly apart.
            const float angle = kPi * band / bands, width = band % bands ? std::sin(angle) : 0;
            AddCircle(kUp * (-radii.y * std::cos(angle)), kForward * radii.z * width, kRight * radii.x * width, 8);
        }
    }

    void Box(const Value& size) {
        const Vec3 half = size.AsVec3() * 0.5f;
        const Vec2 taper = m_shape.Get("taper", 1).AsVec2();
        const float bevel = m_shape.Get("bevel", 0).AsFloat();
        // At the very bottom and top of a bevelled box the inset equals the bevel, so the two
        // points of a corner coincide. At inset 0 they lie apart and cut the corner off. Either
        // way a bevelled ring has 8 points, and one without a bevel has 4.
        const auto addRing = [&](float y, float inset) {
            // The factor runs from 0 at the bottom to 1 at the top, so a taper of 0.5 halves the
            // top and leaves the bottom as it is.
            const Vec2 outer = Vec2(half.x, half.z) * Lerp(Vec2(1), taper, (y / half.y + 1) / 2) - inset;
            const Vec2 inner = outer - (bevel - inset);
            std::vector<Vec3> points;
            for (const Vec2& sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
                Vec2 first = sign * Vec2(inner.x, outer.y), second = sign * Vec2(outer.x, inner.y);
                // Swapping at every other corner keeps the points in order round the ring; without
                // it the outline would cross itself.
                if (sign.x != sign.y) std::swap(first, second);
                points.emplace_back(first.x, y, first.y);
                if (bevel > 0) points.emplace_back(second.x, y, second.y);
            }
            AddRing(std::move(points));
        };
        if (bevel > 0) addRing(-half.y, bevel);
        addRing(bevel - half.y, 0);
        addRing(half.y - bevel, 0);
        if (bevel > 0) addRing(half.y, bevel);
    }

    void Tube(const Value& path) {
        const auto& rows = Rows(path, 2, 4);
        const std::vector<int> joints = JointsAlong(rows.size());
        std::vector<Vec3> centers;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i].AsList();
            // The centres are in the model's space, because neighbouring points may hang from
            // different joints and the tube's direction is taken between them.
            centers.push_back(m_skeleton.PositionOf(joints[i]) +
                              Vec3(row[0].AsFloat(), row[1].AsFloat(), row[2].AsFloat()));
        }
        const Vec2 squash = m_shape.Get("squash", 1).AsVec2();
        Vec3 side;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The direction is the mean of the segments before and after the point. At the two
            // ends one of them has no length, so the other decides alone. Nothing remains where
            // points coincide or the path turns straight back, and the row is refused.
            const Vec3 way = Normalized(Normalized(centers[i] - centers[i ? i - 1 : 0]) +
                                        Normalized(centers[std::min(i + 1, rows.size() - 1)] - centers[i]));
            if (way == Vec3()) rows[i].Refuse("a point that leads the tube on");
            // Carrying the side over from ring to ring keeps the tube from twisting.
            if (i == 0) side = std::abs(way.x) < 0.9f ? kRight : kForward;
            // Taking out the part along the new direction keeps the ring square to the tube.
            side = Normalized(side - way * glm::dot(side, way));
            const float radius = rows[i].AsList()[3].AsFloat();
            TakeColor(rows[i].AsList(), 4);
            m_finish.joint = joints[i];
            // The ring goes back to counting from its joint: with the joint at height 1 and a row
            // at 0.5, the centre is at 1.5 and the ring at 0.5.
            AddCircle(centers[i] - m_skeleton.PositionOf(joints[i]), glm::cross(side, way) * radius * squash.y,
                      side * radius * squash.x, 5);
        }
        m_loft.rampsFollowRings = true;
    }

    // Without `through`, the whole tube stays on the joint of the finish.
    std::vector<int> JointsAlong(size_t count) const {
        std::vector<int> joints(count, m_finish.joint);
        const Value* through = m_shape.Find("through");
        if (!through) return joints;
        if (through->AsList().size() != count) through->Refuse("a joint for each point of the tube");
        std::ranges::transform(through->AsList(), joints.begin(),
                               [&](const Value& name) { return m_skeleton.Require(name); });
        return joints;
    }

    void Plate(const Value& rows) {
        std::vector<Vec3> outline;
        for (const Value& row : Rows(rows, 3, 2)) outline.emplace_back(row.AsVec2(), 0);
        float area = 0;
        // The sum is twice the signed area: a unit square gives 2 one way round and -2 the other.
        // Inset finds the inner side from the winding, so the outline must run one way.
        for (size_t i = 0; i < outline.size(); ++i) area += glm::cross(outline[i], outline[(i + 1) % outline.size()]).z;
        if (area < 0) std::ranges::reverse(outline);

        const float half = m_shape.Get("depth", 0.06f).AsFloat() / 2, bevel = m_shape.Get("bevel", 0).AsFloat();
        // Kept before an `edge` colour replaces the ramp, so that the sides take the edge's colour
        // and the caps the shape's own.
        const int faceRamp = m_finish.ramp;
        if (const Value* edge = m_shape.Find("edge")) m_finish.ramp = m_palette.Ramp(*edge);
        // With a bevel the full outline lies halfway through the depth, between two smaller faces.
        // Without one, both faces have its full size.
        if (bevel > 0) {
            AddRing(Inset(outline, bevel, -half));
            AddRing(outline);
        } else {
            AddRing(Inset(outline, 0, -half));
        }
        AddRing(Inset(outline, bevel, half));
        m_loft.capRamp = faceRamp;
    }

    static std::vector<Vec3> Inset(const std::vector<Vec3>& outline, float by, float z) {
        std::vector<Vec3> inner;
        const size_t count = outline.size();
        for (size_t i = 0; i < count; ++i) {
            const Vec3 before = glm::cross(kForward, Normalized(outline[i] - outline[(i + count - 1) % count]));
            const Vec3 after = glm::cross(kForward, Normalized(outline[(i + 1) % count] - outline[i]));
            const Vec3 inwards = Normalized(before + after);
            // Dividing by the cosine moves both edges in by `by`: at a right angle, 0.1 moves the
            // corner about 0.14. The floor of 0.3 stops sharp corners from shooting further than
            // about 3.3 times `by`.
            inner.push_back(outline[i] + inwards * (by / std::max(glm::dot(inwards, after), 0.3f)) + kForward * z);
        }
        return inner;
    }

    const Value& m_shape;
    // A copy, so colours and joints taken along the way do not reach the caller's finish.
    Finish m_finish;
    const Skeleton& m_skeleton;
    Palette& m_palette;
    Loft m_loft;
};

}  // namespace

Facets BuildSolid(const Value& shape, const Finish& finish, const Skeleton& skeleton, Palette& palette) {
    return SolidReader(shape, finish, skeleton, palette).Read().Triangulate();
}

}  // namespace pipeline
