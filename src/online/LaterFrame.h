#pragma once

#include "foundation/CorvaneEventListener.h"

/// Raises the listener at the start of the next frame, after those handed in before it. Services answer this way
/// because their callers open a wait screen only after the request has returned.
void OnLaterFrame(CorvaneEventListener listener);
