#include <CLI/CLI.hpp>

#include "app/Game.h"

void AddGameFlags(CLI::App&, GameOptions&) {}
