#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"
#include "engine/platform/Http.h"

/// The way to the web leaderboard and to the calendars that name its boards. Without addresses both are answered in
/// process: the boards from the data folder, and the calendars from the date.
class LeagueService {
public:
    static constexpr std::string_view kLeagueCalendar = "corvane_league_2.json",
                                      kBossRumbleBoard = "corvane_bossrumblerank.json";

    static LeagueService& Get();
    /// Starts with the address of the build's settings.
    LeagueService();

    void SetAddress(std::string address);
    /// Each piece of the path is escaped, so none can change what is asked for.
    engine::HttpRequest Ask(std::initializer_list<std::string_view> path) const;

    /// Leaves `calendar` empty, with a warning, when the file cannot be had.
    engine::Routine FetchCalendar(std::string_view fileName, std::optional<engine::Value>& calendar) const;

private:
    std::string leaderboardServiceUrl;
};
