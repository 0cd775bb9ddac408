/*
 * Drives the record-layout tool, which shows one of five record types as an editable grid and
 * writes it back to its data file. The edit boxes pick up the current grid cell. "Save To Grid"
 * changes only the grid, and only the file save copies the grid into the store and onto disk. The
 * fixture seeds three THING words, attaches a model tester that aborts on any model-contract
 * breach, then loads and shows the tool. Several tests also check the message boxes recorded by
 * the fake message service.
 */
#include "ui/tools/frmRecordManipulate.h"
#include "core/store/CallerTags.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "ui/main/frmMain.h"
#include "ui/tools/RecordGridModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <memory>

namespace gallowsby {
namespace {

class RecordToolTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        UseDataFolder();
        for (const char* word : {"one", "two", "three"})
            state.WordTable[++state.WordCount] = {word, "THING"};
        // The navigator has to be connected before Form_Load so that closing the tool can reach
        // the main screen in the last test.
        tool = std::make_unique<frmRecordManipulate>(state, sv);
        navigator.Connect(*tool);
        tester = std::make_unique<QAbstractItemModelTester>(
            tool->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        tool->Form_Load();
        tool->show();
    }
    // Makes a cell current without typing into the boxes; the tool is expected to copy that cell's
    // field name, value and 1-based record number into its boxes.
    void Select(int row, int column) const {
        tool->msfData->setCurrentIndex(tool->Model()->index(row, column));
    }
    std::unique_ptr<frmRecordManipulate> tool;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(RecordToolTest, ShowsTheWordListAsAGrid) {
    EXPECT_EQ(tool->windowTitle(), "Data Formats - TESTING PURPOSES ONLY");
    EXPECT_EQ(tool->cboRecord->currentText(), "Click record layout");
    // The placeholder grid: one empty data cell.
    EXPECT_EQ(tool->Model()->rowCount(), 1);
    EXPECT_EQ(tool->Model()->columnCount(), 1);
    EXPECT_EQ(tool->txtRecordType->text(), "1");
    EXPECT_EQ(tool->txtRecords->text(), "0");
    EXPECT_EQ(tool->Model()->index(0, 0).data().toString(), "");
    EXPECT_EQ(tool->lblFile->text(), QString::fromStdString("File: " + AppFolder()));
    tool->cboRecord->setCurrentText("PROHMWordList");
    EXPECT_EQ(tool->Model()->rowCount(), 3);
    EXPECT_EQ(tool->Model()->columnCount(), 2);
    EXPECT_EQ(tool->txtRecordType->text(), "2");
    EXPECT_EQ(tool->txtRecords->text(), "3");
    EXPECT_EQ(tool->Model()->headerData(0, Qt::Horizontal).toString(), "Word");
    // Vertical headers are 1-based record numbers, so row index 2 is labelled 3.
    EXPECT_EQ(tool->Model()->headerData(2, Qt::Vertical).toString(), "3");
}

TEST_F(RecordToolTest, EditDeleteAndSaveWriteTheFile) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    // Row 2, column 1 is the third word's Category field, so the record box shows 3.
    Select(2, 1);
    EXPECT_EQ(tool->txtRecord->text(), "3");
    EXPECT_EQ(tool->lblEdit->text(), "Category");
    EXPECT_EQ(tool->txtEdit->text(), "THING");
    tool->txtEdit->setText("PLACE");
    tool->cmdSaveRecord_Click();
    // The store keeps THING until cmdSave_Click copies the grid back.
    EXPECT_EQ(state.WordTable[3].Category, "THING") << "only the grid changed";
    Select(1, 0);
    tool->cmdDelete_Click();
    tool->cmdSave_Click();
    EXPECT_EQ(state.WordCount, 2);
    // Every record goes onto one CRLF-ended line, with all fields joined by semicolons. Deleting
    // row 1 drops "two", and the grid edit turns the third category into PLACE.
    EXPECT_EQ(test::ReadBytes(state.WordFile), "one;THING;three;PLACE\r\n");
    ASSERT_FALSE(services.Msg.Calls.empty());
    EXPECT_EQ(services.Msg.Calls.back().Text, "Record Saved!");
    EXPECT_EQ(services.Msg.Calls.back().Title, "Saved!");
    EXPECT_EQ(tool->txtRecords->text(), "2");
}

TEST_F(RecordToolTest, RefusalsAndTheLastRow) {
    // With no layout chosen there is nothing to save, so the tool only warns.
    tool->cmdSave_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text, "A save did not occur!");
    EXPECT_EQ(services.Msg.Calls.back().Title, "Did Not Save!");

