/*
 * Tests how LayOutWord chooses a board and cells for a word and when it refuses one, how
 * SplitWordIntoLines breaks a word at '_' into pieces, and whether every shipped starter list
 * reads cleanly and fits the game. The layout cases give expected cell numbers built with Range
 * and Join. Each list case reads its file from the source tree, converts it with ToPageText and
 * walks it line by line.
 */
#include "core/game/Board.h"
#include "core/game/GameRound.h"
#include "core/text/CodePage.h"
#include "core/store/FileFunctions.h"
#include "core/text/TextUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace gallowsby {
namespace {

// Gives the cells from first to last inclusive: Range(5, 8) is {5, 6, 7, 8}, and a first past last
// gives none.
std::vector<int> Range(int first, int last) {
    std::vector<int> cells;
    for (int c = first; c <= last; ++c)
        cells.push_back(c);
    return cells;
}

// Appends the parts in order, so Join({Range(1, 2), {5}}) is {1, 2, 5}.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Joins copies with '_', the piece separator: Repeat("ab", 3) is "ab_ab_ab", and 0 times gives "".
std::string Repeat(const std::string& piece, int times) {
    std::string word;
    for (int i = 0; i < times; ++i)
        word += (i ? "_" : "") + piece;
    return word;
}

// Board and Shown are only checked when Fits is true, so the refused cases fill them with any
// value.
struct LayoutCase {
    const char* Name;
    std::string Word;
    bool Fits;
    BoardSize Board;
    std::vector<int> Shown;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ChoosesBoardAndCells) {
    const LayoutCase& c = GetParam();
    const BoardLayout layout = LayOutWord(c.Word);
    ASSERT_EQ(layout.Fits, c.Fits);
    if (!c.Fits) return;
    EXPECT_EQ(layout.Board, c.Board);
    EXPECT_EQ(layout.Shown, c.Shown);
    // Each letter takes one shown cell and separators take none, so the counts must match.
    EXPECT_EQ(layout.Shown.size(), SplitWordIntoLines(c.Word).LetterString.size());
}

// In "sun_moon_star" one blank cell parts the pieces (cells 4 and 9). With 5 × "abcdefg" the
// pieces start at 1, 14, 27, 40 and 53, 13 apart; 6 × "abcde" puts two pieces at each of the first
// three of those starts (1 and 7, 14 and 20, 27 and 33). "ab__cd" leaves cells 3 and 4 empty for
// the empty piece. 7 × 16 is 112 letters, past 100; 6 × 16 is only 96 letters, yet it is refused
// because it needs cells past the small board.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"ThreePiecesWrapToSecondRow", "sun_moon_star", true, BoardSize::ExtraLarge,
                   Join({Range(1, 3), Range(5, 8), Range(10, 13)})},
        LayoutCase{"SingleWord", "castle", true, BoardSize::ExtraLarge, Range(1, 6)},
        LayoutCase{"OneLetterWord", "a", true, BoardSize::ExtraLarge, {1}},
        LayoutCase{"LongestPieceTenMovesToLarge", "abcdefghijk", true, BoardSize::Large, Range(1, 11)},
        LayoutCase{"FortyCharactersShortPieces", Repeat("abcdefg", 5), true, BoardSize::Large,
                   Join({Range(1, 7), Range(14, 20), Range(27, 33), Range(40, 46), Range(53, 59)})},
        LayoutCase{"FifteenLetterWordGoesSmall", "abcdefghijklmno", true, BoardSize::Small, Range(1, 15)},
        LayoutCase{
            "OverflowingExtraLargeMovesOn", Repeat("abcde", 6), true, BoardSize::Large,
            Join({Range(1, 5), Range(7, 11), Range(14, 18), Range(20, 24), Range(27, 31), Range(33, 37)})},
        LayoutCase{"DoubleSeparatorLeavesAGap", "ab__cd", true, BoardSize::ExtraLarge, {1, 2, 5, 6}},
        LayoutCase{"TwentyLetterWordIsOverLong", "abcdefghijklmnopqrst", false, BoardSize::Small, {}},
        LayoutCase{"EmptyWordIsOverLong", "", false, BoardSize::Small, {}},
        LayoutCase{"MoreThan25Pieces", Repeat("a", 26), false, BoardSize::Small, {}},
        LayoutCase{"MoreThan100Letters", Repeat("abcdefghijklmnop", 7), false, BoardSize::Small, {}},
        LayoutCase{
            "NeedsCellsPastTheSmallBoard", Repeat("abcdefghijklmnop", 6), false, BoardSize::Small, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SplitWordTest, PiecesLettersAndLongest) {
    const WordSplit split = SplitWordIntoLines("time_flies__by");
    // The double separator yields an empty piece that still counts among the four lines; the
    // letters join with no separators, and Longest is 5 for "flies".
    EXPECT_EQ(split.WordLines, (std::vector<std::string>{"time", "flies", "", "by"}));
    EXPECT_EQ(split.LineCount, 4);
    EXPECT_EQ(split.LetterString, "timefliesby");
    EXPECT_EQ(split.Longest, 5);
    EXPECT_EQ(SplitWordIntoLines("").LineCount, 0);
}

