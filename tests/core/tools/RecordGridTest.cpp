/*
 * Checks RecordGrid, an editable working copy of one AppState record table, with the checks and
 * store calls around it. Build copies the chosen table into rows and columns counted from 1,
 * RemoveRow and SetCell change only the copy, and SaveTo writes it back and sets the table's
 * count. CellTextProblem vets typed text, and SaveTable and EmptyTable act on one store at a time.
 */
#include "core/tools/RecordGrid.h"
#include "support/Doubles.h"
#include "support/TempDir.h"

#include "core/roster/Passwords.h"
#include "core/store/Stores.h"
#include <filesystem>

#include <gtest/gtest.h>

#include <vector>

namespace gallowsby {
namespace {

class RecordGridTest : public ::testing::Test {
protected:
    // The pre-increment puts the words in slots 1 to 3 and leaves WordCount at 3.
    void SetUp() override {
        for (const char* word : {"one", "two", "three"})
            state.WordTable[++state.WordCount] = {word, "THING"};
    }
    AppState state;
    RecordGrid grid;
};

// Cell takes the row, then the column, both counted from 1.
TEST_F(RecordGridTest, WordGridShowsEveryRecord) {
    grid.Build(state, KindOf("PROHMWordList"));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Columns(), 2);
    EXPECT_EQ(grid.RecordsText(), "3");
    EXPECT_EQ(grid.Cell(3, 1), "three");
    EXPECT_EQ(grid.Cell(2, 2), "THING");
}

// Removing row 2 moves "three" up to row 2, so the edit at (2, 2) lands on it; state changes only
// at SaveTo, and slots past the new count keep their old text.
TEST_F(RecordGridTest, DeletedRowAndEditedCellAreSaved) {
    grid.Build(state, RecordKind::Word);
    ASSERT_TRUE(grid.RemoveRow(2));
    grid.SetCell(2, 2, "PLACE");
    EXPECT_EQ(state.WordTable[3].Category, "THING") << "the grid is a working copy";
    grid.SaveTo(state);
    EXPECT_EQ(state.WordCount, 2);
    EXPECT_EQ(state.WordTable[1].Word, "one");
    EXPECT_EQ(state.WordTable[2].Word, "three");
    EXPECT_EQ(state.WordTable[2].Category, "PLACE");
    EXPECT_EQ(state.WordTable[3].Word, "three") << "records above the count keep their text";
}

// An empty table still shows one blank row that counts as no record and cannot be removed; saving
// writes it as a record, so the rebuilt grid counts one.
TEST_F(RecordGridTest, EmptyTableShowsOneBlankRow) {
    grid.Build(state, RecordKind::Game);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.RecordsText(), "0");
    EXPECT_FALSE(grid.RemoveRow(1)) << "a grid keeps one data row";
    grid.SaveTo(state);
    EXPECT_EQ(state.GameCount, 1) << "a saved blank row is one record of empty fields";
    grid.Build(state, RecordKind::Game);
    grid.SetCell(1, 2, "kite");
    EXPECT_EQ(grid.RecordsText(), "1");
}

// Sum_WordLength is not among the 21 columns, and SaveTo leaves such fields in their slots, so p2
// moved to slot 1 gets that slot's 100, not its own 200.
TEST_F(RecordGridTest, StatsGridLeavesWordLengthAlone) {
    for (int i = 1; i <= 2; ++i) {
        InitStatsRecord(state, i);
        state.StatsTable[i].Player = "p" + std::to_string(i);
        state.StatsTable[i].Sum_WordLength = std::to_string(100 * i);
    }
    state.StatsCount = 2;
    grid.Build(state, RecordKind::Stats);
    EXPECT_EQ(grid.Columns(), 21);
    EXPECT_EQ(ColumnsOf(RecordKind::Stats).Captions[19], "RightGuesses");
    grid.RemoveRow(1);
    grid.SaveTo(state);
    EXPECT_EQ(state.StatsCount, 1);
    EXPECT_EQ(state.StatsTable[1].Player, "p2");
    EXPECT_EQ(state.StatsTable[1].Sum_WordLength, "100") << "not shown, not written";
}

