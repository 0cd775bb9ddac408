/*
 * Exercises the admin word editor, which adds, searches, lists and deletes words and categories
 * and saves the word file straight after each word change. Its result is reported through five
 * status indicators, each an array of labels; SUCCESS and FOUND start a timer that returns the
 * display to IDLE, while failures stay lit. The fixture seeds three words whose two place
 * categories differ only in case. It opens the editor through the navigator, finds it among the
 * top-level windows and attaches a model tester to its word list. Assertions cover the store, the
 * bytes on disk, the labels and the fake message service.
 */
#include "ui/words/frmAddWords.h"
#include "core/store/CallerTags.h"
#include "ui/session/frmShutdown.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "support/ScreenFixture.h"
#include "ui/words/WordListModel.h"

#include <QAbstractItemModelTester>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace gallowsby {
namespace {

// These values are compared with what ForeColorOf reports for a clickable label, in the same
// integer form.
constexpr long Orange = 0x0040C0;
constexpr long Blue = 0xFF0000;

class WordEditorTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        UseDataFolder();
        for (const auto& [word, category] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Paris", "Place"}, {"parade", "THING"}, {"apart", "PLACE"}})
            state.WordTable[++state.WordCount] = {word, category};
        // The caller tag is set before the navigator opens the editor; closing it later moves the
        // tag on to the shutdown screen.
        state.CallerTag = CallerTags::frmAddWords;
        navigator.ShowAddWords();
        // ASSERT_NE in SetUp ends the test when no editor window was opened.
        editor = QApplication::topLevelWidgets().isEmpty() ? nullptr : FindEditor();
        ASSERT_NE(editor, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(
            editor->Words(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    static frmAddWords* FindEditor() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmAddWords*>(window)) return found;
        return nullptr;
    }
    QStringList Listed() const {
        QStringList words;
        for (int i = 0; i < editor->Words()->rowCount(); ++i)
            words << editor->Words()->index(i).data().toString();
        return words;
    }
    QStringList Categories() const {
        QStringList entries;
        auto* model = editor->lstCategory->model();
        for (int i = 0; i < model->rowCount(); ++i)
            entries << model->index(i, 0).data().toString();
        return entries;
    }
    void SelectCategory(int row) const {
        editor->lstCategory->setCurrentIndex(editor->lstCategory->model()->index(row, 0));
    }
    // Reports which indicator group shows its label at index 1, judged by visibility to the editor
    // so it works before the editor is shown; it returns an empty string when none does.
    QString Visible() const {
        for (const auto& [name, labels] :
             {std::pair{"IDLE", editor->lblIdle}, std::pair{"FOUND", editor->lblFound},
              std::pair{"NOTFOUND", editor->lblNotFound}, std::pair{"FAILURE", editor->lblFailure},
              std::pair{"SUCCESS", editor->lblSuccess}})
            if (labels[1]->isVisibleTo(editor)) return QString::fromLatin1(name);
        return {};
    }
    frmAddWords* editor = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(WordEditorTest, LoadListsWordsCategoriesAndCounters) {
    EXPECT_EQ(editor->windowTitle(), "Add Words - Admin Control");
    EXPECT_EQ(Listed(), (QStringList{"Paris", "parade", "apart"}));
    // On load the categories list shows "Place" and "PLACE" once, keeping the first spelling; Show
    // All later lists both.
    EXPECT_EQ(Categories(), (QStringList{"Place", "THING"}));
    EXPECT_EQ(editor->lblTotalCount->text(), "3 total words");
    EXPECT_EQ(editor->lblListCount->text(), "3 listed words");
    EXPECT_EQ(editor->lblCatCount->text(), "2 categories");
    EXPECT_EQ(Visible(), "IDLE");
    EXPECT_EQ(editor->lblIdle[0]->text(), "AWAITING");
    EXPECT_EQ(ForeColorOf(editor->lblShowAll), Orange);
    EXPECT_EQ(ForeColorOf(editor->lblSearch), Blue);
}

TEST_F(WordEditorTest, AddWordSavesAtOnceThenTheIndicatorReturnsToIdle) {
    SelectCategory(1);
    // Trailing spaces are trimmed before the word is stored, and category row 1 is THING.
    editor->txtAddWord->setPlainText("tulip  ");
    editor->lblAddWord_Click();
    EXPECT_EQ(state.WordCount, 4);
    EXPECT_EQ(state.WordTable[4].Word, "tulip");
    EXPECT_EQ(state.WordTable[4].Category, "THING");
    // The whole list is rewritten on one CRLF-ended line, with all fields joined by semicolons.
    EXPECT_EQ(test::ReadBytes(state.WordFile), "Paris;Place;parade;THING;apart;PLACE;tulip;THING\r\n");
    EXPECT_EQ(Visible(), "SUCCESS");
    EXPECT_EQ(editor->lblSuccess[1]->toolTip(), "Word successfully added");
    EXPECT_TRUE(editor->tmrSuccess->isActive());
    // The SUCCESS indicator is meant to stay lit for 3750 ms before the timer clears it.
    EXPECT_EQ(editor->tmrSuccess->interval(), 3750);
    EXPECT_EQ(editor->tmrSuccess->timerType(), Qt::PreciseTimer) << "a coarse timer fires up to 5 % early";
    EXPECT_EQ(editor->lstWord->currentIndex().data().toString(), "tulip");
    EXPECT_EQ(editor->txtAddWord->toPlainText(), "");
    EXPECT_EQ(editor->lblTotalCount->text(), "4 total words");
    EXPECT_EQ(ForeColorOf(editor->lblAddWord), Orange);
    EXPECT_EQ(ForeColorOf(editor->lblShowAll), Blue);

    EXPECT_EQ(editor->lblSuccess[1]->accessibleName(), "Status: SUCCESS. Word successfully added")
        << "a screen reader hears the indicator as one line";

    // Calling the timer slot directly stands in for the timer expiring: the IDLE indicator returns
    // and the timer stops.
    editor->tmrSuccess_Timer();
    EXPECT_EQ(Visible(), "IDLE");
    EXPECT_EQ(editor->lblIdle[2]->toolTip(), "Awaiting next request");
    EXPECT_EQ(editor->lblIdle[1]->accessibleName(),
              "Status: AWAITING SEARCH -OR- ADD WORD. Awaiting next request");
    EXPECT_FALSE(editor->tmrSuccess->isActive());
}

TEST_F(WordEditorTest, DuplicateInOtherCaseFailsAndStaysLit) {
    SelectCategory(0);
    // The duplicate check ignores case, so PARADE matches parade even in another category.
    editor->txtAddWord->setPlainText("PARADE");
    editor->lblAddWord_Click();
    EXPECT_EQ(state.WordCount, 3);
    EXPECT_EQ(Visible(), "FAILURE");
    EXPECT_EQ(editor->lblFailure[0]->toolTip(), "Word already exists");
    EXPECT_FALSE(editor->tmrSuccess->isActive());
    EXPECT_EQ(editor->txtAddWord->toPlainText(), "PARADE");
    // Nothing is written and the typed text is kept so it can be corrected.
    EXPECT_FALSE(std::filesystem::exists(state.WordFile));
}

TEST_F(WordEditorTest, KeyFiltersAndLengthDisplay) {
    editor->show();
    // Spaces and semicolons are filtered out as they are typed, so "ice cream;" becomes
    // "icecream".
    QTest::keyClicks(editor->txtAddWord, "ice cream;");
    EXPECT_EQ(editor->txtAddWord->toPlainText(), "icecream");
    QTest::keyClick(editor->txtAddWord, Qt::Key_Return);
    EXPECT_EQ(editor->txtAddWord->toPlainText(), "icecream") << "no line break reaches a word";
    EXPECT_EQ(editor->lblWordCount->text(), "Word Length of 8");
    SelectCategory(1);
    // A backslash keystroke acts as the add command, and it is not typed into the word.
    QTest::keyClick(editor->txtAddWord, '\\');
    EXPECT_EQ(state.WordTable[4].Word, "icecream") << "the backslash adds the word";

    // The category box uses the same filter, and there the backslash adds a category.
    QTest::keyClicks(editor->txtCategory, "Ani mals;");
    EXPECT_EQ(editor->txtCategory->text(), "Animals");
    QTest::keyClick(editor->txtCategory, '\\');
    EXPECT_EQ(services.Msg.Calls.back().Text, "Category added!");
    EXPECT_EQ(services.Msg.Calls.back().Title, "Successful");
    EXPECT_EQ(Categories().back(), "Animals");
    EXPECT_EQ(editor->lblCatCount->text(), "3 categories");
}

// A layout's é, a dead key or compose (text committed by the input method) and the page's Œ all
// reach the word; the input method's text passes the same key filter.
TEST_F(WordEditorTest, AccentedLettersReachTheWordAndTheFile) {
    editor->show();
    QTest::keyClicks(editor->txtAddWord, "caf");
    QTest::sendKeyEvent(QTest::Click, editor->txtAddWord, Qt::Key_Eacute, QStringLiteral("\u00E9"),
                        Qt::NoModifier);
    // Text committed by an input method goes through the same filter as keys: of "œ ;", only the œ
    // is kept.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u0153 ;"));
    QApplication::sendEvent(editor->txtAddWord, &composed);
    EXPECT_EQ(editor->txtAddWord->toPlainText(), QStringLiteral("caf\u00E9\u0153"));
    SelectCategory(1);
    editor->lblAddWord_Click();
    // The stored word and the file hold one byte per accented letter, while the list model shows
    // the Unicode letters.
    EXPECT_EQ(state.WordTable[4].Word, "caf\xE9\x9C");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "Paris;Place;parade;THING;apart;PLACE;caf\xE9\x9C;THING\r\n");
    EXPECT_EQ(Listed().back(), QStringLiteral("caf\u00E9\u0153"));
}

TEST_F(WordEditorTest, AddCategoryChecks) {
    // Three characters are too short: a category needs more than three.
    editor->txtCategory->setText("Zoo");
    editor->lblAddCat_Click();
    EXPECT_EQ(Visible(), "FAILURE");
    EXPECT_EQ(editor->lblFailure[1]->toolTip(), "Category has to be greater than 3 characters");
    // "thing" matches THING regardless of case, so the existing category is selected and the typed
    // text is kept.
    editor->txtCategory->setText("thing");
    editor->lblAddCat_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Category already exists!");
    EXPECT_EQ(services.Msg.Calls[0].Title, "Error- Failure!");
    EXPECT_EQ(editor->SelectedCategory(), "THING");
    EXPECT_EQ(editor->txtCategory->text(), "thing");
}

TEST_F(WordEditorTest, SearchShowCurrentCatAndShowAll) {
    editor->txtAddWord->setPlainText("PAR");
    editor->lblSearch_Click();
    // The match is a case-insensitive prefix match: "apart" contains "par" but does not start with
    // it, so only Paris and parade are listed.
    EXPECT_EQ(Listed(), (QStringList{"Paris", "parade"}));
    EXPECT_EQ(Visible(), "FOUND");
    EXPECT_TRUE(editor->tmrSuccess->isActive());
    EXPECT_EQ(editor->lblListCount->text(), "2 listed words");
    EXPECT_EQ(editor->lblTotalCount->text(), "3 total words");

    editor->txtAddWord->setPlainText("xyz");
    // NOTFOUND starts no timer, so it stays lit, and the list counter drops to 0.
    editor->lblSearch_Click();
    EXPECT_EQ(Visible(), "NOTFOUND");
    EXPECT_FALSE(editor->tmrSuccess->isActive());
    EXPECT_EQ(editor->lblListCount->text(), "0 listed words");

    editor->lstCategory->clearSelection();
    // With no category selected the list is emptied, but the counter keeps its last value.
    editor->lblShowCurrentCat_Click();
    EXPECT_EQ(Visible(), "FAILURE");
    EXPECT_EQ(editor->lblFailure[1]->toolTip(), "A category has to be selected");
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(editor->lblListCount->text(), "0 listed words") << "kept as it was";

    SelectCategory(0);
    editor->lblShowCurrentCat_Click();
    // Category matching ignores case, so Place also lists apart, which is filed under PLACE.
    EXPECT_EQ(Listed(), (QStringList{"Paris", "apart"}));

    editor->lblShowAll_Click();
    // Show All lists every category spelling as stored, clears the category selection and leaves
    // the indicator as it was.
    EXPECT_EQ(Categories(), (QStringList{"Place", "THING", "PLACE"}));
    EXPECT_EQ(Listed().size(), 3);
    EXPECT_EQ(editor->SelectedCategory(), "") << "Show All drops the selection";
    EXPECT_EQ(Visible(), "FOUND") << "Show All changes no indicator";
}

TEST_F(WordEditorTest, AddWordThatStopsEarlyChangesNothing) {
    // This empties the word list while its counter still reads 3, which lets the checks below see
    // that a refused add changes neither counter.
    editor->lblShowCurrentCat_Click(); // no category: the list is emptied, its counter stays
    ASSERT_EQ(editor->Words()->rowCount(), 0);
    ASSERT_EQ(editor->lblListCount->text(), "3 listed words");
    editor->txtAddWord->setPlainText("tulip");
    editor->lblAddWord_Click();
    EXPECT_EQ(editor->lblFailure[0]->toolTip(), "A category has to be selected");
    SelectCategory(1);
    // Two letters are below the three-letter minimum.
    editor->txtAddWord->setPlainText("tu");
    editor->lblAddWord_Click();
    EXPECT_EQ(editor->lblFailure[0]->toolTip(), "Word has to be at least 3 characters");
    EXPECT_EQ(editor->lblListCount->text(), "3 listed words");
    EXPECT_EQ(editor->lblTotalCount->text(), "3 total words");
    EXPECT_EQ(state.WordCount, 3);
}

// With two categories equal in capitals listed, the selection comes back to the one that was chosen.
TEST_F(WordEditorTest, DeletionKeepsTheCategoryExactlyAsSelected) {
    editor->lblShowAll_Click();
    ASSERT_EQ(Categories(), (QStringList{"Place", "THING", "PLACE"}));
    SelectCategory(2);
    // Word row 1 of the full list is parade; deleting it reloads the lists.
    editor->lstWord->setCurrentIndex(editor->Words()->index(1));
    editor->lblDeleteWord_Click();
    ASSERT_EQ(state.WordCount, 2);
    EXPECT_EQ(editor->lstCategory->currentIndex().row(), 2);
    editor->txtAddWord->setPlainText("tulip");
    editor->lblAddWord_Click();
    // The new word takes the exact spelling PLACE from row 2, not the earlier Place.
    EXPECT_EQ(state.WordTable[3].Category, "PLACE");
}

TEST_F(WordEditorTest, DeleteWordReloadsAndSays) {
    // With no word selected, the delete is refused with a message.
    editor->lblDeleteWord_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text, "Please select word you would like to delete!");
    editor->lstWord->setCurrentIndex(editor->Words()->index(1));
    editor->lblDeleteWord_Click();
    EXPECT_EQ(state.WordCount, 2);
    EXPECT_EQ(state.WordTable[2].Word, "apart");
    EXPECT_EQ(Listed(), (QStringList{"Paris", "apart"}));
    // THING keeps its place in the category list even though it no longer has any words.
    EXPECT_EQ(Categories(), (QStringList{"Place", "THING"})) << "none removed";
    EXPECT_EQ(services.Msg.Calls.back().Text, "Word <parade> was successfully deleted!");
    EXPECT_EQ(services.Msg.Calls.back().Title, "Deleted");
    EXPECT_EQ(editor->lblTotalCount->text(), "2 total words");
    EXPECT_EQ(Visible(), "IDLE");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "Paris;Place;apart;PLACE\r\n") << "saved at once";
}

