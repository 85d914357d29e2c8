#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

/// Game-wide functions. Those that need tables or the player's state stand in the layers that have them.
namespace GlobalFuntion {

/// Files in the data folder.
inline constexpr const char* strGameDataName = "/playergame.bytes";
inline constexpr const char* strGameDataJsonName = "/playergamet.bytes";
inline constexpr const char* strRestBonusRewardName = "/playrerest.bytes";

/// A new unit id: 101, 102 and so on in each run.
int GetCreateCUID();

/// Asks for a view of that size, or, on a smaller screen, the largest of its shape that fits, and returns the size
/// asked for.
engine::Size SetResolution(int nWidth, int nHeight);

/// The size that screens are laid out for, or the view's in pixels while there is no UI.
float GetScreenWidth();
float GetScreenHeight();

/// The point of the UI camera's world that lies over a point of the game's; zero without both cameras.
engine::Vec3 CalcFollowPosition(const engine::Camera* gameCamera, const engine::Camera* uiCamera,
                                const engine::Vec3& vTargetPos);

}  // namespace GlobalFuntion
