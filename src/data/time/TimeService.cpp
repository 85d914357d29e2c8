/*
 * Asks for the current time over HTTP, at the address from the build settings or, when that is
 * empty, at a route answered inside the program. The constructor registers that route, and Answer
 * writes the device's UTC time as JSON under the keys that TimeManager::TimeZone reads.
 */
#include "data/time/TimeService.h"

#include "BuildSettings.h"
#include "data/time/TimeManager.h"
#include "engine/platform/Json.h"

namespace {

constexpr const char* kEmbeddedAddress = "embedded://time/";

}  // namespace

TimeService::TimeService() : m_address(BuildSettings::kTimeServiceAddress) {
    engine::TheWorld().GetHttp().Route(kEmbeddedAddress, [](std::string_view) { return Answer(); });
}

engine::HttpRequest TimeService::Ask() const {
    // The title screen waits for this answer, so a dead service must not hold it for long.
    const engine::HttpLimits limits{.timeoutSeconds = 10, .maxBytes = 64 << 10};
    return engine::TheWorld().GetHttp().Get(m_address.empty() ? kEmbeddedAddress : m_address, limits);
}

engine::HttpReply TimeService::Answer() {
    const engine::DateTime now = engine::TheWorld().GetClock().UtcNow();
    // The enum starts with Monday, so the day number is shifted: 1 becomes 0, Monday, and 0
    // becomes 6, Sunday.
    const auto weekday = static_cast<DayOfWeekNameType>((now.DayOfWeek() + 6) % 7);
    // The number sent runs from 1 for Monday to 7 for Sunday. The name goes without its prefix,
    // which JsonDecode puts back.
    const engine::Value::Map reply{{"dayofweek", weekday + 1},
                                   {"dayofweekName", engine::EnumName(weekday).substr(kWeekdayPrefix.size())},
                                   {"year", now.Year()},
                                   {"month", now.Month()},
                                   {"day", now.Day()},
                                   {"hours", now.Hour()},
                                   {"minutes", now.Minute()},
                                   {"seconds", now.Second()},
                                   {"millis", now.TimeOfDay().Milliseconds()}};
    return {.body = engine::WriteJson(reply)};
}
