#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/math/Color32.h"
#include "foundation/math/Easing.h"

namespace engine {
class Sprite;
}

/// Distances, ratios and packed colours.
namespace VelmorMath {

inline constexpr float PI = engine::kPi;
inline constexpr float HALF_PI = PI / 2;

/// A line here is the segment from `a` to `aa`.
engine::Vec3 GetNearestPointOnLine(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& aa);
engine::Vec3 GetNearestPointOnRay(const engine::Vec3& p, const engine::Vec3& o, const engine::Vec3& dir);
float GetDistancePointLine(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& aa);
float GetDistancePointRay(const engine::Vec3& p, const engine::Vec3& o, const engine::Vec3& dir);
/// Whether the point's projection falls on the segment.
bool IsInTheLine(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& aa);
/// The distance between a-b and c-d, where the second runs on beyond d unless they are parallel.
float GetDistanceSegment(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c, const engine::Vec3& d);

/// The tolerance is in degrees.
bool IsEqualDirection(const engine::Vec3& vTarDir, const engine::Vec3& vCurDir, float fTrolerRad);
inline bool IsEqualMoveDirection(const engine::Vec3& vTarDir, const engine::Vec3& vCurDir) {
    return glm::dot(vTarDir, vCurDir) > 0;
}
/// The level direction of a vector; zero when it has none.
inline engine::Vec3 NomalizeYZero(const engine::Vec3& vnor) {
    return engine::Normalized(engine::Vec3(vnor.x, 0, vnor.z));
}

/// Rates are percentages.
template <class T>
T CalRate(T fValue, float fRate) {
    return static_cast<T>(static_cast<double>(fValue) * fRate / 100);
}
inline float AddRate(float fValue, float fRate) { return fValue + CalRate(fValue, fRate); }
inline float GetRate(double fMax, double fValue) { return static_cast<float>(100 / fMax * fValue); }
inline float GetRate(double fMin, double fMax, double fValue) { return GetRate(fMax - fMin, fValue - fMin); }
inline float LengthScale(float xMax, float xCur, float getMax) { return xCur == 0 ? 0 : xCur * getMax / xMax; }
/// Scales a size so that its longer side is `fMaxValue`.
void CalWidthHeightMaxValueRate(float fWidgetWidth, float fWidgeHeight, float fMaxValue, float& outWidth,
                                float& outHeight);
/// Gives a sprite its picture's shape at that size.
void CalWidthHeightMaxValueRate(engine::Sprite& sprite, float fMaxValue);

/// Components are 0..255.
constexpr engine::Color GetColor(float r, float g, float b, float a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
}
/// Packed colours hold alpha, red, green and blue from the top byte down.
engine::Color UIntToColor(uint32_t color);
inline engine::Color IntToColor(int color) { return UIntToColor(static_cast<uint32_t>(color)); }
Color32 IntARGBToColor32(int color);
int Color32ToIntARGB(Color32 color32);
int Color32ToIntRGB(Color32 color32);
/// Reads "RRGGBB"; black when the text is no colour.
engine::Color ColorConvert(std::string_view strColor);

}  // namespace VelmorMath
