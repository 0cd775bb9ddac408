/*
 * Checks the helpers that turn numbers and dates into text and back. FormatNumber is tested for
 * grouping and decimal limits under a separator style, and SingleByteSeparators for turning locale
 * separators into two single bytes. FormatDate and ReadDate are tested on month-day-year text, and
 * FieldNumber, NumberText and CounterValue on numeric fields. Most tests are parameter tables, and
 * each case is named so a failure shows which one broke.
 */
#include "core/store/Formats.h"
#include "core/store/Table.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace gallowsby {
namespace {

// One FormatNumber call: Min and Max bound the number of decimals shown, Group turns on thousands
// separators, and Style supplies the two separator bytes.
struct FormatCase {
    const char* Name;
    double Value;
    int Min;
    int Max;
    bool Group;
    NumberStyle Style;
    const char* Expected;
    // PrintTo makes gtest show the case name instead of dumping the struct's bytes.
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.Name; }
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, Formats) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.Value, c.Min, c.Max, c.Group, c.Style), c.Expected);
}

// NumberStyle is {thousands, point}: the US style groups with ',' and marks decimals with '.', and
// the German style swaps them.
constexpr NumberStyle Us{',', '.'};
constexpr NumberStyle German{'.', ','};

// Decimals run from Min to Max. With (2,3), 50 is padded to "50.00", and 200/3 = 66.666... is cut
// at three decimals and rounded to "66.667". Rounding is half away from zero, so 0.25 at one
// decimal gives "0.3". 9.999 carries into the integer part as "10.0", and -0.01 rounds to zero and
// prints "0.0" with no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(FormatCase{"GroupedThousand", 1000, 0, 0, true, Us, "1,000"},
                      FormatCase{"GroupedMillion", 1234567, 0, 0, true, Us, "1,234,567"},
                      FormatCase{"GroupedSmall", 999, 0, 0, true, Us, "999"},
                      FormatCase{"GroupedLocale", 2310, 0, 0, true, German, "2.310"},
                      FormatCase{"PercentWhole", 50, 2, 3, false, Us, "50.00"},
                      FormatCase{"PercentThird", 200.0 / 3.0, 2, 3, false, Us, "66.667"},
                      FormatCase{"PercentOneDecimal", 12.5, 2, 3, false, Us, "12.50"},
                      FormatCase{"PercentLocale", 200.0 / 3.0, 2, 3, false, German, "66,667"},
                      FormatCase{"ThreeDecimals", 0, 3, 3, false, Us, "0.000"},
                      FormatCase{"ThreeDecimalsRounded", 5.0 / 3.0, 3, 3, false, Us, "1.667"},
                      FormatCase{"OneDecimalZero", 0, 1, 1, false, Us, "0.0"},
                      FormatCase{"OneDecimalRoundsUp", 9.999, 1, 1, false, Us, "10.0"},
                      FormatCase{"HalfAwayFromZero", 0.25, 1, 1, false, Us, "0.3"},
                      FormatCase{"NoNegativeZero", -0.01, 1, 1, false, Us, "0.0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Thousands and Point are the locale's code points; the expected fields are the single bytes they
// must become.
struct SeparatorCase {
    const char* Name;
    char32_t Thousands;
    char32_t Point;
    char ExpectedThousands;
    char ExpectedPoint;
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.Name; }
};

class SeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

// Whatever the input, the two resulting bytes must differ, or a formatted number could not be read
// back.
TEST_P(SeparatorTest, MapsToSingleBytesThatDiffer) {
    const SeparatorCase& c = GetParam();
    const NumberStyle style = SingleByteSeparators(c.Thousands, c.Point);
    EXPECT_EQ(style.Thousands, c.ExpectedThousands);
    EXPECT_EQ(style.Point, c.ExpectedPoint);
    EXPECT_NE(style.Thousands, style.Point);
}

// Grouping spaces (narrow no-break, thin, no-break) become byte 0xA0, and the right single quote
// becomes an apostrophe. Code points outside the single-byte page, and 0, fall back to ',' and
// '.'. An unknown thousands mark beside a decimal comma becomes '.'. Equal inputs keep the point
// and give thousands the other byte.
INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorTest,
    ::testing::Values(SeparatorCase{"English", U',', U'.', ',', '.'},
                      SeparatorCase{"German", U'.', U',', '.', ','},
                      SeparatorCase{"FrenchNarrowNoBreakSpace", U'\u202F', U',', '\xA0', ','},
                      SeparatorCase{"ThinSpace", U'\u2009', U'.', '\xA0', '.'},
                      SeparatorCase{"NoBreakSpace", U'\u00A0', U',', '\xA0', ','},
                      SeparatorCase{"SwissQuote", U'\u2019', U'.', '\'', '.'},
                      SeparatorCase{"ArabicBothOutsideThePage", U'\u066C', U'\u066B', ',', '.'},
                      SeparatorCase{"UnknownBesideDecimalComma", U'\u3000', U',', '.', ','},
                      SeparatorCase{"NoSeparatorGiven", 0, 0, ',', '.'},
                      SeparatorCase{"EqualCommas", U',', U',', '.', ','},
                      SeparatorCase{"EqualPoints", U'.', U'.', ',', '.'}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.Name); });