// The shipped lists, English and one per language, as the word store reads them.
class StarterListTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StarterListTest, EveryShippedWordFitsABoardOnceInAKnownCategory) {
    std::string raw;
    ASSERT_TRUE(ReadTextFile(std::string(GALLOWSBY_SOURCE_DIR "/data/") + GetParam(), raw));
    const PageText page = ToPageText(raw);
    // gtest builds the streamed message only when the check fails, and only then does Refused have
    // a first entry to read.
    EXPECT_TRUE(page.Refused.empty()) << "line " << page.Refused.front().Number;
    std::map<std::string, int> perCategory;
    std::set<std::string> seen;
    int words = 0;
    std::int64_t position = 0;
    std::string line;
    // GetToken splits at either CR or LF; empty tokens are skipped and are not counted as words.
    while (GetToken(page.Text, "\r\n", position, line)) {
        if (line.empty()) continue;
        ++words;
        const std::size_t separator = line.find(';');
        ASSERT_NE(separator, std::string::npos) << line;
        const std::string word = line.substr(0, separator);
        EXPECT_TRUE(LayOutWord(word).Fits) << line;
        EXPECT_EQ(word.find_first_of(" ;'-"), std::string::npos)
            << "every character but _ must be typed: " << line;
        // Words are compared in capitals, so "Paris" and "PARIS" in one list are reported as the
        // same word twice.
        EXPECT_TRUE(seen.insert(UpperCase(word)).second) << "twice: " << line;
        const std::string category = line.substr(separator + 1);
        EXPECT_TRUE(FieldsOfCategory(category).has_value()) << line;
        ++perCategory[category];
    }
    EXPECT_GE(words, 300);
    // Exactly five categories are expected, and each must hold at least 50 words.
    ASSERT_EQ(perCategory.size(), 5u);
    for (const auto& [category, count] : perCategory)
        EXPECT_GE(count, 50) << category;
}

INSTANTIATE_TEST_SUITE_P(Lists, StarterListTest,
                         ::testing::Values("starter-words.txt", "starter-words-fr.txt",
                                           "starter-words-de.txt", "starter-words-es.txt"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             // "starter-words-fr.txt".substr(14, 2) is "fr"; the plain file gets
                             // the name "en".
                             return name == "starter-words.txt" ? std::string("en") : name.substr(14, 2);
                         });

TEST(StarterListAccentsTest, OtherLanguagesHoldTheirAccentedLetters) {
    for (const char* name : {"starter-words-fr.txt", "starter-words-de.txt", "starter-words-es.txt"}) {
        std::string raw;
        ASSERT_TRUE(ReadTextFile(std::string(GALLOWSBY_SOURCE_DIR "/data/") + name, raw));
        const std::string text = ToPageText(raw).Text;
        // Counts the bytes at 0xC0 or above in the converted text; each file needs at least 50 of
        // them.
        EXPECT_GE(std::count_if(text.begin(), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0xC0; }),
                  50)
            << name;
    }
}

} // namespace
} // namespace gallowsby
