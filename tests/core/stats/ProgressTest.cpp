/*
 * Tests ProgressOf, which gathers one player's games from the game log into Monday-based weeks and
 * reads the share won in each category from that player's first statistics record. Each WeeksCase
 * fills GameTable with a fixed word, then compares the weeks in order and the count of the
 * player's games that could not be read. WeekMonday and the category shares are tested on their
 * own.
 */
#include "core/stats/Progress.h"
#include "core/store/Stores.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace gallowsby {
namespace {

struct Game {
    const char* Date;
    const char* Player;
    const char* WinLoss;
};

// A week as the case expects it: its Monday and the games won, lost and quit.
struct Week {
    CalendarDate Monday;
    std::int64_t Won, Lost, Quit;
};

struct WeeksCase {
    const char* Name;
    // The date separator ProgressOf is given; slashes are read as well, as the
    // "LocaleSeparatorAndSlashes" row shows.
    const char* Separator;
    std::vector<Game> Games;
    std::vector<Week> Weeks;
    // Games of the player that were skipped because their date or result could not be read.
    std::int64_t Unread;
};

class ProgressWeeksTest : public ::testing::TestWithParam<WeeksCase> {};

TEST_P(ProgressWeeksTest, CountsTheGamesOfEachWeek) {
    const WeeksCase& c = GetParam();
    AppState state;
    for (const Game& game : c.Games)
        state.GameTable[++state.GameCount] = {game.Date, "word", game.Player, game.WinLoss};
    // Names match exactly, so "Ann" is not ann. In "BadDatesAndResultsAreUnread" five of ann's
    // games are unread: the empty, 2/30/26 and "soon" dates and the results "w" and ""; bob's bad
    // row is not hers and is not counted.
    const PlayerProgress progress = ProgressOf(state, "ann", c.Separator);
    EXPECT_EQ(progress.Unread, c.Unread);
    ASSERT_EQ(progress.Weeks.size(), c.Weeks.size());
    for (std::size_t i = 0; i < c.Weeks.size(); ++i) {
        const WeekGames& got = progress.Weeks[i];
        const Week& want = c.Weeks[i];
        // Weeks are compared in order, so they must come out sorted by date whatever the table
        // order; 12/31/26 and 1/3/27 share the week of Monday 12/28/26.
        EXPECT_EQ(std::tie(got.Monday.Year, got.Monday.Month, got.Monday.Day),
                  std::tie(want.Monday.Year, want.Monday.Month, want.Monday.Day))
            << "week " << i;
        EXPECT_EQ(std::tie(got.Won, got.Lost, got.Quit), std::tie(want.Won, want.Lost, want.Quit)) << "week " << i;
    }
}

// 3/2/26 is a Monday, 3/8/26 the Sunday of its week.
INSTANTIATE_TEST_SUITE_P(
    Games, ProgressWeeksTest,
    ::testing::Values(
        WeeksCase{"NoGames", "/", {}, {}, 0},
        WeeksCase{"OnlyOtherPlayers", "/", {{"3/2/26", "bob", "W"}, {"3/2/26", "Ann", "W"}}, {}, 0},
        WeeksCase{"MondayToSundayIsOneWeek",
                  "/",
                  {{"3/2/26", "ann", "W"}, {"3/8/26", "ann", "L"}, {"3/5/26", "ann", "quit"}},
                  {{{2026, 3, 2}, 1, 1, 1}},
                  0},
        WeeksCase{"NextMondayStartsANewWeek",
                  "/",
                  {{"3/8/26", "ann", "W"}, {"3/9/26", "ann", "W"}},
                  {{{2026, 3, 2}, 1, 0, 0}, {{2026, 3, 9}, 1, 0, 0}},
                  0},
        WeeksCase{"WeeksInDateOrderNotTableOrder",
                  "/",
                  {{"1/5/27", "ann", "L"}, {"12/30/26", "ann", "W"}, {"6/1/99", "ann", "W"}},
                  {{{1999, 5, 31}, 1, 0, 0}, {{2026, 12, 28}, 1, 0, 0}, {{2027, 1, 4}, 0, 1, 0}},
                  0},
        WeeksCase{"WeekAcrossTheNewYear",
                  "/",
                  {{"12/31/26", "ann", "W"}, {"1/3/27", "ann", "quit"}},
                  {{{2026, 12, 28}, 1, 0, 1}},
                  0},
        WeeksCase{"QuitGamesOnly", "/", {{"3/3/26", "ann", "quit"}, {"3/4/26", "ann", "quit"}},
                  {{{2026, 3, 2}, 0, 0, 2}}, 0},
        WeeksCase{"LocaleSeparatorAndSlashes",
                  ".",
                  {{"3.3.26", "ann", "W"}, {"3/4/26", "ann", "L"}},
                  {{{2026, 3, 2}, 1, 1, 0}},
                  0},
        WeeksCase{"BadDatesAndResultsAreUnread",
                  "/",
                  {{"", "ann", "W"},
                   {"2/30/26", "ann", "L"},
                   {"soon", "ann", "W"},
                   {"3/3/26", "ann", "w"},
                   {"3/3/26", "ann", ""},
                   {"3/3/26", "ann", "W"},
                   {"nonsense", "bob", "W"}},
                  {{{2026, 3, 2}, 1, 0, 0}},
                  5}),
    [](const ::testing::TestParamInfo<WeeksCase>& info) { return std::string(info.param.Name); });

// Every day from Monday 3/2/26 to Sunday 3/8/26 maps back to 3/2; 3/1/24 steps back across the
// leap day to Monday 2/26/24.
TEST(WeekMondayTest, EveryDayOfAWeekHasItsMonday) {
    for (int day = 2; day <= 8; ++day) {
        const CalendarDate monday = WeekMonday({2026, 3, day});
        EXPECT_EQ(std::tie(monday.Year, monday.Month, monday.Day), std::make_tuple(2026, 3, 2)) << day;
    }
    const CalendarDate leap = WeekMonday({2024, 3, 1}); // a Friday after a leap day
    EXPECT_EQ(std::tie(leap.Year, leap.Month, leap.Day), std::make_tuple(2024, 2, 26));
}

// bob's record comes first and is skipped, and only ann's first record is read, so PEOPLE stays
// unplayed despite the second record's 5. The share is won over played times 100: 2 of 3 gives
// 66.67, 0 of 4 gives 0, "lots" played reads as 0 and gives no share, and 1 of 1 gives 100.
TEST(ProgressSharesTest, ShareWonPerCategoryFromTheFirstStatisticsRecord) {
    AppState state;
    for (int i = 1; i <= 3; ++i)
        InitStatsRecord(state, i);
    state.StatsTable[1].Player = "bob";
    state.StatsTable[1].Sum_PlacesGame = "9";
    StatsRecord& ann = state.StatsTable[2];
    ann.Player = "ann";
    ann.Sum_PlacesGame = "3";
    ann.Win_PlacesGame = "2";
    ann.Sum_ThingsGame = "4";
    ann.Win_ThingsGame = "0";
    ann.Sum_PhraseGame = "lots"; // a counter that is no number
    ann.Win_PhraseGame = "1";
    ann.Sum_SportsGame = "1";
    ann.Win_SportsGame = "1";
    state.StatsTable[3].Player = "ann"; // a second record of the name is not read
    state.StatsTable[3].Sum_PeopleGame = "5";
    state.StatsCount = 3;

    const PlayerProgress progress = ProgressOf(state, "ann", "/");
    ASSERT_EQ(progress.Categories.size(), 5u);
    const auto& c = progress.Categories;
    EXPECT_EQ(c[0].Category, "PLACE");
    EXPECT_DOUBLE_EQ(c[0].Share.value_or(-1), 200.0 / 3.0);
    EXPECT_EQ(std::tie(c[0].Won, c[0].Played), std::make_tuple(2.0, 3.0));
    EXPECT_DOUBLE_EQ(c[1].Share.value_or(-1), 0.0) << "no word of four won";
    EXPECT_FALSE(c[2].Share.has_value()) << "a counter that is no number";
    EXPECT_EQ(c[2].Played, 0.0);
    EXPECT_FALSE(c[3].Share.has_value()) << "no game played";
    EXPECT_DOUBLE_EQ(c[4].Share.value_or(-1), 100.0);
    EXPECT_EQ(c[4].Category, "SPORTS");

    // A name with no record still gets all five categories, each without a share.
    const PlayerProgress none = ProgressOf(state, "eve", "/");
    ASSERT_EQ(none.Categories.size(), 5u);
    for (const CategoryShare& share : none.Categories)
        EXPECT_FALSE(share.Share.has_value()) << share.Category;
}

} // namespace
} // namespace gallowsby
