#pragma once

#include <string>

namespace CLI {
class App;
}
namespace engine {
class World;
}

/// What a start may choose differently from the build's settings.
struct GameOptions {
    std::string firstScene = "01_Title";
    /// Where the embedded game service keeps its account and cloud save; empty for a folder in the data folder.
    std::string cloudFolder;
    /// Empty for the build's settings.
    std::string timeServiceAddress, contentServerAddress, leaderboardAddress;
};

/// Adds the flags that set the options.
void AddGameFlags(CLI::App& flags, GameOptions& options);

/// Plugs the layers into one another, and the embedded services into the world. This is the one place that knows them
/// all.
void PlugGame(engine::World& world, const GameOptions& options = {});

/// Plugs the game in and asks for its first scene.
void StartGame(engine::World& world, const GameOptions& options = {});
