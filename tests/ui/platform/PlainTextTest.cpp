// Names, words and categories come from the stores or from typing: every screen shows them as the
// characters they are, never as markup. A value that names a picture must not make the program
// open that file: the picture here is a named pipe that counts its readers.
#include "core/main/MainRules.h"
#include "core/store/CallerTags.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "support/WatchedFifo.h"
#include "ui/game/frmGame.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCommonText.h"
#include "ui/main/frmMain.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/platform/QtServices.h"
#include "ui/roster/frmAdd.h"
#include "ui/roster/frmPassword.h"
#include "ui/roster/frmRemove.h"
#include "ui/session/frmShutdown.h"
#include "ui/session/frmSplash.h"
#include "ui/stats/frmStats.h"
#include "ui/tools/RecordGridModel.h"
#include "ui/tools/frmRecordManipulate.h"
#include "ui/words/WordListModel.h"
#include "ui/words/frmAddWords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QStringListModel>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace gallowsby {
namespace {

// One run of the suite: Name labels the test instance, through `PrintTo` in messages and through
// the name generator of the instantiation, and Value is read as Latin-1 in SetUp.
struct HostileCase {
    const char* Name;
    const char* Value; // "PIPE" stands for the path of the watched pipe
    friend void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.Name; }
};

// Six values: tags, an entity, a bare word and an image tag naming the watched pipe. Each `TEST_P`
// below runs once for each of them.
const HostileCase HostileCases[] = {
    {"BoldTags", "<b>x</b>"}, {"PictureOfAPipe", "<img src=PIPE>"},
    {"TableWord", "TABLE"},   {"TitleTag", "<TITLE>"},
    {"Entity", "&amp;"},      {"StrongTag", "<strong>"},
};

// The interface pointer is used without a check, so the object has to be one Qt builds an
// accessible interface for, as it does for any widget.
QString AccessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// What a label shows, read as a user and a screen reader meet it; laid out and painted first, as
// that is when Qt would fetch the pictures of a rich text.
void ExpectShownAsIs(QLabel* label, const QString& expected) {
    label->adjustSize();
    label->grab();
    // Format, shown text and the name a screen reader gets must all hold the expected characters
    // exactly; the object name in the message tells which label failed.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(label->text().toStdString(), expected.toStdString());
    EXPECT_EQ(AccessibleName(label).toStdString(), expected.toStdString());
}

// Column 0 of each row, as text, in row order; an empty model gives an empty list.
QStringList Entries(const QAbstractItemModel* model) {
    QStringList entries;
    for (int row = 0; row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The text, format and accessible name of a message box as shown on screen.
struct ShownBox {
    std::string Text;
    Qt::TextFormat Format = Qt::AutoText;
    // Empty when the box has no child label named qt_msgbox_label.
    std::string Name;
};

// Reads every message box that comes up, once it is on screen, and answers it: No or Cancel
// where offered, else its one button.
class MessageBoxReader : public QObject {
public:
    // Installed on the whole application, so it also sees boxes that open inside a modal call.
    // Removed again on destruction, so later tests see no reader.
    MessageBoxReader() { qApp->installEventFilter(this); }
    ~MessageBoxReader() override { qApp->removeEventFilter(this); }
    MessageBoxReader(const MessageBoxReader&) = delete;
    MessageBoxReader& operator=(const MessageBoxReader&) = delete;

    // One entry per box answered, in the order the boxes came up.
    std::vector<ShownBox> Boxes;

protected:
    // At Show the box is not painted yet, so reading waits for a zero timer, which runs inside the
    // box's own event loop. The QPointer drops the call if the box is gone by then. Returning
    // false lets the Show event still reach the box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QTimer::singleShot(0, this, [this, shown = QPointer<QMessageBox>(box)] {
                    if (shown) ReadAndAnswer(shown);
                });
            }
        }
        return false;
    }

