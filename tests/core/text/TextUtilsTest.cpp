/*
 * Checks the text helpers: GetToken's walk through separated text with a 1-based position it moves
 * forward, CountByte over lengths either side of its 255-byte runs, and the line-end, blank, trim
 * and upper-case helpers on page text.
 */
#include "core/text/TextUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <string>
#include <vector>

namespace gallowsby {
namespace {

struct TokenCase {
    const char* Name;
    std::string Text;
    std::string Separator;
    std::int64_t Start;
    std::vector<std::string> Tokens; // every token taken, in order, before false
    friend void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.Name; }
};

class GetTokenTest : public ::testing::TestWithParam<TokenCase> {};

// The token starts as "stale" so the last check shows a failed call clears it, and the size guard
// stops a call that never moves the position from looping forever.
TEST_P(GetTokenTest, TakesTokensThenStops) {
    const TokenCase& c = GetParam();
    std::int64_t position = c.Start;
    std::string token = "stale";
    std::vector<std::string> taken;
    while (GetToken(c.Text, c.Separator, position, token)) {
        taken.push_back(token);
        ASSERT_LT(taken.size(), 100u) << "no progress";
    }
    EXPECT_EQ(taken, c.Tokens);
    EXPECT_EQ(token, "") << "a failed call leaves an empty token";
}

// Positions count characters from 1, so start 2 in "ab" gives "b"; a separator at the end ends the
// walk, but two in a row yield an empty token between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetTokenTest,
    ::testing::Values(TokenCase{"TrailingSeparatorGivesNoEmptyLastToken", "a;b;", ";", 1, {"a", "b"}},
                      TokenCase{"TwoSeparatorsGiveAnEmptyToken", "a;;b", ";", 1, {"a", "", "b"}},
                      TokenCase{"StartAtSecondCharacter", "ab", ";", 2, {"b"}},
                      TokenCase{"PositionBelowOneMeansOne", "x;y", ";", 0, {"x", "y"}},
                      TokenCase{"EmptyTextGivesOneEmptyToken", "", ";", 0, {""}},
                      TokenCase{"MultiCharacterSeparator", "ab\r\ncd\r\n", "\r\n", 1, {"ab", "cd"}},
                      TokenCase{"EmptySeparatorTakesTheRest", "abc", "", 1, {"abc"}},
                      TokenCase{"SeparatorIsCaseSensitive", "aXbxc", "x", 1, {"aXb", "c"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A failed call leaves the position as it was, here 5 in a 3-character text.
TEST(GetTokenTest, PositionPastEndLeavesPositionAlone) {
    std::int64_t position = 5;
    std::string token;
    EXPECT_FALSE(GetToken("abc", ";", position, token));
    EXPECT_EQ(position, 5);
}

// Counted in runs of 255: lengths around the runs' ends, and more than 255 in one run's place.
TEST(TextChecksTest, CountByteCountsEveryOccurrence) {
    for (const std::size_t length : {0u, 1u, 254u, 255u, 256u, 511u, 1000u}) {
        std::string text(length, ';');
        // Every third byte becomes 'a' so both counts are nonzero and must add up to the length;
        // the 600 bytes of 0xFF below check a byte with its high bit set.
        for (std::size_t i = 0; i < length; i += 3)
            text[i] = 'a';
        const auto expected = static_cast<std::int64_t>(std::count(text.begin(), text.end(), ';'));
        EXPECT_EQ(CountByte(text, ';'), expected) << length;
        EXPECT_EQ(CountByte(text, 'a'), static_cast<std::int64_t>(length) - expected) << length;
    }
    EXPECT_EQ(CountByte(std::string(600, '\xFF'), '\xFF'), 600);
}

// NewLines treats zero or a negative count as none, and IsBlank accepts spaces only, not tabs.
TEST(TextChecksTest, NewLinesAndBlanks) {
    EXPECT_EQ(NewLines(3), "\r\n\r\n\r\n");
    EXPECT_EQ(NewLines(0), "");
    EXPECT_EQ(NewLines(-2), "");
    EXPECT_TRUE(IsBlank("   "));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_FALSE(IsBlank(" \t "));
    EXPECT_FALSE(IsBlank(" a"));
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimRightSpaces("  a  "), "  a");
}

TEST(TextChecksTest, UpperCaseCoversThePage) {
    EXPECT_EQ(UpperCase("sports Place-1_z"), "SPORTS PLACE-1_Z");
    EXPECT_EQ(UpperCase("\xE9t\xE9"), "\xC9T\xC9"); // été
    // š œ ž ÿ have their capitals in 0x80-0x9F; the division sign, ß and µ stay.
    EXPECT_EQ(UpperCase(std::string("\x9A\x9C\x9E\xFF")), "\x8A\x8C\x8E\x9F");
    EXPECT_EQ(UpperCase(std::string("\xF7\xDF\xB5")), "\xF7\xDF\xB5");
}

} // namespace
} // namespace gallowsby
