#pragma once

#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

/// Numbers, times and colours as the labels show them.
namespace VelmorFuntion {

/// With ',' between groups of three digits. A double shows up to two decimals, a float up to three.
template <std::integral T>
std::string PositionalNumber(T value) {
    return engine::ToText(value, "#,0");
}
/// An endless amount, as a cost or a score past any play, shows as the sign of one, and one that is no number as 0.
std::string PositionalNumber(double value);
inline std::string PositionalNumber(float value) {
    return std::isfinite(value) ? engine::ToText(value, "#,0.###") : PositionalNumber(double{value});
}

/// Which fields of a time are shown. A viewed field that is zero is left out unless it is forced.
///
///     FormatRemainTime(left, {.bViewMinutes = true, .bViewSeconds = true, .bForceViewChecked = true})  // "05:09"
struct RemainTimeView {
    bool bViewDay = false, bViewHours = false, bViewMinutes = false, bViewSeconds = false, bViewMilliseconds = false;
    /// Forces every viewed field.
    bool bForceViewChecked = false;
    /// The day field counts hours, and there is no hour field.
    bool bViewDayHours = false;
    bool bForceViewDay = false, bForceViewHour = false, bForceViewMinutes = false, bForceViewSeconds = false,
         bForceViewMilliseconds = false;
};

/// "01:05:09".
inline constexpr RemainTimeView kHoursToSeconds{
    .bViewHours = true, .bViewMinutes = true, .bViewSeconds = true, .bForceViewChecked = true};
/// "05:09".
inline constexpr RemainTimeView kMinutesAndSeconds{
    .bViewMinutes = true, .bViewSeconds = true, .bForceViewChecked = true};
/// "02:03:04:05", "03:00:05" or "04:05".
inline constexpr RemainTimeView kDaysToSeconds{.bViewDay = true,
                                               .bViewHours = true,
                                               .bViewMinutes = true,
                                               .bViewSeconds = true,
                                               .bForceViewMinutes = true,
                                               .bForceViewSeconds = true};
/// "05.25".
inline constexpr RemainTimeView kSecondsAndHundredths{
    .bViewSeconds = true, .bViewMilliseconds = true, .bForceViewChecked = true};

/// When no field is shown, the text is the plain seconds.
std::string FormatRemainTime(engine::Duration remainTime, const RemainTimeView& view);
inline std::string FormatRemainTime(float fTime, const RemainTimeView& view) {
    return FormatRemainTime(engine::Duration::FromSeconds(fTime), view);
}
/// With a unit after each field in place of the separators.
std::string FormatRemainTimeLanguage(engine::Duration remainTime, const RemainTimeView& view, std::string_view strDay,
                                     std::string_view strHour, std::string_view strMinute, std::string_view strSecond,
                                     std::string_view strMillisecond);

/// Cut to the second, and marked as UTC.
engine::DateTime SetUtcDateTime(engine::DateTime time);
inline engine::DateTime SetUtcDateTime(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second, engine::DateKind::Utc};
}

/// Gives a colour to all of the text that has none of its own.
std::string SettingLabelStringDefaultColor(std::string_view str, const engine::Color& defaultColor);
/// Keeps the label's tint off the coloured stretches.
std::string SettingLabelStringTextColorIgnore(std::string_view str);

}  // namespace VelmorFuntion
