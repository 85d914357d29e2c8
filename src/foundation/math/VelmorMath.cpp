/*
 * Finds nearest points and distances in space, fits sizes to a longest side, and packs and unpacks
 * colours. The point distances are measured to the nearest-point functions' results, so the
 * clamping at a segment's ends or a ray's origin is decided there alone. Apart from the sprite
 * overload, which resizes its argument, the functions work only on the values passed in.
 */
#include "foundation/math/VelmorMath.h"

#include <algorithm>

#include "engine/widgets/Sprite.h"
#include "foundation/helpers/Extentions.h"

using engine::Normalized;
using engine::Vec3;

namespace VelmorMath {

Vec3 GetNearestPointOnLine(const Vec3& p, const Vec3& a, const Vec3& aa) {
    const Vec3 along = Normalized(aa - a);
    const float distance = glm::dot(along, p - a);
    // The projection is clamped to the segment: on one from 0 to 10 along x, a point at x = 14
    // gives `aa` and one at x = -3 gives `a`.
    return distance > glm::distance(a, aa) ? aa : a + along * std::max(distance, 0.0f);
}

Vec3 GetNearestPointOnRay(const Vec3& p, const Vec3& o, const Vec3& dir) {
    const Vec3 along = Normalized(dir);
    // `dir` may have any length. Points behind the origin give the origin itself.
    return o + along * std::max(glm::dot(along, p - o), 0.0f);
}

float GetDistancePointLine(const Vec3& p, const Vec3& a, const Vec3& aa) {
    return glm::distance(p, GetNearestPointOnLine(p, a, aa));
}

float GetDistancePointRay(const Vec3& p, const Vec3& o, const Vec3& dir) {
    return glm::distance(p, GetNearestPointOnRay(p, o, dir));
}

bool IsInTheLine(const Vec3& p, const Vec3& a, const Vec3& aa) {
    // Only the position along the segment counts, both ends included; a point far off to the side
    // still passes.
    const float distance = glm::dot(Normalized(aa - a), p - a);
    return distance >= 0 && distance <= glm::distance(a, aa);
}

float GetDistanceSegment(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // `normal` is square to u within the plane of u and v. Solving for where c + v * t has no
    // offset from a along it gives the point of the second line nearest to the first.
    const Vec3 u = b - a, v = d - c, normal = glm::cross(u, glm::cross(u, v));
    const float denominator = glm::dot(v, normal);
    // The denominator equals minus the squared length of u x v, so it nears zero for parallel or
    // zero-length input, and the division below must be avoided.
    if (std::abs(denominator) < 1e-6f) return std::min(GetDistancePointLine(a, c, d), GetDistancePointLine(b, c, d));
    return GetDistancePointLine(c + v * std::max(glm::dot(a - c, normal) / denominator, 0.0f), a, b);
}

bool IsEqualDirection(const Vec3& vTarDir, const Vec3& vCurDir, float fTrolerRad) {
    return engine::NearlyEqual(vTarDir, vCurDir) || engine::AngleBetween(vTarDir, vCurDir) <= fTrolerRad;
}

void CalWidthHeightMaxValueRate(float fWidgetWidth, float fWidgeHeight, float fMaxValue, float& outWidth,
                                float& outHeight) {
    // 200 by 100 with a maximum of 50 gives 50 by 25. A square takes the second branch and gets
    // the maximum on both sides.
    const bool wide = fWidgetWidth > fWidgeHeight;
    outWidth = wide ? fMaxValue : fWidgetWidth / fWidgeHeight * fMaxValue;
    outHeight = wide ? fWidgeHeight / fWidgetWidth * fMaxValue : fMaxValue;
}

void CalWidthHeightMaxValueRate(engine::Sprite& sprite, float fMaxValue) {
    // Snapping first makes the ratio come from the picture and not from the size the sprite had
    // before.
    sprite.SnapToSpriteSize();
    engine::Vec2 size = sprite.GetSize();
    if (size.y == 0) return;
    // The sizes go in by value, so writing size.x through the reference does not disturb the
    // height's calculation.
    CalWidthHeightMaxValueRate(size.x, size.y, fMaxValue, size.x, size.y);
    sprite.SetSize(size);
}

engine::Color UIntToColor(uint32_t color) { return Extentions::ToARGB(color); }
Color32 IntARGBToColor32(int color) { return Extentions::ToARGB32(static_cast<uint32_t>(color)); }
// An alpha of 128 or more sets the sign bit, so the result is negative: opaque white is -1.
int Color32ToIntARGB(Color32 color32) { return color32.a << 24 | Color32ToIntRGB(color32); }
int Color32ToIntRGB(Color32 color32) { return color32.r << 16 | color32.g << 8 | color32.b; }

engine::Color ColorConvert(std::string_view strColor) {
    // Alpha is set last, so the result is opaque whatever the text says.
    return engine::Color::Parse(strColor).value_or(engine::kBlack).WithAlpha(1);
}

}  // namespace VelmorMath
