#pragma once

#include "engine/core/Math.h"

/// Local frames and rotations as matrices. A frame keeps right, direction, up and position in its four rows.
namespace VelmorMatrix {

engine::Mat4 SetLocalMatrix(const engine::Vec3& position, const engine::Vec3& dir, const engine::Vec3& up,
                            const engine::Vec3& right);
/// Squares the frame up around `dir`.
engine::Mat4 SetLocalMatrix(const engine::Vec3& position, const engine::Vec3& dir, const engine::Vec3& up);

engine::Vec3 GetRight(const engine::Mat4& mat);
engine::Vec3 GetDirection(const engine::Mat4& mat);
engine::Vec3 GetUp(const engine::Mat4& mat);
engine::Vec3 GetTranslation(const engine::Mat4& mat);

/// Turns column vectors about a unit axis.
engine::Mat4 AxisAngle(float degrees, const engine::Vec3& axis);
/// Turns row vectors about x, then y, then z, by angles in radians.
engine::Mat4 SetRotationMatrix(const engine::Vec3& rotation);
/// The rotation that faces along the third column, with the second as up.
engine::Quat QuaternionFromMatrix(const engine::Mat4& m);

}  // namespace VelmorMatrix
