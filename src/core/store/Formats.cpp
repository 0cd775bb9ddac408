#include "core/store/Formats.h"

#include "core/store/Table.h"
#include "core/text/TextUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace gallowsby {

namespace {

// The page's byte closest to a separator, or 0 when it has none.
char SeparatorByte(char32_t c) {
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
    if (style.Thousands == 0 || style.Thousands == style.Point) style.Thousands = style.Point == ',' ? '.' : ',';
    return style;
}

NumberStyle StyleOf(const IClock& clock) {
    return {clock.ThousandsSeparator(), clock.DecimalPoint()};
}

std::string FormatNumber(double value, int minDecimals, int maxDecimals, bool group, NumberStyle style) {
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
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    if (group) {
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

double FieldNumber(const std::string& text) {
    const std::string_view trimmed = TrimSpaces(text);
    if (trimmed.empty()) return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        throw RunTimeError("Type mismatch: " + text);
    return value;
}

std::optional<double> CounterValue(const std::string& text) {
    try {
        const double value = FieldNumber(text);
        if (!(value >= 0.0 && value <= MaxCounter) || value != std::floor(value)) return std::nullopt;
        return value;
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

std::string NumberText(double value) {
    char buffer[400]; // fixed notation of the largest double
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

} // namespace gallowsby
