#include "core/game/Board.h"
#include "core/store/FileFunctions.h"

#include <gtest/gtest.h>

namespace gallowsby {
namespace {

std::vector<int> Range(int first, int last) {
    std::vector<int> cells;
    for (int c = first; c <= last; ++c)
        cells.push_back(c);
    return cells;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string Repeat(const std::string& piece, int times) {
    std::string word;
    for (int i = 0; i < times; ++i)
        word += (i ? "_" : "") + piece;
    return word;
}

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
    EXPECT_EQ(layout.Shown.size(), SplitWordIntoLines(c.Word).LetterString.size());
}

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
    EXPECT_EQ(split.WordLines, (std::vector<std::string>{"time", "flies", "", "by"}));
    EXPECT_EQ(split.LineCount, 4);
    EXPECT_EQ(split.LetterString, "timefliesby");
    EXPECT_EQ(split.Longest, 5);
    EXPECT_EQ(SplitWordIntoLines("").LineCount, 0);
}

TEST(StarterListTest, EveryShippedWordFitsABoard) {
    std::string text;
    ASSERT_TRUE(ReadTextFile(GALLOWSBY_SOURCE_DIR "/data/starter-words.txt", text));
    int words = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 2;
        if (line.empty()) continue;
        ++words;
        EXPECT_TRUE(LayOutWord(line.substr(0, line.find(';'))).Fits) << line;
    }
    EXPECT_GE(words, 300);
}

} // namespace
} // namespace gallowsby
