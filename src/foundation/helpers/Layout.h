#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
class Panel;
}  // namespace engine

namespace VelmorFuntion {

/// The place of an item in a row that is centred on 0.
inline float GetPosForCenterSort(int nFullCount, int nCurCountFromLeft, float fGap) {
    return (static_cast<float>(nCurCountFromLeft) - static_cast<float>(nFullCount - 1) / 2) * fGap;
}

/// One of `nFullCount` level directions that are spread evenly round a circle.
engine::Vec3 GetRoundDirection(int nIndex, int nFullCount, const engine::Vec3& vBaseDir = engine::kForward);
/// The same in the plane of the screen, anticlockwise from up unless reversed.
engine::Vec3 GetRoundDirection2D(int nIndex, int nFullCount, bool bReverse);

/// Lets a list glide until its line `nCurLine`, counted from 1, is in view. `tran` is the scrolled content.
void AutoScroll(const engine::Node& tran, engine::Panel& panelScroll, int nItemHeight, int nCurLine, int nMaxLine,
                float fOffset);

}  // namespace VelmorFuntion
