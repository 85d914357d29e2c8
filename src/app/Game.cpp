/*
 * Fits the game's implementations into the engine's world and can then load a first scene.
 * StartGame goes through PlugGame, which sets up the services before the menus and screens, so all
 * of them are in place by the time a scene is asked for. The world is handed ownership of each
 * object it is provided with.
 */
#include "app/Game.h"

#include "app/GameMenus.h"
#include "data/server/ContentServer.h"
#include "data/time/TimeService.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "flow/system/CorvaneGameSystem.h"
#include "online/ads/UIVideoCard.h"
#include "online/analytics/AnalyticsService.h"
#include "online/leagues/LeagueService.h"
#include "online/notifications/NotificationScheduler.h"
#include "online/ports/GameOnlineServices.h"
#include "online/ports/GameUIOnline.h"
#include "online/social/LocalGameService.h"

namespace {

void PlugServices(engine::World& world, const GameOptions& options) {
    // An empty address leaves the service with the one it already has; the next two options work
    // the same way.
    if (!options.timeServiceAddress.empty()) world.Get<TimeService>().SetAddress(options.timeServiceAddress);
    if (!options.contentServerAddress.empty()) ContentServer::Get().SetAddress(options.contentServerAddress);
    if (!options.leaderboardAddress.empty()) LeagueService::Get().SetAddress(options.leaderboardAddress);
    world.Provide<GameService>(std::make_unique<LocalGameService>(options.cloudFolder));
    // Only the primary network is set here, on an object that the world hands out, and a network
    // set earlier is destroyed.
    world.Get<AdNetworks>().primary = std::make_unique<VideoCardNetwork>();
    world.Provide<AnalyticsService>(std::make_unique<LocalAnalytics>());
    world.Provide<NotificationScheduler>(std::make_unique<DesktopNotifications>());
    world.Provide<OnlineServices>(std::make_unique<GameOnlineServices>());
    world.Provide<UIOnline>(std::make_unique<GameUIOnline>());
}

}  // namespace

void PlugGame(engine::World& world, const GameOptions& options) {
    PlugServices(world, options);
    world.Provide<SaveEntry>(std::make_unique<CorvaneGameSystem::Entry>());
    world.Provide<PlayerMenus>(std::make_unique<GameMenus>());
    world.Provide<FeatureScreens>(std::make_unique<GameFeatureScreens>());
    world.Provide<CheatWarningPort>(std::make_unique<CheatWarning>());
}

void StartGame(engine::World& world, const GameOptions& options) {
    PlugGame(world, options);
    // With no first scene named, the world is left plugged and no load is requested.
    if (!options.firstScene.empty()) world.GetScenes().Load(options.firstScene);
}
