#include "online/leagues/LeagueService.h"

#include "BuildSettings.h"
#include "data/server/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"
#include "online/leagues/LocalLeagues.h"

namespace {

constexpr std::string_view kEmbeddedAddress = "embedded://leaderboard/";

engine::DateTime Now() { return engine::TheWorld().GetClock().UtcNow(); }

/// A piece of only dots would be resolved as a step up the path, which escaping alone does not prevent.
std::string EscapePiece(std::string_view piece) {
    if (piece.find_first_not_of('.') == piece.npos) return engine::ReplaceAll(piece, ".", "%252E");
    return engine::ReplaceAll(engine::Http::Escape(piece), "%20", "+");
}

}  // namespace

LeagueService& LeagueService::Get() { return engine::TheWorld().Get<LeagueService>(); }

LeagueService::LeagueService() {
    SetAddress(BuildSettings::kLeaderboardAddress);
    // The content server lays its own route first, so that these two come before it.
    ContentServer::Get();
    engine::Http& http = engine::TheWorld().GetHttp();
    const std::string folder(ContentServer::kEmbeddedAddress);
    http.Route(folder + std::string(kLeagueCalendar), [](std::string_view) { return LocalLeagues::Calendar(Now()); });
    http.Route(folder + std::string(kBossRumbleBoard),
               [](std::string_view) { return LocalLeagues::BossRumbleBoard(); });
    http.Route(std::string(kEmbeddedAddress), [](std::string_view path) {
        return LocalLeagues::Answer(path, engine::TheWorld().DataFolder(), Now());
    });
}

void LeagueService::SetAddress(std::string address) {
    leaderboardServiceUrl = address.empty() ? std::string(kEmbeddedAddress) : std::move(address);
    if (!leaderboardServiceUrl.ends_with('/')) leaderboardServiceUrl += '/';
}

engine::HttpRequest LeagueService::Ask(std::initializer_list<std::string_view> path) const {
    std::vector<std::string> pieces;
    for (const std::string_view piece : path) pieces.push_back(EscapePiece(piece));
    return engine::TheWorld().GetHttp().Get(leaderboardServiceUrl + engine::Join(pieces, "/"),
                                            {.timeoutSeconds = 10, .maxBytes = 1 << 20});
}

engine::Routine LeagueService::FetchCalendar(std::string_view fileName, std::optional<engine::Value>& calendar) const {
    const engine::HttpRequest request = engine::TheWorld().GetHttp().Get(ContentServer::Get().AddressOf(fileName));
    co_await engine::Finished(request);
    if (request.Failed()) {
        engine::LogWarning("Patch Fail ({0})", request.Error());
        co_return;
    }
    // A reply that is no JSON names no leagues, as one without the list does.
    calendar = engine::ParseJson(request.Body()).value_or(engine::Value());
}
