/*
 * Binds each flag straight to a field of the caller's options, which CLI11 fills during parsing,
 * so the options must outlive the parse.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"

void AddGameFlags(CLI::App& flags, GameOptions& options) {
    flags.add_option("--cloud-folder", options.cloudFolder, "Keep the account and the cloud save in this folder");
    flags.add_option("--time-service", options.timeServiceAddress, "The address of a web time service");
    flags.add_option("--content-server", options.contentServerAddress, "The address of a content server");
    flags.add_option("--leaderboard", options.leaderboardAddress, "The address of a web leaderboard");
}
