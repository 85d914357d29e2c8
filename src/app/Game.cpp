#include "app/Game.h"

#include "app/GameMenus.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

void PlugGame(engine::World& world, const GameOptions&) {
    world.Provide<PlayerMenus>(std::make_unique<GameMenus>());
    world.Provide<FeatureScreens>(std::make_unique<GameFeatureScreens>());
    world.Provide<CheatWarningPort>(std::make_unique<CheatWarning>());
}

void StartGame(engine::World& world, const GameOptions& options) {
    PlugGame(world, options);
    if (!options.firstScene.empty()) world.GetScenes().Load(options.firstScene);
}
