/*
 * Fills numbered placeholders and writes numbers as text by working on decimal digits.
 * AppendFormat scans the pattern and hands each placeholder it can resolve to the argument's
 * AppendTo, which copies text, names non-finite values, and otherwise picks a style by the first
 * character of the number pattern. Hexadecimal works on the stored bits; the other styles round
 * and write the digits of one Decimal. Output is appended, so what the string already holds stays.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Text.h"

namespace engine {
namespace {

// The largest 64-bit number, 18446744073709551615, has 20 digits, so an integer never reaches the
// exponent form.
constexpr int kFloatDigits = 7, kDoubleDigits = 15, kIntegerDigits = 20, kWidestField = 99;

/// A number as decimal digits, so that it is rounded as it is read, not as it is stored.
class Decimal {
public:
    explicit Decimal(int64_t number, bool isUnsigned = false) : m_negative(!isUnsigned && number < 0) {
        // Negating after the cast also gives the size of the lowest int64_t, which no int64_t can
        // hold.
        const uint64_t size = m_negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
        // 1200 gets point 4, and dropping its zeros leaves the digits 12 with the point unmoved:
        // 0.12 times 10^4.
        m_point = m_count = static_cast<int>(std::to_chars(m_digits, std::end(m_digits), size).ptr - m_digits);
        DropTrailingZeros();
    }

    // Cutting to the digits the type can vouch for comes before any rounding by a pattern. The
    // double 1.005 is stored slightly below that, but 15 digits read 1.00500000000000, so "F2"
    // gives 1.01.
    Decimal(double number, int digits) : m_negative(number < 0), m_count(digits) {
        char text[40];
        const char* end =
            std::to_chars(text, std::end(text), std::abs(number), std::chars_format::scientific, digits - 1).ptr;
        m_digits[0] = text[0];
        std::copy_n(text + 2, digits - 1, m_digits + 1);
        // With 7 digits 123.456 is written "1.234560e+02": the exponent's sign stands at index 9,
        // and 2 becomes point 3 because the digits here start behind the point.
        m_point = *ParseInt({text + digits + 2, end}) + 1;
        DropTrailingZeros();
    }

    void AppendFixed(std::string& out, int leastWhole, int leastFraction, int mostFraction, bool grouped) {
        // Rounding comes first because it can move the point and remove every digit, and all below
        // depends on both.
        RoundTo(m_point + mostFraction);
        // Zero has no digits, so -0.004 with "F2" gives "0.00" without a sign.
        if (m_negative && m_count > 0) out += '-';
        for (int place = std::max(m_point, leastWhole); place > 0; --place) {
            out += DigitAt(m_point - place);
            // Place counts the whole digits still to write, this one included: 1234567 gets commas
            // after places 7 and 4.
            if (grouped && place > 1 && place % 3 == 1) out += ',';
        }
        // A negative point lengthens the fraction: 0.05 is digit 5 with point -1, so two places
        // are written, the first a padding zero.
        const int fraction = std::max(m_count - m_point, leastFraction);
        if (fraction > 0) out += '.';
        for (int i = 0; i < fraction; ++i) out += DigitAt(m_point + i);
    }

    void AppendGeneral(std::string& out, int precision) {
        // 0.0001 has point -3 and stays plain; 0.00001 has point -4 and becomes "1E-05".
        if (m_point <= precision && m_point > -4) return AppendFixed(out, 1, 0, kWidestField, false);
        const int exponent = std::exchange(m_point, 1) - 1;
        AppendFixed(out, 1, 0, kWidestField, false);
        out += exponent < 0 ? "E-" : "E+";
        Decimal(std::abs(exponent)).AppendFixed(out, 2, 0, 0, false);
    }

private:
    char DigitAt(int index) const { return index >= 0 && index < m_count ? m_digits[index] : '0'; }

    void DropTrailingZeros() {
        while (m_count > 0 && m_digits[m_count - 1] == '0') --m_count;
        // Zero has one form, no digits and point 0, whatever scale it was rounded at.
        if (m_count == 0) m_point = 0;
    }

    void RoundTo(int kept) {
        if (kept >= m_count) return;
        // A negative count reads as '0' here, so a number far below the last place becomes zero.
        const bool up = DigitAt(kept) >= '5';
        m_count = std::max(kept, 0);
        if (!up) return DropTrailingZeros();
        while (m_count > 0 && m_digits[m_count - 1] == '9') --m_count;
        // Nines were dropped to carry into the digit before them. If none is left the number
        // becomes a single 1 one place higher: 9.996 kept to 3 digits ends as 10.
        if (m_count > 0) {
            ++m_digits[m_count - 1];
        } else {
            m_digits[m_count++] = '1';
            ++m_point;
        }
    }

    bool m_negative;
    char m_digits[24];
    /// The number is 0.digits times ten to the power of the point.
    int m_count = 0, m_point = 0;
};

void AppendHex(std::string& out, uint64_t bits, int width, bool capitals) {
    char digits[16];
    const char* end = std::to_chars(digits, std::end(digits), bits, 16).ptr;
    out.append(std::max<ptrdiff_t>(width - (end - digits), 0), '0');
    for (const char* digit = digits; digit != end; ++digit) out += capitals && *digit >= 'a' ? *digit - 32 : *digit;
}

/// Whatever stands before and after the placeholders is copied.
void AppendPicture(std::string& out, Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) {
        out += picture;
        return;
    }
    const size_t end = picture.find_last_of("0#.") + 1;
    const std::string_view body = picture.substr(first, end - first), whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    // Whole places from the first '0' on are forced. "#,0.##" forces one whole digit and no
    // fraction, so 1234.5 gives "1,234.5"; "#" alone writes nothing for zero.
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));

    out += picture.substr(0, first);
    number.AppendFixed(out, static_cast<int>(forced.size() - std::count(forced.begin(), forced.end(), ',')),
                       static_cast<int>(fraction.rfind('0') + 1), static_cast<int>(fraction.size()),
                       Contains(whole, ","));
    out += picture.substr(end);
}

}  // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view pattern) const {
    if (m_kind == Kind::Text) {
        out += m_text;
        return;
    }
    // An integer leaves m_real at 0 and so passes this test.
    if (!std::isfinite(m_real)) {
        out += std::isnan(m_real) ? "NaN" : m_real > 0 ? "Infinity" : "-Infinity";
        return;
    }
    const int precision = m_kind == Kind::Integer ? kIntegerDigits
                          : m_kind == Kind::Float ? kFloatDigits
                                                  : kDoubleDigits;
    Decimal number = m_kind == Kind::Integer ? Decimal(m_integer, m_unsigned) : Decimal(m_real, precision);
    if (pattern.empty()) return number.AppendGeneral(out, precision);

    const auto width = [&](int fallback) {
        // A missing or unreadable width takes the fallback, and the clamp bounds the padding.
        return std::clamp(ParseInt(pattern.substr(1)).value_or(fallback), 0, kWidestField);
    };
    switch (pattern[0]) {
        case 'X':
        case 'x':
            // The mask removes the sign bits added by widening, so a 4-byte -1 gives FFFFFFFF.
            // Eight bytes skip it because a shift by 64 is undefined.
            return AppendHex(out, m_size == 8 ? m_integer : m_integer & ((int64_t{1} << 8 * m_size) - 1), width(0),
                             pattern[0] == 'X');
        case 'D':
        case 'd': return number.AppendFixed(out, std::max(width(1), 1), 0, 0, false);
        case 'F':
        case 'f': return number.AppendFixed(out, 1, width(2), width(2), false);
        case 'N':
        case 'n': return number.AppendFixed(out, 1, width(2), width(2), true);
        default: return AppendPicture(out, number, pattern);
    }
}

void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}" gives "{0}" and uses no
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (const size_t close = c == '{' ? pattern.find('}', i) : pattern.npos; close != pattern.npos) {
            const std::string_view inside = pattern.substr(i + 1, close - i - 1),
                                   digits = inside.substr(0, inside.find(':'));
            // As a size_t, -1 is above any argument count, so an unreadable index fails the same
            // test as one out of range. Then just the brace is copied and the scan goes on behind
            // it.
            if (const size_t index = ParseInt(digits).value_or(-1); index < arguments.size()) {
                arguments.begin()[index].AppendTo(out, inside.substr(std::min(digits.size() + 1, inside.size())));
                i = close;
                continue;
            }
        }
        out += c;
    }
}

std::string ToText(const FormatArgument& value, std::string_view numberPattern) {
    std::string text;
    value.AppendTo(text, numberPattern);
    return text;
}

}  // namespace engine
