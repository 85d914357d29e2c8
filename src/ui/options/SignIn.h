#pragma once

#include "engine/core/Routine.h"

/// Blocks the screen until a sign-in or sign-out has ended and, after a sign-in, until the cloud save has been read.
engine::Routine WaitForSignIn(bool bLogin);
