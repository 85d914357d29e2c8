/*
 * Converts between calendar fields, ISO text and a single count of ticks since the start of the
 * year 1. The date library does the calendar arithmetic; the rest works on the ticks. Dates made
 * from ticks pass through one clamping constructor, while FromFields and ParseIso answer
 * impossible fields with nothing. The kind is only a label beside the ticks, so changing it does
 * not move the time.
 */
#include "engine/core/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr date::sys_days kFirstDay = date::year{1} / 1 / 1;
// One tick before the year 10000 begins.
constexpr int64_t kLastTick =
    (date::sys_days(date::year{10000} / 1 / 1) - kFirstDay).count() * Duration::kTicksPerDay - 1;

date::year_month_day CalendarDay(int64_t ticks) { return kFirstDay + date::days(ticks / Duration::kTicksPerDay); }

/// Reads a date's text from left to right, and remembers whether anything was amiss.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Skip(char c) {
        const bool found = rest.starts_with(c);
        if (found) rest.remove_prefix(1);
        return found;
    }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    // Takes exactly `count` digits; running short sets `failed` and returns what was read so far.
    // Callers can therefore read on and check once at the end.
    int Digits(int count) {
        int number = 0;
        for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1)) number = number * 10 + rest[0] - '0';
        failed |= count > 0;
        return number;
    }
    int After(char separator) {
        failed |= !Skip(separator);
        return Digits(2);
    }
    Duration Fraction() {
        Duration fraction;
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 ticks. From the eighth digit on the unit is 0,
        // so further digits are consumed but add nothing.
        for (int64_t unit = Duration::kTicksPerSecond / 10; AtDigit(); unit /= 10) fraction.ticks += unit * Digits(1);
        return fraction;
    }
};

}  // namespace

Duration Duration::FromMilliseconds(double milliseconds) {
    // In whole milliseconds, so that the rounded count times the ticks in one stays within the calendar.
    constexpr int64_t kLongestMilliseconds = kLastTick / kTicksPerMillisecond;
    constexpr auto kLongest = static_cast<double>(kLongestMilliseconds);
    // Clamping does not catch NaN, and rounding it to an integer has no defined result.
    if (std::isnan(milliseconds)) return {};
    return {std::llround(std::clamp(milliseconds, -kLongest, kLongest)) * kTicksPerMillisecond};
}

DateTime::DateTime(int64_t ticks, DateKind kind) : m_ticks(std::clamp<int64_t>(ticks, 0, kLastTick)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : DateTime(FromFields(year, month, day, hour, minute, second, kind).value_or(DateTime())) {}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                             DateKind kind) {
    const auto within = [](int field, int first, int last) { return field >= first && field <= last; };
    // The ranges are checked first because the date library keeps its fields in narrow types,
    // where a month of 257 could pass for 1. The `ok` below then catches days that the month
    // lacks, such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const date::year_month_day calendarDay = date::year{year} / month / day;
    if (!calendarDay.ok()) return std::nullopt;
    const int64_t days = (date::sys_days(calendarDay) - kFirstDay).count();
    return DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * Duration::kTicksPerSecond, kind);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, Duration localOffset) {
    Scanner in{Trim(text)};
    const int year = in.Digits(4), month = in.After('-'), day = in.After('-');
    int hour = 0, minute = 0, second = 0;
    Duration shift;
    if (in.Skip('T') || in.Skip(' ')) {
        hour = in.Digits(2);
        minute = in.After(':');
        if (in.Skip(':')) second = in.Digits(2);
        if (in.Skip('.')) shift = in.Fraction();
    }
    DateKind kind = DateKind::Unspecified;
    if (in.Skip('Z')) {
        kind = DateKind::Utc;
    } else if (const int sign = in.Skip('+') ? 1 : in.Skip('-') ? -1 : 0) {
        // Read in a statement of its own, because the order in which the operands of a sum are
        // evaluated is not fixed.
        const int hours = in.Digits(2);
        // Taking off the text's own offset gives UTC, and adding `localOffset` gives local time:
        // 12:00+02:00 with a local offset of one hour is shifted by -1 hour to 11:00.
        shift = shift + localOffset - Duration::FromMinutes(sign * (hours * 60 + in.After(':')));
        kind = DateKind::Local;
    }
    const auto parsed = FromFields(year, month, day, hour, minute, second, kind);
    if (in.failed || !in.rest.empty() || !parsed) return std::nullopt;
    // Applied to the finished date, since the shift may carry it into another day or year.
    return *parsed + shift;
}

std::string DateTime::ToIso(Duration localOffset) const {
    std::string text = ToText("yyyy-MM-ddTHH:mm:ss");
    if (const int64_t fraction = m_ticks % Duration::kTicksPerSecond) {
        text += Format(".{0:0000000}", fraction);
        // The fraction is not zero, so stripping stops at one of its digits: 2,500,000 ticks are
        // written as .2500000 and end as .25.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_kind == DateKind::Utc) text += 'Z';
    // The hours of an offset of -00:30 are 0, so the sign has to come from the ticks. The offset
    // is only written here, not added to the time.
    if (m_kind == DateKind::Local)
        text += Format("{0}{1:00}:{2:00}", localOffset.ticks < 0 ? "-" : "+", std::abs(localOffset.Hours()),
                       std::abs(localOffset.Minutes()));
    return text;
}

std::string DateTime::ToText(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // The inner loop ends because the digits put in cannot form another field name. Case matters:
    // "MM" is the month and "mm" the minute.
    for (const auto& [name, value] : fields)
        for (size_t at; (at = text.find(name)) != text.npos;)
            text.replace(at, name.size(), engine::ToText(value, name.size() == 4 ? "D4" : "D2"));
    return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(m_ticks).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(m_ticks).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(m_ticks).day()); }

}  // namespace engine
