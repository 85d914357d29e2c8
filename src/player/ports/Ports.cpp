/*
 * Fetches both ports from the current world, which decides the implementation that answers.
 */
#include "engine/scene/World.h"
#include "player/ports/OnlineServices.h"
#include "player/ports/PlayerMenus.h"

OnlineServices& OnlineServices::Get() { return engine::TheWorld().Get<OnlineServices>(); }
PlayerMenus& PlayerMenus::Get() { return engine::TheWorld().Get<PlayerMenus>(); }