    tool->cboRecord->setCurrentText("PROHMPlayerList"); // no players: one blank row
    EXPECT_EQ(tool->txtRecords->text(), "0");
    Select(0, 0);
    // The last remaining row cannot be deleted, so the one-row grid stays.
    tool->cmdDelete_Click();
    EXPECT_EQ(tool->Model()->rowCount(), 1) << "refused, with a message, never a crash";
    EXPECT_EQ(services.Msg.Calls.back().Title, "Error!");

    // A semicolon is the field separator in the file, so the text is refused and the message
    // quotes the character; the cell keeps its blank value.
    tool->txtEdit->setText("semi;colon");
    tool->cmdSaveRecord_Click();
    EXPECT_TRUE(services.Msg.Calls.back().Text.find(';') != std::string::npos);
    EXPECT_EQ(tool->Model()->index(0, 0).data().toString(), "");
}

// A freshly built grid has a current cell, the first field of the first record: Delete Record and
// Save To Grid act at once, and choosing the type fills no box.
TEST_F(RecordToolTest, ABuiltGridHasACurrentCell) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    // Building a grid makes cell (0,0) current but leaves the boxes empty, so the save below
    // writes into that cell.
    EXPECT_EQ(tool->msfData->currentIndex(), tool->Model()->index(0, 0));
    EXPECT_EQ(tool->txtEdit->text(), "");
    EXPECT_EQ(tool->txtRecord->text(), "");
    tool->txtEdit->setText("uno");
    tool->cmdSaveRecord_Click();
    EXPECT_EQ(tool->Model()->index(0, 0).data().toString(), "uno");
    // Choosing another layout and coming back rebuilds the grid from the store, which drops the
    // unsaved "uno"; Delete then removes the first record, "one".
    tool->cboRecord->setCurrentText("PROHMGame");
    tool->cboRecord->setCurrentText("PROHMWordList");
    tool->cmdDelete_Click();
    EXPECT_EQ(tool->Model()->rowCount(), 2);
    EXPECT_EQ(tool->Model()->index(0, 0).data().toString(), "two");
}

// Only the last record's last field cannot be blank: an earlier record's reads back.
TEST_F(RecordToolTest, ABlankLastFieldIsRefusedInTheLastRecordOnly) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    Select(0, 1);
    tool->txtEdit->clear();
    tool->cmdSaveRecord_Click();
    // A blank Category in record 1 is accepted silently, and it saves as an empty field between
    // two separators.
    EXPECT_EQ(tool->Model()->index(0, 1).data().toString(), "");
    EXPECT_TRUE(services.Msg.Calls.empty());
    Select(2, 1);
    tool->txtEdit->clear();
    tool->cmdSaveRecord_Click();
    // The same blank in record 3 is refused with one message and the cell keeps THING.
    EXPECT_EQ(tool->Model()->index(2, 1).data().toString(), "THING");
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    tool->cmdSave_Click();
    EXPECT_EQ(test::ReadBytes(state.WordFile), "one;;two;THING;three;THING\r\n");
    EXPECT_EQ(services.Msg.Calls.back().Text, "Record Saved!");
}

