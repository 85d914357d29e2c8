#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace CLI {
class App;
}

/// Reads the flags and runs the body. Whatever goes wrong in either becomes one line and a non-zero exit code.
int RunProgram(CLI::App& flags, int count, char** arguments, const std::function<void()>& body);

/// Adds "--size WIDTHxHEIGHT".
void AddSizeFlag(CLI::App& flags, engine::Size& size);
