// Number and date formats of the screens, with the locale's separators handed in.
#pragma once

#include "core/services/Services.h"

#include <optional>
#include <string>
#include <string_view>

namespace gallowsby {

struct NumberStyle {
    char Thousands = ',';
    char Point = '.';
};

NumberStyle StyleOf(const IClock& clock);

// The locale's separators, given as code points, in single bytes of the page: a narrow or thin
// space becomes the no-break space, a right single quote the apostrophe, a separator the page
// cannot hold "." or ","; the thousands separator never equals the decimal one.
NumberStyle SingleByteSeparators(char32_t thousands, char32_t point);

// value rounded (half away from zero) to maxDecimals, shown with at least minDecimals;
// grouped in thousands when group is set. "#,##0" is (0, 0, true), "##0.00#" is (2, 3, false),
// "0.000" is (3, 3, false), "0.0" and "##0.0" are (1, 1, false).
std::string FormatNumber(double value, int minDecimals, int maxDecimals, bool group, NumberStyle style);

inline std::string FormatGrouped(double value, NumberStyle style) {
    return FormatNumber(value, 0, 0, true, style);
}

// "m/d/yy" (two-digit year) or "m/d/yyyy", joined by the locale's date separator.
std::string FormatDate(const CalendarDate& date, const std::string& separator, bool fourDigitYear);
// A date as FormatDate writes it: month and day of one or two digits and a year of two or four,
// joined twice by the same separator: the locale's, or "/", "." or "-" (a game recorded under
// another locale, or read from the server). A two-digit year below 70 is of the 2000s, any other of
// the 1900s. Nothing when the text is no such date or no day of the calendar ("2/30/26").
std::optional<CalendarDate> ReadDate(std::string_view text, std::string_view separator);

// A counter field read as a number: blank is 0; text that is not a number throws RunTimeError.
double FieldNumber(const std::string& text);
// The largest counter a statistics field may hold: every whole number up to it, and one more,
// is exact in a double, so raising a counter never loses a game.
inline constexpr double MaxCounter = 9007199254740991.0; // 2^53 - 1
// A statistics counter read as a number: blank is 0; nothing when the text is not a whole
// number from 0 to MaxCounter ("abc", "1e999", 400 digits, "-3", "2.5").
std::optional<double> CounterValue(const std::string& text);
// The shortest decimal text of a number; a whole number has no decimal point.
std::string NumberText(double value);

} // namespace gallowsby