// A statistics counter must stay a number: anything else would end the next finished game.
TEST_F(RecordToolTest, StatisticsCounterThatIsNoNumberIsRefused) {
    // One stats record for ann is created so the PROHMStats grid has a row; column 2 is its
    // GamesCompleted counter, which InitStatsRecord leaves at 0.
    InitStatsRecord(state, 1);
    state.StatsTable[1].Player = "ann";
    state.StatsCount = 1;
    tool->cboRecord->setCurrentText("PROHMStats");
    Select(0, 2);
    EXPECT_EQ(tool->lblEdit->text(), "GamesCompleted");
    // Both plain text and a number too large to fit are refused with the same message, and the
    // cell keeps 0 each time.
    for (const char* bad : {"abc", "1e999"}) {
        tool->txtEdit->setText(bad);
        tool->cmdSaveRecord_Click();
        EXPECT_EQ(services.Msg.Calls.back().Text,
                  "The GamesCompleted cell must hold a whole number from 0 to 9007199254740991.");
        EXPECT_EQ(tool->Model()->index(0, 2).data().toString(), "0");
    }
    tool->txtEdit->setText("12");
    tool->cmdSaveRecord_Click();
    EXPECT_EQ(tool->Model()->index(0, 2).data().toString(), "12");
}

TEST_F(RecordToolTest, RowNumberClickMakesTheRowCurrentAndTakesNoText) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    // The window is activated so that the real mouse click below is delivered to it.
    test::Activate(tool.get());
    Select(0, 0);
    QHeaderView* numbers = tool->msfData->verticalHeader();
    // Clicks the middle of the row-number section for row index 2 (record 3), which selects the
    // whole row rather than one cell.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      QPoint(numbers->width() / 2, numbers->sectionViewportPosition(2) + numbers->sectionSize(2) / 2));
    EXPECT_EQ(tool->txtRecord->text(), "3");
    tool->txtEdit->setText("changed");
    // A row selection gives "Save To Grid" no cell, so none of the three first fields takes the
    // text.
    tool->cmdSaveRecord_Click();
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(tool->Model()->index(row, 0).data().toString(), "changed") << row;
    tool->cmdDelete_Click();
    EXPECT_EQ(tool->Model()->rowCount(), 2);
    // Deleting acts on the clicked row, so "three" goes and "two" stays in row 1.
    EXPECT_EQ(tool->Model()->index(1, 0).data().toString(), "two") << "the clicked row went";
}

TEST_F(RecordToolTest, ChoosingTheShownTypeAgainBuildsTheGridAfresh) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    Select(1, 0);
    tool->txtEdit->setText("edited");
    tool->cmdSaveRecord_Click();
    ASSERT_EQ(tool->Model()->index(1, 0).data().toString(), "edited");
    // The activated signal fires even when the chosen entry is the one already shown; the tool
    // rebuilds the grid from the store and clears its boxes, dropping the "edited" value.
    Q_EMIT tool->cboRecord->activated(tool->cboRecord->currentIndex());
    EXPECT_EQ(tool->Model()->index(1, 0).data().toString(), "two");
    EXPECT_EQ(tool->txtRecord->text(), "");
    EXPECT_EQ(tool->lblEdit->text(), "");
    EXPECT_EQ(tool->txtEdit->text(), "");
}

TEST_F(RecordToolTest, TypedTextIsNoSixthEntry) {
    test::Activate(tool.get());
    tool->cboRecord->setFocus();
    // The combo box is editable, so the typed text replaces the shown entry; pressing Return must
    // not insert it as a new entry.
    tool->cboRecord->lineEdit()->selectAll();
    QTest::keyClicks(tool->cboRecord, "PROHMOther");
    QTest::keyClick(tool->cboRecord, Qt::Key_Return);
    // The placeholder and the four layouts used in these tests.
    EXPECT_EQ(tool->cboRecord->count(), 5);
}