private:
    void ReadAndAnswer(QMessageBox* box) {
        // Painting first means any markup would already be rendered, and any picture already
        // fetched, before the text is read.
        box->grab();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        Boxes.push_back({box->text().toStdString(), box->textFormat(),
                         label ? AccessibleName(label).toStdString() : std::string()});
        // Starts from the first button; the loop then takes the last one with a Reject or No role.
        // Yes/No is answered with No, Retry/Cancel with Cancel, and an OK box with OK.
        QAbstractButton* answer = box->buttons().value(0);
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            if (role == QMessageBox::RejectRole || role == QMessageBox::NoRole) answer = button;
        }
        answer->click();
    }
};

// Holds the hostile value in two forms: value as characters for screens, and bytes in the page
// encoding that the stores hold.
class HostileTextTest : public test::ScreenFixture, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override {
        UseDataFolder();
        // For example "<img src=PIPE>" becomes "<img src=" followed by the pipe's path and ">".
        // The page bytes are then made from that text, so both forms name the same file.
        value = QString::fromLatin1(GetParam().Value).replace(QStringLiteral("PIPE"), FromPage(pipe.Path()));
        bytes = ToPage(value);
    }
    // The pipe counts its readers, so any open means some screen read the value as rich text and
    // fetched the picture.
    void TearDown() override { EXPECT_EQ(pipe.Opens(), 0) << "the file named in the text was opened"; }

    QtMessageBox realBox;
    // The fixture's services, except that message boxes are real QMessageBox windows, so that the
    // reader below sees and answers them.
    Services shownBoxes{realBox,          services.Clock,   services.Random,
                        services.Beeper,  services.End,     services.FileDialog,
                        services.WebPage, services.WaveOut, services.Settings};
    test::WatchedFifo pipe{dataHome.File("pipe")};
    MessageBoxReader shown;
    QString value;
    std::string bytes;
};

TEST_P(HostileTextTest, MainScreenListsThePlayerAndTheGameGreetsHim) {
    test::AddRosterEntry(state, bytes, "secret");
    state.WordTable[1] = {"kite", bytes};
    state.WordCount = 1;
    state.CallerTag = CallerTags::frmMain;
    frmMain* main = navigator.ShowMain();
    // Item 0 is the placeholder, so the player has to be item 1, shown exactly as stored.
    EXPECT_EQ(Items(main->cboPlayer), (QStringList{"<Select Player>", value}));
    main->cboPlayer->setCurrentIndex(1);
    main->txtPassword->setText("secret");
    // The internet-delay timer's handler is called at once, without waiting, so the login finishes
    // within the test.
    main->lblOption_Click(MainOption::PlayGame);
    main->tmrInternetDelay_Timer();
    ASSERT_NE(navigator.Game(), nullptr) << "the login went through";
    frmGame* game = navigator.Game();
    game->grab();
    ExpectShownAsIs(game->lblGreetings, QStringLiteral("Good Luck ") + value + QStringLiteral("!!!"));
    ExpectShownAsIs(game->lblCategory, QStringLiteral("CATEGORY: ") + FromPage(UpperCase(bytes)));
}

TEST_P(HostileTextTest, StatisticsWindowListsThePlayerAndHisWords) {
    test::AddRosterEntry(state, bytes, "secret");
    InitStatsRecord(state, 1);
    state.StatsTable[1].Player = bytes;
    state.StatsCount = 1;
    // One won game and one lost game. The expected word lists show the second field is the word:
    // the won list holds the value, the lost list the value with an s.
    state.GameTable[1] = {"1/1/26", bytes, bytes, "W"};
    state.GameTable[2] = {"1/1/26", bytes + "s", bytes, "L"};
    state.GameCount = 2;
    frmStats stats(state, shownBoxes);
    stats.Form_Load();
    stats.show();
    // The player has to be found at index 1, with one other entry before him.
    ASSERT_EQ(stats.cboPlayer->findText(value), 1);
    stats.cboPlayer->setCurrentIndex(1);
    // The click handler is called directly to fill the won and lost word lists for the chosen
    // player.
    stats.cboPlayer_Click();
    stats.grab();
    EXPECT_EQ(stats.WonWords()->stringList(), QStringList{value});
    EXPECT_EQ(stats.LostWords()->stringList(), QStringList{value + QStringLiteral("s")});
}