// A blank last field would be lost on the next load (the reader takes no empty last token), so
// the tool refuses it there and nowhere else.
TEST_F(RecordGridTest, BlankLastFieldIsRefused) {
    // The fourth argument marks the last record; only there is a blank or space-only last field
    // refused, which is column 5 for Player, 2 for Word and 21 for Stats.
    EXPECT_TRUE(CellTextProblem(RecordKind::Player, 5, "", true).has_value());
    EXPECT_TRUE(CellTextProblem(RecordKind::Word, 2, "  ", true).has_value());
    EXPECT_TRUE(CellTextProblem(RecordKind::Stats, 21, "", true).has_value()) << "WrongGuesses is the last field";
    EXPECT_FALSE(CellTextProblem(RecordKind::Word, 2, "", false).has_value())
        << "an earlier record's blank last field reads back";
    EXPECT_FALSE(CellTextProblem(RecordKind::Player, 4, "", true).has_value());
    EXPECT_FALSE(CellTextProblem(RecordKind::Stats, 20, "", true).has_value());
    EXPECT_FALSE(CellTextProblem(RecordKind::Player, 5, "Newbie", true).has_value());
    EXPECT_TRUE(CellTextProblem(RecordKind::Word, 1, "a;b", false).has_value()) << "the other checks still hold";
}

// A counter column refuses exponents, a 400-digit number, a sign and a fraction; column 1, the
// player name, is not checked as a number.
TEST_F(RecordGridTest, StatisticsCounterMustBeAWholeNumber) {
    for (const std::string& bad : std::vector<std::string>{"abc", "1e999", std::string(400, '9'), "-1", "2.5"})
        EXPECT_TRUE(CellTextProblem(RecordKind::Stats, 3, bad, false).has_value()) << bad;
    EXPECT_EQ(CellTextProblem(RecordKind::Stats, 3, "x", false).value_or(""),
              "The GamesCompleted cell must hold a whole number from 0 to 9007199254740991.");
    EXPECT_FALSE(CellTextProblem(RecordKind::Stats, 3, "12", false).has_value());
    EXPECT_FALSE(CellTextProblem(RecordKind::Stats, 1, "abc", false).has_value()) << "Player is a name";
    EXPECT_FALSE(CellTextProblem(RecordKind::Word, 2, "abc", false).has_value());
}

// SaveTo stores a hash of the typed password, which VerifyPassword accepts; a rebuild and second
// save must not hash that hash again.
TEST_F(RecordGridTest, TypedPasswordIsSavedAsItsHash) {
    state.PlayerTable[1] = {"ann", "1/1/2026", "old", "ACTIVE", "Newbie"};
    state.PlayerCount = 1;
    grid.Build(state, RecordKind::Player);
    grid.SetCell(1, 3, "s3cret");
    grid.SaveTo(state);
    const std::string stored = state.PlayerTable[1].Password;
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword(stored, "s3cret"));
    grid.Build(state, RecordKind::Player);
    grid.SaveTo(state);
    EXPECT_EQ(state.PlayerTable[1].Password, stored) << "a hash is kept as it is";
}

// The word file holds every field joined by ';' on one line ending in CRLF, and EmptyTable resets
// only the count.
TEST_F(RecordGridTest, EmptyAndSaveTheChosenTable) {
    test::TempDir dir;
    InitSettings(state, dir.Folder());
    test::TestServices services;
    ASSERT_TRUE(SaveTable(state, services.Bundle, RecordKind::Word));
    EXPECT_EQ(test::ReadBytes(state.WordFile), "one;THING;two;THING;three;THING\r\n");
    EXPECT_FALSE(std::filesystem::exists(state.GameFile)) << "only the chosen store is written";
    EmptyTable(state, RecordKind::Word);
    EXPECT_EQ(state.WordCount, 0);
    EXPECT_EQ(state.WordTable[1].Word, "one") << "records keep their text";
}

// Captions are kept exactly, with the trailing space in "Word ", and KindOf answers None for
// unknown or differently cased names.
TEST(RecordGridCaptionsTest, Layouts) {
    EXPECT_EQ(ColumnsOf(RecordKind::Game).Captions,
              (std::vector<std::string>{"Date", "Word ", "Player", "WinLoss"}));
    EXPECT_EQ(ColumnsOf(RecordKind::Player).Captions.size(), 5u);
    EXPECT_EQ(KindOf("Click record layout"), RecordKind::None);
    EXPECT_EQ(KindOf("prohmgame"), RecordKind::None);
}

// Text alone is checked here: ';' and line breaks are refused, and the apostrophe for Player but
// not for Word.
TEST(CellTextTest, RefusesWhatTheStoresCannotKeep) {
    EXPECT_FALSE(CellTextProblem(RecordKind::Word, "fine_word").has_value());
    EXPECT_TRUE(CellTextProblem(RecordKind::Word, "a;b").has_value());
    EXPECT_TRUE(CellTextProblem(RecordKind::Game, "a\nb").has_value());
    EXPECT_TRUE(CellTextProblem(RecordKind::Player, "O'Neil").has_value()) << "lost by the scrambling";
    EXPECT_FALSE(CellTextProblem(RecordKind::Word, "O'Neil").has_value());
}

} // namespace
} // namespace gallowsby
