#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in ticks of 100 nanoseconds.
struct Duration {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    /// These round to whole milliseconds. Anything beyond 10,000 years is cut to that, and NaN gives zero.
    static Duration FromMilliseconds(double milliseconds);
    static Duration FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static Duration FromMinutes(double minutes) { return FromMilliseconds(minutes * 60e3); }
    static Duration FromHours(double hours) { return FromMilliseconds(hours * 3600e3); }
    static Duration FromDays(double days) { return FromMilliseconds(days * 86400e3); }

    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    /// The fields of "days.hours:minutes:seconds.milliseconds", all with the duration's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    Duration operator+(Duration other) const { return {ticks + other.ticks}; }
    Duration operator-(Duration other) const { return {ticks - other.ticks}; }
    Duration operator-() const { return {-ticks}; }
    auto operator<=>(const Duration&) const =
        default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
};

enum class DateKind { Unspecified, Utc, Local };

/// A reading of a clock between the years 1 and 9999. Comparing and subtracting ignore the kind.
class DateTime {
public:
    /// The first moment of the year 1.
    DateTime() = default;
    /// Ticks since then, cut to the calendar's range.
    explicit DateTime(int64_t ticks, DateKind kind = DateKind::Unspecified);
    /// For dates written in code; an impossible one gives the year 1. Use `FromFields` on outside input.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, DateKind kind = DateKind::Unspecified);
    /// Reads "2016-01-31", optionally followed by 'T' or a blank, "12:30", seconds, a fraction and a zone. "Z" gives
    /// UTC; an offset gives the local time of a zone `localOffset` ahead of UTC.
    static std::optional<DateTime> ParseIso(std::string_view text, Duration localOffset = {});

    /// "2016-01-31T12:30:05.25": the fraction without trailing zeros, then "Z" for UTC or the offset for local time.
    std::string ToIso(Duration localOffset = {}) const;
    /// Replaces "yyyy", "MM", "dd", "HH", "mm" and "ss" in the pattern.
    std::string ToText(std::string_view pattern) const;

    int64_t Ticks() const { return m_ticks; }
    DateKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((m_ticks / Duration::kTicksPerDay + 1) % 7); }
    Duration TimeOfDay() const { return {m_ticks % Duration::kTicksPerDay}; }
    DateTime Midnight() const { return *this - TimeOfDay(); }
    DateTime WithKind(DateKind kind) const { return DateTime(m_ticks, kind); }

    DateTime operator+(Duration span) const { return DateTime(m_ticks + span.ticks, m_kind); }
    DateTime operator-(Duration span) const { return *this + -span; }
    Duration operator-(DateTime other) const { return {m_ticks - other.m_ticks}; }
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    int64_t m_ticks = 0;
    DateKind m_kind = DateKind::Unspecified;
};

}  // namespace engine
