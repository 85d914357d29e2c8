#pragma once

#include "engine/core/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

/// The embedded league services. They speak the forms of the real ones, and hold only scores that were really posted.
namespace LocalLeagues {

/// The league of this week, from Monday to Monday in UTC. Every fourth is a goal league.
engine::HttpReply Calendar(engine::DateTime now);
engine::HttpReply BossRumbleBoard();

/// Answers a leaderboard request, "CODE/pipe" and the like, from the boards kept in that folder.
engine::HttpReply Answer(std::string_view path, const engine::Folder& folder, engine::DateTime now);

}  // namespace LocalLeagues