// After a failed save and Cancel the editor says the word file was not saved; the change stays in
// the list and the next save writes it.
TEST_F(WordEditorTest, AFailedSaveIsNeverCalledASuccess) {
    // A directory at the word file's path makes every write fail until it is removed.
    std::filesystem::create_directories(state.WordFile);
    SelectCategory(1);
    editor->txtAddWord->setPlainText("tulip");
    editor->lblAddWord_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    // The failed save offers Retry and Cancel; the word stays added in memory and the count rises
    // to 4.
    EXPECT_EQ(services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(Visible(), "FAILURE");
    EXPECT_EQ(editor->lblFailure[1]->toolTip(),
              "Word added to the list, but the word file could not be saved. "
              "Gallowsby tries again at its next save.");
    EXPECT_EQ(state.WordCount, 4);

    editor->lstWord->setCurrentIndex(editor->Words()->index(0));
    editor->lblDeleteWord_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text,
              "Word <Paris> was deleted from the list, but the word file could "
              "not be saved. Gallowsby tries again at its next save.");
    EXPECT_EQ(services.Msg.Calls.back().Title, "Error!");

    // Once the path is free again, the next save writes every pending change: Paris and parade are
    // gone and tulip is added.
    std::filesystem::remove(state.WordFile);
    editor->lstWord->setCurrentIndex(editor->Words()->index(0));
    editor->lblDeleteWord_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text, "Word <parade> was successfully deleted!");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "apart;PLACE;tulip;THING\r\n");
}

TEST_F(WordEditorTest, ClosingSavesThroughTheShutdown) {
    // Closing the editor hands over to the shutdown screen, which starts without its notification
    // label.
    editor->close();
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
    ASSERT_NE(navigator.Shutdown(), nullptr);
    EXPECT_FALSE(navigator.Shutdown()->lblNotify->isVisible());
}

} // namespace
} // namespace gallowsby
