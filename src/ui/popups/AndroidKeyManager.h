#pragma once

#include "engine/core/Enum.h"

QUORVI_ENUM(AndroidKeyReult, AKR_None, AKR_Home, AKR_Back, AKR_Menu);

/// The device's keys, of which Escape is the back key, and the question that the back key ends in.
namespace AndroidKeyManager {

/// The key that is held: it is reported in every frame until it is let go.
AndroidKeyReult CheckKey();
/// Asks whether to quit, unless a box that must be answered is showing.
void MessageApplicationQuit();

}  // namespace AndroidKeyManager
