#include "app/Game.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

void PlugGame(engine::World&, const GameOptions&) {}

void StartGame(engine::World& world, const GameOptions& options) {
    PlugGame(world, options);
    if (!options.firstScene.empty()) world.GetScenes().Load(options.firstScene);
}
