#pragma once

#include "engine/core/Enum.h"

namespace VelmorMath {

QUORVI_ENUM_CLASS(EaseType, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
                  easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine,
                  easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc,
                  easeInOutCirc, linear, spring, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack,
                  easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic, punch);
using enum EaseType;

/// The curve from start to end at the position `fValue`, normally 0..1. `punch` gives the position itself.
float EasingCurves(float fStart, float fEnd, float fValue, EaseType etype);
/// Blends two angles the short way round.
float clerp(float start, float end, float value);
/// A swing about zero that dies away between the positions 0 and 1.
float Punch(float amplitude, float value);

}  // namespace VelmorMath
