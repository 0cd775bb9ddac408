/*
 * Tests ShowPlayerStats, which fills the text lines of the statistics view from the chosen
 * player's record and the game log, and StatsPlayerItems, which lists the players. The fixture
 * gives ann a record with places counters, guess totals and logged games, old a retired record
 * with nothing played, and new no record at all.
 */
#include "core/stats/StatsView.h"
#include "core/store/Stores.h"

#include <gtest/gtest.h>

namespace gallowsby {
namespace {

// Games played, won and lost in places.
void SetPlaces(StatsRecord& record, int played, int won, int lost) {
    record.Sum_PlacesGame = std::to_string(played);
    record.Win_PlacesGame = std::to_string(won);
    record.Loss_PlacesGame = std::to_string(lost);
}

class StatsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.PlayerTable[1] = {"ann", "", "", "ACTIVE", ""};
        state.PlayerTable[2] = {"old", "", "", "RETIRED", ""};
        state.PlayerTable[3] = {"new", "", "", "ACTIVE", ""};
        state.PlayerCount = 3;
        InitStatsRecord(state, 1);
        state.StatsTable[1].Player = "old";
        InitStatsRecord(state, 2);
        StatsRecord& ann = state.StatsTable[2];
        ann.Player = "ann";
        SetPlaces(ann, 3, 2, 1);
        ann.Sum_WordLength = "15";
        ann.RightGuesses = "12";
        ann.WrongGuesses = "6";
        state.StatsCount = 2;
        const char* games[][3] = {{"Oslo", "ann", "W"},
                                  {"Rome", "bob", "W"},
                                  {"Lima", "ann", "quit"},
                                  {"Kiev", "ann", "L"},
                                  {"Oslo", "ann", "W"}};
        for (const auto& g : games)
            state.GameTable[++state.GameCount] = {"1/1/26", g[0], g[1], g[2]};
    }
    AppState state;
    // By the 14,3 result under {'.', ','}, the second character is the decimal mark.
    NumberStyle style{',', '.'};
};

// Over ann's 3 games, a word length sum of 15 gives 5.000, 12 right plus 6 wrong guesses give
// 6.000, and 6 wrong give 2.000. StatsIndex is left at her record, 2. Won and Lost list the words
// of her W and L games in log order, and the quit game is in neither.
TEST_F(StatsViewTest, TwoWinsOfThreeGames) {
    const StatsView view = ShowPlayerStats(state, "ann", "PLACE", style);
    EXPECT_EQ(state.StatsIndex, 2);
    ASSERT_TRUE(view.Retired.has_value());
    EXPECT_FALSE(*view.Retired);
    EXPECT_EQ(view.Saves, "Saves: 2");
    EXPECT_EQ(view.Losses, "Losses: 1");
    EXPECT_EQ(view.WordWonPct, "Pct: 66.7%");
    EXPECT_EQ(view.WordLostPct, "Pct: 33.3%");
    EXPECT_EQ(view.CPct, "Pct: 66.7");
    EXPECT_EQ(view.AvgWord, "Avg WordLength: 5.000");
    EXPECT_EQ(view.AvgGuess, "Avg Guesses: 6.000");
    EXPECT_EQ(view.AvgWrongGuess, "Avg WrongGuesses: 2.000");
    EXPECT_EQ(view.Won, (std::vector<std::string>{"Oslo", "Oslo"}));
    EXPECT_EQ(view.Lost, (std::vector<std::string>{"Kiev"}));
}

// SPORTS has no games, so CSaves is 0 and CPct is empty, while the other lines stay the same; the
// category must match exactly, so "place" matches nothing.
TEST_F(StatsViewTest, CategoryChangesOnlyTheCategoryLine) {
    const StatsView place = ShowPlayerStats(state, "ann", "PLACE", style);
    const StatsView sports = ShowPlayerStats(state, "ann", "SPORTS", style);
    EXPECT_EQ(sports.CSaves, "Saves: 0");
    EXPECT_EQ(sports.CPct, "Pct: ");
    EXPECT_EQ(sports.Saves, place.Saves);
    EXPECT_EQ(sports.Won, place.Won);
    EXPECT_EQ(ShowPlayerStats(state, "ann", "place", style).CPct, "Pct: ") << "the keywords are exact here";
}

// old's record has no games: the percentages are empty, though the word lines keep their % sign,
// and the averages show 0.000.
TEST_F(StatsViewTest, RecordWithoutFinishedGames) {
    const StatsView view = ShowPlayerStats(state, "old", "PLACE", style);
    ASSERT_TRUE(view.Retired.has_value());
    EXPECT_TRUE(*view.Retired);
    EXPECT_EQ(view.Saves, "Saves: 0");
    EXPECT_EQ(view.WordWonPct, "Pct: %");
    EXPECT_EQ(view.WordLostPct, "Pct: %");
    EXPECT_EQ(view.CPct, "Pct: ");
    EXPECT_EQ(view.AvgWord, "Avg WordLength: 0.000");
}

// With no record, for the select item or for a roster name without one, StatsIndex is 0 and each
// value is left empty.
TEST_F(StatsViewTest, NoRecordShowsEmptyValuesWithoutFailing) {
    for (const std::string& who : {SelectPlayerItem, std::string("new")}) {
        const StatsView view = ShowPlayerStats(state, who, "PLACE", style);
        EXPECT_EQ(state.StatsIndex, 0);
        EXPECT_FALSE(view.HasRecord);
        EXPECT_FALSE(view.Retired.has_value());
        EXPECT_EQ(view.Saves, "Saves: ");
        EXPECT_TRUE(view.Won.empty());
    }
}

// 1 of 7 is 14.285..., shown as 14.3, and the losing share is 100 - 14.3 = 85.7.
TEST_F(StatsViewTest, LosingShareIsOneHundredLessTheRoundedWinningShare) {
    StatsRecord& ann = state.StatsTable[2];
    SetPlaces(ann, 7, 1, 6);
    const StatsView view = ShowPlayerStats(state, "ann", "PLACE", {'.', ','});
    EXPECT_EQ(view.WordWonPct, "Pct: 14,3%");
    EXPECT_EQ(view.WordLostPct, "Pct: 85,7%");
}

// Retired old is listed too, in roster order after the select item.
TEST_F(StatsViewTest, PlayerItemsIncludeRetiredPlayers) {
    EXPECT_EQ(StatsPlayerItems(state), (std::vector<std::string>{"<Select Player>", "ann", "old", "new"}));
}

} // namespace
} // namespace gallowsby