TEST_P(HostileTextTest, WordEditorListsTheWordAndNamesItWhenDeleted) {
    state.WordTable[1] = {bytes, bytes};
    state.WordTable[2] = {"kite", "THING"};
    state.WordCount = 2;
    frmAddWords editor(state, shownBoxes);
    editor.Form_Load();
    editor.show();
    editor.grab();
    // Words are listed in table order, and the category list has to hold the value among its
    // entries.
    EXPECT_EQ(Entries(editor.Words()), (QStringList{value, QStringLiteral("kite")}));
    EXPECT_TRUE(Entries(editor.lstCategory->model()).contains(value));

    // Deleting the first word must bring up exactly one plain-text box. For "<b>x</b>" it reads
    // "Word <<b>x</b>> was successfully deleted!", brackets and all, both on screen and to
    // readers.
    editor.lstWord->setCurrentIndex(editor.Words()->index(0));
    editor.lblDeleteWord_Click();
    ASSERT_EQ(shown.Boxes.size(), 1u);
    const std::string message = "Word <" + value.toStdString() + "> was successfully deleted!";
    EXPECT_EQ(shown.Boxes[0].Format, Qt::PlainText);
    EXPECT_EQ(shown.Boxes[0].Text, message);
    EXPECT_EQ(shown.Boxes[0].Name, message);
    // The word count falls from two to one.
    EXPECT_EQ(state.WordCount, 1);
}

TEST_P(HostileTextTest, RecordToolKeepsATypedNameAsTyped) {
    test::AddRosterEntry(state, "ann", "secret");
    frmRecordManipulate tool(state, shownBoxes);
    navigator.Connect(tool);
    tool.Form_Load();
    tool.show();
    // The player store is chosen; cell (0, 0) holds the name of the one entry, "ann".
    tool.cboRecord->setCurrentText(QStringLiteral("PROHMPlayerList"));
    tool.msfData->setCurrentIndex(tool.Model()->index(0, 0));
    tool.txtEdit->setText(value);
    tool.cmdSaveRecord_Click();
    tool.grab();
    // Of the six values only "&amp;" holds a semicolon. For it the save is refused with one plain
    // box, and the cell keeps "ann".
    if (bytes.find(';') != std::string::npos) { // the field separator of the stores is refused
        ASSERT_EQ(shown.Boxes.size(), 1u);
        EXPECT_EQ(shown.Boxes[0].Format, Qt::PlainText);
        EXPECT_EQ(tool.Model()->index(0, 0).data().toString(), QStringLiteral("ann"));
        return;
    }
    EXPECT_EQ(tool.Model()->index(0, 0).data().toString(), value);
    // Saving the tool writes the grid back to the state and confirms with one box; the stored name
    // is then the value's page bytes.
    tool.cmdSave_Click();
    ASSERT_EQ(shown.Boxes.size(), 1u);
    EXPECT_EQ(shown.Boxes[0].Text, "Record Saved!");
    EXPECT_EQ(state.PlayerTable[1].Name, bytes);

    // Moving the selection away and back loads the edit box again from the cell, which has to give
    // back the typed text unchanged. The caption has to stay the column title "Name".
    tool.msfData->setCurrentIndex(tool.Model()->index(0, 1));
    tool.msfData->setCurrentIndex(tool.Model()->index(0, 0));
    EXPECT_EQ(tool.txtEdit->text(), value);
    ExpectShownAsIs(tool.lblEdit, QStringLiteral("Name"));
}