// After a deletion or a save the boxes show the cell now current, or nothing, so "Save To Grid"
// never writes into a row that is no longer there.
TEST_F(RecordToolTest, BoxesFollowTheCurrentCellAfterDeleteAndSave) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    Select(1, 0);
    tool->cmdDelete_Click();
    // After a deletion the boxes show the cell that is now current, and its 1-based record number.
    EXPECT_EQ(tool->txtEdit->text(), tool->msfData->currentIndex().data().toString());
    EXPECT_EQ(tool->txtRecord->text(), QString::number(tool->msfData->currentIndex().row() + 1));
    tool->cmdSave_Click();
    // A file save leaves no current cell, so the boxes empty and the "stale" text below lands in
    // no row.
    EXPECT_FALSE(tool->msfData->currentIndex().isValid());
    EXPECT_EQ(tool->txtRecord->text(), "");
    EXPECT_EQ(tool->txtEdit->text(), "");
    tool->txtEdit->setText("stale");
    tool->cmdSaveRecord_Click();
    for (int row = 0; row < tool->Model()->rowCount(); ++row)
        EXPECT_NE(tool->Model()->index(row, 0).data().toString(), "stale") << row;
}

// Escape would drop the grid's unsaved edits: the tool stays open, as the roster screens do.
TEST_F(RecordToolTest, EscapeKeepsTheToolAndItsEditsOpen) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    Select(1, 0);
    tool->txtEdit->setText("kite");
    tool->cmdSaveRecord_Click();
    test::Activate(tool.get());
    // Escape is tried in the grid, the edit box and the editable combo box, and each time the tool
    // stays visible with its unsaved grid edit.
    for (QWidget* control : std::initializer_list<QWidget*>{tool->msfData, tool->txtEdit, tool->cboRecord}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_TRUE(tool->isVisible()) << control->objectName().toStdString();
        EXPECT_EQ(tool->Model()->index(1, 0).data().toString(), "kite") << control->objectName().toStdString();
    }
}

TEST_F(RecordToolTest, DeleteAllEmptiesTheCountAtOnce) {
    tool->cboRecord->setCurrentText("PROHMWordList");
    // Delete All clears the store's count at once and resets the layout choice, but it writes no
    // file.
    tool->cmdDeleteAll_Click();
    EXPECT_EQ(state.WordCount, 0);
    EXPECT_EQ(tool->cboRecord->currentText(), "Click record layout");
    EXPECT_EQ(tool->Model()->rowCount(), 1) << "the placeholder's one empty cell";
    EXPECT_FALSE(std::filesystem::exists(state.WordFile)) << "no file written";

    // Saving the one blank row: one record of empty fields, written.
    tool->cboRecord->setCurrentText("PROHMWordList");
    // An empty store still builds one blank row, and saving it stores one record whose fields are
    // all empty, writes the file and clears the unsaved flag.
    tool->cmdSave_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Record Saved!");
    EXPECT_EQ(state.WordCount, 1);
    EXPECT_EQ(state.WordTable[1].Word, "");
    EXPECT_FALSE(state.Unsaved.Words) << "nothing left for the shutdown to call lost";
    EXPECT_TRUE(std::filesystem::exists(state.WordFile));
}

TEST_F(RecordToolTest, ClosingRefreshesTheMainScreen) {
    state.PlayerTable[1] = {"ann", "", "", "ACTIVE", ""};
    state.PlayerCount = 1;
    state.CallerTag = CallerTags::frmMain;
    // The main screen is shown with one player; a second player is added afterwards, so only a
    // refresh on close can list him.
    frmMain* main = navigator.ShowMain();
    state.PlayerTable[2] = {"bob", "", "", "ACTIVE", ""};
    state.PlayerCount = 2;
    tool->reject();
    // Two players plus one more entry show that the combo box was refilled when the tool was
    // rejected.
    EXPECT_EQ(main->cboPlayer->count(), 3);
}

} // namespace
} // namespace gallowsby
