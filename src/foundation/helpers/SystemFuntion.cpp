/*
 * Passes on only the sign of the time-out, not its length.
 */
#include "foundation/helpers/SystemFuntion.h"

#include "engine/platform/Window.h"

namespace SystemFuntion {

void SetSleepTimeOut(int nTimeOut) { engine::Window::KeepDisplayAwake(nTimeOut < 0); }

}  // namespace SystemFuntion
