/*
 * Turns numbers and dates into the text the screens and store fields use, and reads them back.
 * Separators come from the caller, as a NumberStyle or a date separator string. FormatNumber
 * rounds, then trims and groups the snprintf text. ReadDate tries several separators through
 * ReadDateWith and its digit reader, and std::chrono checks that the day exists.
 */
#include "core/store/Formats.h"

#include "core/store/Table.h"
#include "core/text/TextUtils.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace gallowsby {

namespace {

// The page's byte closest to a separator, or 0 when it has none.
char SeparatorByte(char32_t c) {
    // Narrow and thin spaces map to the no-break space byte, and the typographic apostrophe maps
    // to the plain one. Other code points pass through only when they are printable ASCII or in
    // the single-byte upper range.
    if (c == U'\u202F' || c == U'\u2009') return '\xA0';
    if (c == U'\u2019') return '\'';
    if ((c > 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    return 0;
}

} // namespace

NumberStyle SingleByteSeparators(char32_t thousands, char32_t point) {
    NumberStyle style;
    style.Point = SeparatorByte(point) != 0 ? SeparatorByte(point) : '.';
    style.Thousands = SeparatorByte(thousands);
    // A missing or clashing thousands separator becomes whichever byte the point is not: with
    // point ',' it is '.', otherwise ','.
    if (style.Thousands == 0 || style.Thousands == style.Point) style.Thousands = style.Point == ',' ? '.' : ',';
    return style;
}

NumberStyle StyleOf(const IClock& clock) {
    return {clock.ThousandsSeparator(), clock.DecimalPoint()};
}

std::string FormatNumber(double value, int minDecimals, int maxDecimals, bool group, NumberStyle style) {
    // Traced for 1234.5 with (0, 2, true): scale is 100, scaled is 123450, the text is "1234.50",
    // the fraction is trimmed to "5", and grouping gives "1,234.5".
    const double scale = std::pow(10.0, maxDecimals);
    // Half away from zero, with a nudge for values like 2.675 that binary holds just below.
    double scaled = std::round(value * scale * (1.0 + 1e-12));
    if (scaled == 0.0) scaled = 0.0; // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, scaled / scale);
    std::string digits(buffer);

    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    std::string whole = digits;
    std::string fraction;
    if (const auto dot = digits.find('.'); dot != std::string::npos) {
        whole = digits.substr(0, dot);
        fraction = digits.substr(dot + 1);
    }
    // Trailing zeros are dropped only beyond minDecimals, so (2, 3) shows 1.5 as "1.50" and 1.2345
    // as "1.235".
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (group) {
        // Separators are inserted from the right every three digits, and at stays above 0 so none
        // leads: "1234567" becomes "1,234,567".
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(static_cast<std::size_t>(at), 1, style.Thousands);
    }
    return fraction.empty() ? sign + whole : sign + whole + style.Point + fraction;
}

std::string FormatDate(const CalendarDate& date, const std::string& separator, bool fourDigitYear) {
    char year[8];
    if (fourDigitYear)
        std::snprintf(year, sizeof year, "%d", date.Year);
    else
        std::snprintf(year, sizeof year, "%02d", ((date.Year % 100) + 100) % 100);
    return std::to_string(date.Month) + separator + std::to_string(date.Day) + separator + year;
}

namespace {

// Reads 1 to `most` digits at `at` (and moves past them); nothing when there are fewer or more.
std::optional<int> DigitsAt(std::string_view text, std::size_t& at, std::size_t most) {
    std::size_t end = at;
    // The loop may take one digit more than most, so a longer run is refused rather than split:
    // with most 2, "123" fails.
    while (end < text.size() && end - at <= most && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == at || end - at > most) return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + at, text.data() + end, value);
    at = end;
    return value;
}

std::optional<CalendarDate> ReadDateWith(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    const auto field = [&](std::size_t most) -> std::optional<int> {
        const auto value = DigitsAt(text, at, most);
        if (!value) return std::nullopt;
        // A separator is required only when text follows, so the last field may end the text.
        if (at < text.size()) {
            if (text.substr(at, separator.size()) != separator) return std::nullopt;
            at += separator.size();
        }
        return value;
    };
    const auto month = field(2);
    const auto day = month ? field(2) : std::nullopt;
    if (!day || at >= text.size()) return std::nullopt;
    const std::size_t yearAt = at;
    const auto year = DigitsAt(text, at, 4);
    const std::size_t yearDigits = at - yearAt;
    if (!year || at != text.size() || (yearDigits != 2 && yearDigits != 4)) return std::nullopt;
    // For example, "1/5/69" gives 2069 and "1/5/70" gives 1970.
    const int fullYear = yearDigits == 4 ? *year : *year + (*year < 70 ? 2000 : 1900);
    const std::chrono::year_month_day date{std::chrono::year{fullYear},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) return std::nullopt;
    return CalendarDate{fullYear, *month, *day};
}

} // namespace

std::optional<CalendarDate> ReadDate(std::string_view text, std::string_view separator) {
    text = TrimSpaces(text);
    // The locale's separator is tried first and an empty one is skipped; the first separator that
    // reads a whole valid date wins.
    for (const std::string_view candidate : {separator, std::string_view("/"), std::string_view("."),
                                             std::string_view("-")}) {
        if (candidate.empty()) continue;
        if (const auto date = ReadDateWith(text, candidate)) return date;
    }
    return std::nullopt;
}

double FieldNumber(const std::string& text) {
    const std::string_view trimmed = TrimSpaces(text);
    if (trimmed.empty()) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Partial reads are refused too: "12abc" stops early and throws, and so does an out-of-range
    // value such as "1e999".
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        throw RunTimeError("Type mismatch: " + text);
    return value;
}

std::optional<double> CounterValue(const std::string& text) {
    try {
        const double value = FieldNumber(text);
        // The negated comparison also refuses NaN, which compares false both ways.
        if (!(value >= 0.0 && value <= MaxCounter) || value != std::floor(value)) return std::nullopt;
        return value;
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

std::string NumberText(double value) {
    char buffer[400]; // fixed notation of the largest double
    // Without a precision, fixed to_chars gives the shortest text that reads back as the same
    // double; a failure falls back to "0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

} // namespace gallowsby
