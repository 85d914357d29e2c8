#pragma once

/// Settings of the device itself.
namespace SystemFuntion {

/// A negative time-out keeps the display awake for as long as the game shows; any other leaves it to the desktop,
/// which keeps its own time-out.
void SetSleepTimeOut(int nTimeOut);

/// Desktops cannot vibrate.
inline void PlayVibrate(short) {}
inline void PlayVibrate(bool) {}

}  // namespace SystemFuntion
