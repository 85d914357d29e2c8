/*
 * Turns numbers, durations and colour-tagged label texts into display strings. Both remaining-time
 * functions run through JoinFields, which asks FieldsOf what to show and differs between them only
 * in the separators and units it gets. Both colour functions run through RewriteStretches and
 * differ only in their patterns. Nothing is kept between calls.
 */
#include "foundation/helpers/ValueTexts.h"

#include <array>
#include <cmath>

#include "foundation/helpers/Extentions.h"

namespace VelmorFuntion {

std::string PositionalNumber(double value) {
    // These two cases come before the number pattern, which is meant for finite values. The float
    // overload sends its own infinities and NaN here as well.
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) return value < 0 ? "-\u221e" : "\u221e";
    return engine::ToText(value, "#,0.##");
}
namespace {

struct TimeField {
    bool shown;
    int value;
};

/// Days, hours, minutes, seconds and hundredths.
std::array<TimeField, 5> FieldsOf(engine::Duration time, const RemainTimeView& view) {
    const auto shown = [&view](bool viewed, int value, bool forced) {
        return viewed && (view.bForceViewChecked || forced || value > 0);
    };
    // Shown days force the hours, so two days and five seconds under kDaysToSeconds read
    // "02:00:00:05".
    const bool days = shown(view.bViewDay, time.Days(), view.bForceViewDay);
    // After days, hours cannot be left out: the days would read as hours.
    const bool hours = shown(view.bViewHours && !view.bViewDayHours, time.Hours(), view.bForceViewHour || days);
    // With bViewDayHours the first field carries the hours of the whole days too: 1 day and 3
    // hours give 27. The last field turns milliseconds into hundredths, so 257 becomes 25.
    return {
        {{days, view.bViewDayHours ? time.Days() * 24 + time.Hours() : time.Days()},
         {hours, time.Hours()},
         {shown(view.bViewMinutes, time.Minutes(), view.bForceViewMinutes), time.Minutes()},
         {shown(view.bViewSeconds, time.Seconds(), view.bForceViewSeconds), time.Seconds()},
         {shown(view.bViewMilliseconds, time.Milliseconds(), view.bForceViewMilliseconds), time.Milliseconds() / 10}}};
}

using FieldTexts = std::array<std::string_view, 5>;

std::string JoinFields(engine::Duration time, const RemainTimeView& view, const FieldTexts& separators,
                       const FieldTexts& units) {
    const auto fields = FieldsOf(time, view);
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        // A separator belongs to the field it precedes and is written only when some text is
        // already there. The first shown field therefore has none, whichever it is: 5 minutes 9
        // seconds give "05", then ":09".
        if (fields[i].shown)
            engine::AppendFormat(text, "{0}{1:00}{2}", {text.empty() ? "" : separators[i], fields[i].value, units[i]});
    }
    return text.empty() ? engine::ToText(time.Seconds()) : text;
}

/// Rewrites each plain stretch ("{0}") and the coloured one after it ("{1}"); a last plain stretch by `lastPattern`.
std::string RewriteStretches(std::string_view text, std::string_view pattern, std::string_view lastPattern) {
    constexpr std::string_view kColorEnd = "[-]";
    std::string out;
    for (;;) {
        // Without a '[' the second search starts at npos and fails too, which ends the loop. An
        // opening tag that is never closed also ends it, and the rest counts as plain text.
        const size_t start = text.find('['), close = text.find(kColorEnd, start);
        if (close == text.npos) break;
        const size_t end = close + kColorEnd.size();
        engine::AppendFormat(out, pattern, {text.substr(0, start), text.substr(start, end - start)});
        // The positions found above count from the start of the current view, so the view is
        // shortened only after both stretches are copied out.
        text.remove_prefix(end);
    }
    // This runs even when nothing is left, so a text without coloured stretches is handled by this
    // line alone.
    engine::AppendFormat(out, lastPattern, {text});
    return out;
}

}  // namespace

std::string FormatRemainTime(engine::Duration remainTime, const RemainTimeView& view) {
    return JoinFields(remainTime, view, {"", ":", ":", ":", "."}, {});
}

std::string FormatRemainTimeLanguage(engine::Duration remainTime, const RemainTimeView& view, std::string_view strDay,
                                     std::string_view strHour, std::string_view strMinute, std::string_view strSecond,
                                     std::string_view strMillisecond) {
    // The first field counts hours under bViewDayHours, so it takes the hour unit.
    return JoinFields(remainTime, view, {},
                      {view.bViewDayHours ? strHour : strDay, strHour, strMinute, strSecond, strMillisecond});
}

engine::DateTime SetUtcDateTime(engine::DateTime time) {
    // The ticks are only rounded down to a whole second; no zone offset is applied, so the caller
    // must pass a time that is already UTC.
    return engine::DateTime(time.Ticks() - time.Ticks() % engine::Duration::kTicksPerSecond, engine::DateKind::Utc);
}

std::string SettingLabelStringDefaultColor(std::string_view str, const engine::Color& defaultColor) {
    if (defaultColor == engine::kWhite) return std::string(str);
    // The plain part goes inside the new tags and the coloured part stays outside: with HEX for
    // the colour, "a[FF0000]b[-]c" becomes "[HEX]a[-][FF0000]b[-][HEX]c[-]".
    const std::string colored = "[" + Extentions::ToHexString(defaultColor) + "]{0}[-]";
    return RewriteStretches(str, colored + "{1}", colored);
}

std::string SettingLabelStringTextColorIgnore(std::string_view str) {
    // "a[FF0000]b[-]c" becomes "a[c][FF0000]b[-][/c]c".
    return RewriteStretches(str, "{0}[c]{1}[/c]", "{0}");
}

}  // namespace VelmorFuntion
