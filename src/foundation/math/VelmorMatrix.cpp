/*
 * Builds and reads matrices whose rows hold a frame's axes and position, while glm stores columns.
 * Frames are therefore filled as columns and transposed, and the getters pick rows in that same
 * order: right, direction, up, position.
 */
#include "foundation/math/VelmorMatrix.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtx/euler_angles.hpp>

using engine::Mat4;
using engine::Normalized;
using engine::Vec3;
using engine::Vec4;

namespace VelmorMatrix {

Mat4 SetLocalMatrix(const Vec3& position, const Vec3& dir, const Vec3& up, const Vec3& right) {
    return glm::transpose(Mat4(Vec4(right, 0), Vec4(dir, 0), Vec4(up, 0), Vec4(position, 1)));
}

Mat4 SetLocalMatrix(const Vec3& position, const Vec3& dir, const Vec3& up) {
    Vec3 right = glm::cross(dir, up);
    // An up vector parallel to `dir` gives no right vector, so the world's up stands in.
    if (engine::NearlyEqual(right, {})) right = glm::cross(dir, engine::kUp);
    // Up is computed again from right and `dir`, so a leaning up vector still yields square axes.
    return SetLocalMatrix(position, Normalized(dir), Normalized(glm::cross(right, dir)), Normalized(right));
}

Vec3 GetRight(const Mat4& mat) { return glm::row(mat, 0); }
Vec3 GetDirection(const Mat4& mat) { return glm::row(mat, 1); }
Vec3 GetUp(const Mat4& mat) { return glm::row(mat, 2); }
Vec3 GetTranslation(const Mat4& mat) { return glm::row(mat, 3); }

Mat4 AxisAngle(float degrees, const Vec3& axis) {
    return engine::ComposePose({}, engine::AroundAxis(axis, degrees), Vec3(1));
}

Mat4 SetRotationMatrix(const Vec3& rotation) {
    // The untransposed product turns column vectors about x first; transposing keeps that order
    // for row vectors.
    return glm::transpose(glm::eulerAngleZYX(rotation.z, rotation.y, rotation.x));
}

// Indexing a glm matrix gives columns, so this does not read the rows that the getters above use.
engine::Quat QuaternionFromMatrix(const Mat4& m) { return engine::Facing(Vec3(m[2]), Vec3(m[1])); }

}  // namespace VelmorMatrix
