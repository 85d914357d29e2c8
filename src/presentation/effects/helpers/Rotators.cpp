/*
 * Turns nodes a little at a time about their own axes: by a fixed angle per frame, by speeds over
 * time, or to and fro along a curve in fixed steps. All go through one helper, which normalizes
 * the result so that rounding errors do not build up.
 */
#include "presentation/effects/helpers/Rotators.h"

#include "engine/scene/World.h"

QUORVI_COMPONENT(rotate);
QUORVI_COMPONENT(RotateObject);
QUORVI_COMPONENT(RotationAnimation);

namespace {

void TurnAboutOwnAxis(engine::Node& node, const engine::Vec3& axis, float degrees) {
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * engine::AroundAxis(axis, degrees)));
}

}  // namespace

void rotate::OnFrame() { TurnAboutOwnAxis(GetNode(), engine::kRight, 0.2f); }

void RotateObject::Describe(engine::Fields& fields) {
    fields.Add("xSpeed", xSpeed);
    fields.Add("ySpeed", ySpeed);
    fields.Add("zSpeed", zSpeed);
}

void RotateObject::OnFrame() {
    // A speed of 1 gives 30 degrees a second. The order of the three turns matters, as each one
    // tilts the axes of the next.
    const float step = engine::DeltaTime() * 30;
    TurnAboutOwnAxis(GetNode(), engine::kUp, step * ySpeed);
    TurnAboutOwnAxis(GetNode(), engine::kForward, step * zSpeed);
    TurnAboutOwnAxis(GetNode(), engine::kRight, step * xSpeed);
}

void RotationAnimation::Describe(engine::Fields& fields) {
    fields.Add("rotationCurve", rotationCurve);
    fields.Add("RotationVector", RotationVector);
    fields.Add("speed", speed);
    fields.Add("intensity", intensity);
    fields.Add("timeOffset", timeOffset);
}

void RotationAnimation::OnFixedStep() {
    // Swingers that share an offset swing together, however late each came.
    const double time = (engine::TheWorld().FixedTime() + timeOffset) * speed;
    // The direction flips with each whole unit of time: 0.5 gives -1, 1.5 gives +1. The curve
    // receives the running time, not its fraction.
    const float sign = static_cast<int64_t>(time) % 2 == 0 ? -1.0f : 1.0f;
    engine::Vec3 axis;
    axis[static_cast<int>(RotationVector)] = 1;
    TurnAboutOwnAxis(GetNode(), axis, sign * intensity * rotationCurve.Evaluate(static_cast<float>(time)));
}