// The last argument picks a four-digit year; otherwise the year is cut to two digits. Month and
// day get no leading zero, and the separator goes between the fields in month-day-year order.
TEST(FormatDateTest, ShortAndLongYears) {
    EXPECT_EQ(FormatDate({2026, 3, 7}, "/", false), "3/7/26");
    EXPECT_EQ(FormatDate({2005, 12, 31}, ".", false), "12.31.05");
    EXPECT_EQ(FormatDate({2026, 3, 7}, "-", true), "3-7-2026");
}

// A date read back as FormatDate writes it, under the locale's separator; nothing for the rest.
struct ReadDateCase {
    const char* Name;
    const char* Text;
    const char* Separator;
    // nullopt means ReadDate must refuse the text.
    std::optional<CalendarDate> Date;
};

class ReadDateTest : public ::testing::TestWithParam<ReadDateCase> {};

TEST_P(ReadDateTest, Reads) {
    const ReadDateCase& c = GetParam();
    const auto date = ReadDate(c.Text, c.Separator);
    // ASSERT stops the test here when presence differs, so the dereferences below only run when
    // both sides hold a date.
    ASSERT_EQ(date.has_value(), c.Date.has_value());
    if (!date) return;
    EXPECT_EQ(date->Year, c.Date->Year);
    EXPECT_EQ(date->Month, c.Date->Month);
    EXPECT_EQ(date->Day, c.Date->Day);
}

// Two-digit years 26 and 69 land in the 2000s, and 99 lands in the 1900s. A slash is read even
// under the point locale, but separators may not be mixed. The year must have two or four digits,
// month and day at most two. The date must exist, so 2/29 passes in 2024 but not in 2025. Spaces
// around the date are allowed; trailing text is not.
INSTANTIATE_TEST_SUITE_P(
    Dates, ReadDateTest,
    ::testing::Values(ReadDateCase{"UsShortYear", "3/7/26", "/", CalendarDate{2026, 3, 7}},
                      ReadDateCase{"TwoDigitFields", "12/31/05", "/", CalendarDate{2005, 12, 31}},
                      ReadDateCase{"LocalePoint", "12.31.05", ".", CalendarDate{2005, 12, 31}},
                      ReadDateCase{"SlashUnderPointLocale", "3/7/26", ".", CalendarDate{2026, 3, 7}},
                      ReadDateCase{"FourDigitYear", "3-7-2026", "-", CalendarDate{2026, 3, 7}},
                      ReadDateCase{"NinetiesYear", "1/1/99", "/", CalendarDate{1999, 1, 1}},
                      ReadDateCase{"SixtiesAreThisCentury", "1/1/69", "/", CalendarDate{2069, 1, 1}},
                      ReadDateCase{"LeapDay", "2/29/24", "/", CalendarDate{2024, 2, 29}},
                      ReadDateCase{"SpacesAround", " 3/7/26 ", "/", CalendarDate{2026, 3, 7}},
                      ReadDateCase{"NotALeapYear", "2/29/25", "/", std::nullopt},
                      ReadDateCase{"MonthThirteen", "13/1/26", "/", std::nullopt},
                      ReadDateCase{"DayZero", "3/0/26", "/", std::nullopt},
                      ReadDateCase{"MixedSeparators", "3/7.26", ".", std::nullopt},
                      ReadDateCase{"ThreeDigitYear", "3/7/026", "/", std::nullopt},
                      ReadDateCase{"ThreeDigitMonth", "003/7/26", "/", std::nullopt},
                      ReadDateCase{"TwoFields", "3/7", "/", std::nullopt},
                      ReadDateCase{"TrailingText", "3/7/26x", "/", std::nullopt},
                      ReadDateCase{"Words", "yesterday", "/", std::nullopt},
                      ReadDateCase{"Empty", "", "/", std::nullopt},
                      ReadDateCase{"OtherSeparator", "3_7_26", "/", std::nullopt}),
    [](const ::testing::TestParamInfo<ReadDateCase>& info) { return std::string(info.param.Name); });

// FieldNumber trims spaces, reads empty text as 0, and throws RunTimeError on text that is not
// wholly a number, including a trailing letter. NumberText writes whole values with no decimal
// point or exponent, so 1e6 gives "1000000".
TEST(FieldNumberTest, ReadsCountersAndRefusesText) {
    EXPECT_EQ(FieldNumber("17"), 17.0);
    EXPECT_EQ(FieldNumber(" 2.5 "), 2.5);
    EXPECT_EQ(FieldNumber(""), 0.0);
    EXPECT_THROW(FieldNumber("abc"), RunTimeError);
    EXPECT_THROW(FieldNumber("12x"), RunTimeError);
    EXPECT_EQ(NumberText(42.0), "42");
    EXPECT_EQ(NumberText(1e6), "1000000");
    EXPECT_EQ(NumberText(2.5), "2.5");
}

// A counter is a whole number from 0 to MaxCounter, which equals 9007199254740991 (2^53 - 1, up to
// which a double holds every integer exactly). So 9007199254740992 is refused, as are negatives,
// fractions, overflow, nan and inf; empty text reads 0.
TEST(CounterValueTest, OnlyWholeNumbersInRangeAreCounters) {
    EXPECT_EQ(CounterValue(""), 0.0);
    EXPECT_EQ(CounterValue(" 17 "), 17.0);
    EXPECT_EQ(CounterValue("9007199254740991"), MaxCounter);
    for (const std::string& bad : std::vector<std::string>{"abc", "1e999", std::string(400, '9'), "-1", "2.5", "9007199254740992", "nan", "inf"})
        EXPECT_FALSE(CounterValue(bad).has_value()) << bad;
}

} // namespace
} // namespace gallowsby
