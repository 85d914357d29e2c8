#pragma once

#include "engine/scene/Fields.h"

/// Turns its node about its own x axis, by a fifth of a degree in each frame.
class rotate : public engine::Component {
    void OnFrame() override;
};

/// Spins its node about its own axes, by so many degrees in each thirtieth of a second.
class RotateObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFrame() override;

    float xSpeed = 0, ySpeed = 0, zSpeed = 0;
};

QUORVI_ENUM_CLASS(RotationVectorEnum, X, Y, Z);

/// Swings its node to and fro, at a rate that follows a curve.
class RotationAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFixedStep() override;

    engine::Curve rotationCurve;
    RotationVectorEnum RotationVector = RotationVectorEnum::Z;
    float speed = 0.25f, intensity = 2, timeOffset = 0;
};
