/*
 * Tests ClassReport, which turns the roster, the statistics records and the game log into one row
 * per roster entry, and ClassReportCsv, which writes those rows out. StatsOf builds a statistics
 * record with the five category counters filled, and BestWorstTest checks which categories are
 * named best and worst by share won. The fixture mixes a player with a record, a retired player, a
 * player with nothing, a record for a name not on the roster and games of other players. The date
 * and CSV tables test the parsing and quoting helpers on their own.
 */
#include "core/stats/ClassReport.h"
#include "core/store/Stores.h"

#include <gtest/gtest.h>

#include <array>

namespace gallowsby {
namespace {

// Games played and won in each of the five categories, in column order; the rest were lost.
using CategoryGames = std::array<std::array<int, 2>, 5>;

// Starts from InitStatsRecord's defaults in a scratch state, then writes each counter through the
// member pointers in Categories; lost is played minus won, so {4, 1} gives 4 played, 1 won, 3
// lost.
StatsRecord StatsOf(const std::string& player, const CategoryGames& games) {
    AppState scratch;
    InitStatsRecord(scratch, 1);
    StatsRecord record = scratch.StatsTable[1];
    record.Player = player;
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        const auto [played, won] = games[i];
        record.*Categories[i].Played = std::to_string(played);
        record.*Categories[i].Won = std::to_string(won);
        record.*Categories[i].Lost = std::to_string(played - won);
    }
    return record;
}

struct BestWorstCase {
    const char* Name;
    CategoryGames Games;
    const char* Best;
    const char* Worst;
};

class BestWorstTest : public ::testing::TestWithParam<BestWorstCase> {};

TEST_P(BestWorstTest, PicksCategories) {
    AppState state;
    state.PlayerTable[++state.PlayerCount] = {"ann", "", "", "ACTIVE", ""};
    state.StatsTable[++state.StatsCount] = StatsOf("ann", GetParam().Games);
    const auto rows = ClassReport(state);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Best, GetParam().Best);
    EXPECT_EQ(rows[0].Worst, GetParam().Worst);
}

// By these rows the column order is PLACE, THING, PHRASE, PEOPLE, SPORTS, and unplayed categories
// are skipped. In "Clear", THING wins with 3 of 3 and PEOPLE is worst with 1 of 5. In "AllLost",
// PHRASE's 0 of 3 beats THING's 0 of 1 for both, since more games decide a tie.
INSTANTIATE_TEST_SUITE_P(
    Categories, BestWorstTest,
    ::testing::Values(
        BestWorstCase{"NoGames", {}, "", ""},
        BestWorstCase{"OneCategory", {{{0, 0}, {0, 0}, {4, 1}, {0, 0}, {0, 0}}}, "PHRASE", "PHRASE"},
        BestWorstCase{"Clear", {{{4, 2}, {3, 3}, {0, 0}, {5, 1}, {2, 1}}}, "THING", "PEOPLE"},
        // 1/2 and 3/6 are the same share: the category with more games says more.
        BestWorstCase{"EqualShareMoreGames", {{{2, 1}, {6, 3}, {0, 0}, {3, 0}, {9, 0}}}, "THING", "SPORTS"},
        BestWorstCase{"AllEqualFirstInOrder", {{{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}}}, "PLACE", "PLACE"},
        BestWorstCase{"AllLost", {{{0, 0}, {1, 0}, {3, 0}, {0, 0}, {0, 0}}}, "PHRASE", "PHRASE"}),
    [](const auto& info) { return info.param.Name; });

class ClassReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Roster order gives the row order: ann, old, new. The "stranger" record matches no roster
        // name and makes no row.
        state.PlayerTable[++state.PlayerCount] = {"ann", "1/2/2024", "", "ACTIVE", ""};
        state.PlayerTable[++state.PlayerCount] = {"old", "1/2/2024", "", "RETIRED", ""};
        state.PlayerTable[++state.PlayerCount] = {"new", "1/2/2024", "", "ACTIVE", ""};
        state.StatsTable[++state.StatsCount] = StatsOf("stranger", {{{9, 9}}});
        state.StatsTable[++state.StatsCount] = StatsOf("old", {{{0, 0}, {4, 1}}});
        // Completed and Quit come from these two counters, not from the game log, where old has a
        // single quit game yet Quit is expected to be 2.
        state.StatsTable[state.StatsCount].GamesCompleted = "4";
        state.StatsTable[state.StatsCount].GamesCancelled = "2";
        state.StatsTable[++state.StatsCount] = StatsOf("ann", {{{3, 2}}});
        state.StatsTable[state.StatsCount].GamesCompleted = "3";
        // ann's games in the log hold the dates 12/30/23, 2/1/24, 1/15/24 and one that cannot be
        // read; LastPlayed must be the latest readable date, 2/1/24, and the unreadable one is
        // skipped.
        state.StatsTable[++state.StatsCount] = StatsOf("ann", {{{50, 50}}}); // a second record is not hers
        const char* games[][3] = {{"12/30/23", "ann", "W"}, {"2/1/24", "ann", "W"},
                                  {"1/15/24", "ann", "L"},  {"no date", "ann", "W"},
                                  {"3/1/24", "bob", "W"},   {"11/5/98", "old", "quit"}};
        for (const auto& g : games)
            state.GameTable[++state.GameCount] = {g[0], "Oslo", g[1], g[2]};
    }
    AppState state;
};

TEST_F(ClassReportTest, OneRowPerRosterEntry) {
    const auto rows = ClassReport(state);
    ASSERT_EQ(rows.size(), 3U);

    EXPECT_EQ(rows[0].Player, "ann");
    EXPECT_FALSE(rows[0].Retired);
    EXPECT_EQ(rows[0].Completed, 3);
    EXPECT_EQ(rows[0].Wins, 2);
    EXPECT_EQ(rows[0].Losses, 1);
    ASSERT_TRUE(rows[0].ShareWon);
    // Two wins and one loss give 2 of 3 as a percentage, about 66.67.
    EXPECT_NEAR(*rows[0].ShareWon, 200.0 / 3.0, 1e-9);
    ASSERT_TRUE(rows[0].LastPlayed); // the latest date, not the last record's
    EXPECT_EQ(DateKey(*rows[0].LastPlayed), 20240201);

    EXPECT_EQ(rows[1].Player, "old");
    EXPECT_TRUE(rows[1].Retired);
    EXPECT_EQ(rows[1].Completed, 4);
    EXPECT_EQ(rows[1].Quit, 2);
    EXPECT_EQ(rows[1].Best, "THING");
    ASSERT_TRUE(rows[1].LastPlayed);
    EXPECT_EQ(DateKey(*rows[1].LastPlayed), 19981105);

    // No statistics record and no game: zeros and empty values.
    EXPECT_EQ(rows[2].Player, "new");
    // new has neither a statistics record nor a game, so every count is zero and the optional
    // values stay empty.
    EXPECT_EQ(rows[2].Completed + rows[2].Quit + rows[2].Wins + rows[2].Losses, 0);
    EXPECT_FALSE(rows[2].ShareWon);
    EXPECT_EQ(rows[2].Best, "");
    EXPECT_FALSE(rows[2].LastPlayed);
}

// Both "two" and "-3" read as zero. With no wins but the loss still counted, the share is present
// and 0 rather than absent.
TEST_F(ClassReportTest, CountersThatAreNoNumbersCountZero) {
    state.StatsTable[3].Win_PlacesGame = "two";
    state.StatsTable[3].GamesCompleted = "-3";
    const auto rows = ClassReport(state);
    EXPECT_EQ(rows[0].Wins, 0);
    EXPECT_EQ(rows[0].Completed, 0);
    ASSERT_TRUE(rows[0].ShareWon);
    EXPECT_EQ(*rows[0].ShareWon, 0.0);
}

// Key is DateKey's year-month-day number, such as 20240305.
struct DateCase {
    const char* Name;
    const char* Text;
    int Key; // 0: no date
};

class GameDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(GameDateTest, Reads) {
    const auto date = GameDate(GetParam().Text);
    EXPECT_EQ(date ? DateKey(*date) : 0, GetParam().Key);
}

// Two-digit years 69 and below go to the 2000s and 70 and above to the 1900s. Dots and dashes
// separate like slashes, outer blanks are trimmed, and the date must exist, so 2/29/23 and month
// 13 give none. A three-digit year or trailing text fails.
INSTANTIATE_TEST_SUITE_P(
    Dates, GameDateTest,
    ::testing::Values(DateCase{"Slashes", "3/5/24", 20240305}, DateCase{"Dots", "12.31.99", 19991231},
                      DateCase{"Sixty9", "1-1-69", 20690101}, DateCase{"Seventy", "1/1/70", 19700101},
                      DateCase{"FourDigitYear", "1/2/2024", 20240102},
                      DateCase{"Spaces", " 7/4/26 ", 20260704}, DateCase{"LeapDay", "2/29/24", 20240229},
                      DateCase{"NoLeapDay", "2/29/23", 0}, DateCase{"Month13", "13/1/24", 0},
                      DateCase{"DayZero", "1/0/24", 0}, DateCase{"ThreeDigitYear", "1/1/245", 0},
                      DateCase{"TwoParts", "1/24", 0}, DateCase{"Empty", "", 0},
                      DateCase{"Letters", "a/b/cc", 0}, DateCase{"Trailing", "1/1/24x", 0}),
    [](const auto& info) { return info.param.Name; });

struct CsvCase {
    const char* Name;
    const char* Text;
    const char* Field;
};

class CsvFieldTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvFieldTest, Writes) {
    EXPECT_EQ(CsvField(GetParam().Text), GetParam().Field);
}

// A field with a comma, a quote or a line end is quoted, with inner quotes doubled. A field that
// starts with =, +, -, @ or a tab gets a leading apostrophe and is quoted; an = inside a field
// leaves it plain.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTest,
    ::testing::Values(CsvCase{"Plain", "Ann Lee", "Ann Lee"}, CsvCase{"Empty", "", ""},
                      CsvCase{"Comma", "Lee, Ann", "\"Lee, Ann\""},
                      CsvCase{"Quotes", "Ann \"Ace\"", "\"Ann \"\"Ace\"\"\""},
                      CsvCase{"LineEnd", "a\nb", "\"a\nb\""},
                      CsvCase{"Formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                      CsvCase{"Plus", "+1", "\"'+1\""}, CsvCase{"Minus", "-2+3", "\"'-2+3\""},
                      CsvCase{"At", "@SUM(A1)", "\"'@SUM(A1)\""}, CsvCase{"Tab", "\tx", "\"'\tx\""},
                      CsvCase{"InnerEquals", "a=b", "a=b"}),
    [](const auto& info) { return info.param.Name; });

// The byte 0xEB in the name comes out as two UTF-8 bytes. The share 700/1234 prints with one
// decimal as 56.7, the date prints as year-month-day, and absent values leave their fields empty.
TEST(ClassReportCsvTest, HeaderRowsAndUtf8) {
    ClassRow zoe{"Zo\xEB, \"Z\"",         true, 1234, 5, 700, 534, 700.0 / 1234.0 * 100.0, "PLACE", "SPORTS",
                 CalendarDate{2024, 3, 5}};
    ClassRow empty{"=1+1", false, 0, 0, 0, 0, std::nullopt, "", "", std::nullopt};
    EXPECT_EQ(
        ClassReportCsv({zoe, empty}),
        "Player,Status,Games completed,Games quit,Wins,Losses,Share won (%),Best category,Worst category,"
        "Last played\r\n"
        "\"Zo\xC3\xAB, \"\"Z\"\"\",retired,1234,5,700,534,56.7,PLACE,SPORTS,2024-03-05\r\n"
        "\"'=1+1\",active,0,0,0,0,,,,");
    // Rows are joined by CR LF with none after the last, so the header alone has no line end.
    EXPECT_EQ(ClassReportCsv({}).find("\r\n"), std::string::npos);
}

} // namespace
} // namespace gallowsby