TEST_P(HostileTextTest, RosterScreensListThePlayer) {
    test::AddRosterEntry(state, bytes, "secret");
    frmRemove remove(state, shownBoxes);
    remove.Form_Load();
    frmPassword change(state, shownBoxes);
    change.Form_Load();
    // The removal screen and the password screen list the same roster; on each, item 1 has to be
    // the player.
    for (QComboBox* players : {remove.cboPlayer, change.cboPlayer}) {
        players->window()->show();
        players->window()->grab();
        EXPECT_EQ(players->itemText(1), value);
    }
}

TEST_P(HostileTextTest, MessageBoxShowsTheText) {
    // Each Show blocks until the reader answers, so three boxes are recorded, one for each button
    // set, and each has to be plain and show the value.
    for (const MsgButtons buttons : {MsgButtons::Ok, MsgButtons::YesNo, MsgButtons::RetryCancel})
        realBox.Show(bytes, "Error!", MsgIcon::Critical, buttons);
    ASSERT_EQ(shown.Boxes.size(), 3u);
    for (const ShownBox& box : shown.Boxes) {
        EXPECT_EQ(box.Format, Qt::PlainText);
        EXPECT_EQ(box.Text, value.toStdString());
        EXPECT_EQ(box.Name, value.toStdString());
    }
}

TEST_P(HostileTextTest, ToolTipShowsTheText) {
    QLabel label;
    // showText makes Qt's own tip label, which is found among the top-level widgets by its object
    // name.
    SetPlainToolTip(&label, value);
    QToolTip::showText(QPoint(10, 10), label.toolTip(), &label);
    QLabel* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label")) tip = qobject_cast<QLabel*>(window);
    ASSERT_NE(tip, nullptr);
    tip->grab();
    // A tip is rich text exactly when Qt takes it for rich text; its characters are then the
    // document's.
    QString shown = tip->text();
    if (Qt::mightBeRichText(shown)) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    EXPECT_EQ(shown, value);
    // Screen readers get the tip as the label's accessible description, and it has to be the
    // value's characters.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Description), value);
    // Hiding the tip keeps it from lingering into the next run.
    QToolTip::hideText();
}

// Runs are named from Name, for example HostileTextTest.ToolTipShowsTheText/PictureOfAPipe.
INSTANTIATE_TEST_SUITE_P(Values, HostileTextTest, ::testing::ValuesIn(HostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.Name; });

// The rule that keeps the screens safe from the text they show: no label of ours reads markup.
TEST(PlainLabelsTest, EveryLabelOfEveryScreenIsPlainText) {
    // Twelve screens are built with a fresh state and test services, but none is loaded or shown,
    // so only labels made while building are checked. The message names the screen, the label and
    // its text.
    test::TempDir dataHome;
    AppState state;
    InitSettings(state, dataHome.Folder());
    test::TestServices services;
    Services& sv = services.Bundle;
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.emplace_back(std::make_unique<frmSplash>(state, sv));
    screens.emplace_back(std::make_unique<frmMain>(state, sv));
    screens.emplace_back(std::make_unique<frmGame>(state, sv));
    screens.emplace_back(std::make_unique<frmStats>(state, sv));
    screens.emplace_back(std::make_unique<frmAddWords>(state, sv));
    screens.emplace_back(std::make_unique<frmRecordManipulate>(state, sv));
    screens.emplace_back(std::make_unique<frmAdd>(state, sv));
    screens.emplace_back(std::make_unique<frmRemove>(state, sv));
    screens.emplace_back(std::make_unique<frmPassword>(state, sv));
    screens.emplace_back(std::make_unique<frmAbout>(sv));
    screens.emplace_back(std::make_unique<frmCommonText>(state));
    screens.emplace_back(std::make_unique<frmShutdown>(state, sv));
    for (const auto& screen : screens) {
        for (const QLabel* label : screen->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText)
                << screen->objectName().toStdString() << ": " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << "\"";
    }
}

} // namespace
} // namespace gallowsby
