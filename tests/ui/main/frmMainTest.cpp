/*
 * Tests the main screen through the shared screen fixture: Open readies the data folder, sets the
 * caller tag and has the navigator show the screen. Most options work in two steps:
 * lblOption_Click records the choice, draws a delay, starts tmrInternetDelay and shows the wait
 * pointer, and tmrInternetDelay_Timer acts on the last choice recorded. The tests call the tick
 * directly rather than waiting for it. Outcomes are read from the shared state, from the
 * navigator's shutdown, game and help windows, and from fake services that record messages, web
 * pages, file picks and random draws. Import runs the word-list import against a one-word file on
 * disk.
 */
#include "ui/main/frmMain.h"
#include "core/store/CallerTags.h"
#include "ui/session/frmShutdown.h"
#include "ui/game/frmGame.h"
#include "ui/help/frmCommonText.h"
#include "core/main/MainRules.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/roster/frmAdd.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "support/SmallDisk.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <filesystem>

namespace gallowsby {
namespace {

using test::AddRosterEntry;

class MainScreenTest : public test::ScreenFixture {
protected:
    // The data folder is set up first and the tag names the main screen as caller; the navigator
    // then builds and returns the shown screen.
    frmMain* Open() {
        UseDataFolder();
        state.CallerTag = CallerTags::frmMain;
        return navigator.ShowMain();
    }
    // Opens the main screen over a one-word file, read, and imports a file of these bytes.
    frmMain* Import(const std::string& bytes) {
        // The roster entry is added before Open, so the player list is filled when the screen
        // first refreshes.
        AddRosterEntry(state, "ann", "annpass");
        frmMain* screen = Open();
        test::WriteBytes(state.WordFile, "apple;THING\r\n");
        // The one-word file is read first, so WordCount is 1 before the import; each test then
        // sees whether the import replaced or kept it.
        EXPECT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
        test::WriteBytes(dataHome.File("new.txt"), bytes);
        // The fake file dialog hands back this path on its next pick.
        services.FileDialog.NextPath = dataHome.File("new.txt");
        // The click only records the choice; the import itself runs on the tick that follows.
        screen->lblOption_Click(MainOption::LoadWords);
        screen->tmrInternetDelay_Timer();
        return screen;
    }
    // Every entry in order, including the "<Select Player>" placeholder at index 0.
    static QStringList Items(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
};

TEST_F(MainScreenTest, RefreshShowsPlayersOptionsAndGauges) {
    AddRosterEntry(state, "ann", "annpass");
    // A retired entry, which the player list leaves out, as the first check shows.
    AddRosterEntry(state, "old", "oldpass", "RETIRED");
    AddRosterEntry(state, "bob", "bobpass");
    // 1234 words is shown as "Word Version 1.2.3.4.0".
    state.WordCount = 1234;
    // Zero games shows as "0.0 %".
    state.GameCount = 0;
    frmMain* screen = Open();
    EXPECT_EQ(Items(screen->cboPlayer), (QStringList{"<Select Player>", "ann", "bob"}));
    EXPECT_EQ(screen->cboPlayer->currentText(), "<Select Player>");
    EXPECT_EQ(screen->lblWordVersion->text(), "Word Version 1.2.3.4.0");
    EXPECT_EQ(screen->lblGameMemory->text(), "GAME MEMORY 0.0 %");
    // Options are numbered from 1 up to OptionCount, so index 0 is skipped.
    for (int i = 1; i <= OptionCount; ++i) {
        EXPECT_TRUE(screen->lblOption[static_cast<std::size_t>(i)]->isEnabled()) << i;
        EXPECT_EQ(ForeColorOf(screen->lblOption[static_cast<std::size_t>(i)]), ColorBlue) << i;
    }
    EXPECT_EQ(screen->lblOption[1]->text(), "PLAY A GAME");
    EXPECT_EQ(screen->lblOption[6]->toolTip(), "Load new word version (saved as text file)");

    // Entries are numbered from 1 (ann 1, old 2, bob 3), so retiring bob leaves only ann active,
    // and with one active player Retire is disabled and greyed.
    state.PlayerTable[3].Status = "RETIRED";
    screen->UpdatefrmMainSettings();
    EXPECT_FALSE(screen->lblOption[MainOption::RetirePlayer]->isEnabled());
    EXPECT_EQ(ForeColorOf(screen->lblOption[MainOption::RetirePlayer]), ColorGrey);
}

// A screen reader hears the player chosen with the arrow keys, and its toggle action on a player of
// the closed list chooses that player.
TEST_F(MainScreenTest, ThePlayerListSaysTheChoiceAndTakesAReadersChoice) {
    AddRosterEntry(state, "ann", "annpass");
    AddRosterEntry(state, "bob", "bobpass");
    frmMain* screen = Open();
    test::Activate(screen);
    screen->cboPlayer->setFocus();
    // Down from the placeholder selects the first player, ann.
    QTest::keyClick(screen->cboPlayer, Qt::Key_Down);
    ASSERT_EQ(screen->cboPlayer->currentText(), "ann");
    // The screen's Announcer child keeps the last text sent to a screen reader.
    const auto* news = screen->findChild<Announcer*>();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->LastText(), "ann");

    // Child 0 of the combo's accessible interface is its popup list, which exists even while
    // closed.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(screen->cboPlayer)->child(0);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* bob = nullptr;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->text(QAccessible::Name) == "bob") bob = list->child(i);
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(bob->actionInterface(), nullptr);
    // The toggle action on an item of the closed list selects that item.
    bob->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(screen->cboPlayer->currentText(), "bob");
}

TEST_F(MainScreenTest, OnlyTheLastOfTwoQuickClicksIsActedOn) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    // One draw is taken per click: 0.0 gives a 1000 ms delay and 0.9 gives 5000 ms.
    services.Random.Values = {0.0, 0.9};
    screen->lblOption_Click(MainOption::CreatePlayer);
    EXPECT_EQ(screen->tmrInternetDelay->interval(), 1000);
    // The second click replaces the choice and restarts the timer with its own delay; each click
    // reseeds, hence 2.
    screen->lblOption_Click(MainOption::SaveContinue);
    EXPECT_EQ(screen->tmrInternetDelay->interval(), 5000);
    EXPECT_EQ(screen->tmrInternetDelay->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(screen->tmrInternetDelay->isActive());
    EXPECT_EQ(screen->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(services.Random.Reseeds, 2);

    // The tick acts only on SaveContinue; the earlier CreatePlayer choice never runs.
    screen->tmrInternetDelay_Timer();
    EXPECT_FALSE(screen->tmrInternetDelay->isActive());
    // Quick save leaves through the shutdown screen with its notify label shown, and the main
    // screen hides.
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdownQuickSave);
    ASSERT_NE(navigator.Shutdown(), nullptr);
    EXPECT_TRUE(navigator.Shutdown()->lblNotify->isVisible());
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MainScreenTest, WrongPasswordSaysSoAndSelectsThePassword) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    test::Activate(screen);
    screen->cboPlayer->setCurrentText("ann");
    screen->txtPassword->setText("wrong");
    screen->lblOption_Click(MainOption::PlayGame);
    // Set from inside the message callback, so it holds the pointer shape at the moment the
    // message is up.
    Qt::CursorShape whileShown = Qt::ArrowCursor;
    services.Msg.OnShow = [&](const test::MessageCall&) { whileShown = screen->cursor().shape(); };
    screen->tmrInternetDelay_Timer();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Password does not correlate with player login!");
    EXPECT_EQ(whileShown, Qt::WaitCursor) << "the pointer goes back to the default after the message";
    EXPECT_EQ(services.Msg.Calls[0].Title, "Error!");
    EXPECT_TRUE(screen->txtPassword->hasFocus());
    // The wrong password is left selected, so the next typing replaces it.
    EXPECT_EQ(screen->txtPassword->selectedText(), "wrong");
    EXPECT_NE(screen->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
}

TEST_F(MainScreenTest, TheBusyPointerCoversTheOptionsUntilTheDelayEnds) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    QLabel* option = screen->lblOption[MainOption::PlayGame];
    // The option's own pointer, recorded so it can be compared after the delay ends.
    const Qt::CursorShape own = option->cursor().shape();
    ASSERT_NE(own, Qt::WaitCursor);
    screen->txtPassword->setText("wrong");
    screen->lblOption_Click(MainOption::PlayGame);
    screen->lblOption_Click(MainOption::PlayGame); // a second click while busy
    // While a choice is pending every option shows the wait pointer, not only the one clicked.
    for (int i = 1; i <= OptionCount; ++i)
        EXPECT_EQ(screen->lblOption[static_cast<std::size_t>(i)]->cursor().shape(), Qt::WaitCursor) << i;
    screen->tmrInternetDelay_Timer();
    EXPECT_NE(screen->cursor().shape(), Qt::WaitCursor);
    for (int i = 1; i <= OptionCount; ++i)
        EXPECT_EQ(screen->lblOption[static_cast<std::size_t>(i)]->cursor().shape(), own) << i;
}

TEST_F(MainScreenTest, RetiredPlayerIsTurnedAway) {
    AddRosterEntry(state, "ann", "annpass");
    AddRosterEntry(state, "old", "oldpass", "RETIRED");
    frmMain* screen = Open();
    screen->cboPlayer->addItem("old"); // whatever text the combo carries
    screen->cboPlayer->setCurrentText("old");
    screen->txtPassword->setText("oldpass");
    screen->lblOption_Click(MainOption::PlayGame);
    Qt::CursorShape whileShown = Qt::ArrowCursor;
    services.Msg.OnShow = [&](const test::MessageCall&) { whileShown = screen->cursor().shape(); };
    // The tick checks the login and turns the retired player away with a message, keeping the
    // screen open.
    screen->tmrInternetDelay_Timer();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Player retired from play, please chose another player!");
    EXPECT_EQ(whileShown, Qt::WaitCursor);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_NE(screen->cursor().shape(), Qt::WaitCursor);
}

TEST_F(MainScreenTest, RightLoginLeavesForTheGame) {
    AddRosterEntry(state, "ann", "annpass");
    AddRosterEntry(state, "bob", "bobpass");
    // One short word, so a game can start; the word table is numbered from 1.
    state.WordTable[1] = {"kite", "THING"};
    state.WordCount = 1;
    frmMain* screen = Open();
    screen->cboPlayer->setCurrentText("bob");
    screen->txtPassword->setText("bobpass");
    screen->lblOption_Click(MainOption::PlayGame);
    screen->tmrInternetDelay_Timer();
    EXPECT_TRUE(services.Msg.Calls.empty());
    // bob is the second roster entry, so his index is 2.
    EXPECT_EQ(state.PlayerIndex, 2);
    EXPECT_EQ(state.CallerTag, CallerTags::frmGame);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(navigator.Shutdown(), nullptr) << "leaving for the game is no shutdown";
    ASSERT_NE(navigator.Game(), nullptr);
    EXPECT_TRUE(navigator.Game()->isVisible());
    EXPECT_EQ(navigator.Game()->lblGreetings->text(), "Good Luck bob!!!");
}

TEST_F(MainScreenTest, OverLongFirstWordOpensOneProgressScreenInErrorMode) {
    AddRosterEntry(state, "ann", "annpass");
    // A 26-letter word, which the game refuses: one progress screen opens in error mode, the word
    // count is cleared and the game is recorded as "quit".
    state.WordTable[1] = {"abcdefghijklmnopqrstuvwxyz", "THING"};
    state.WordCount = 1;
    frmMain* screen = Open();
    screen->cboPlayer->setCurrentText("ann");
    screen->txtPassword->setText("annpass");
    screen->lblOption_Click(MainOption::PlayGame);
    screen->tmrInternetDelay_Timer();
    // Windows closed with deleteLater would still be listed until deleted, so they are flushed
    // before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<frmShutdown*> progress;
    // Exactly one visible shutdown window shows that the progress screen was not opened twice.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmShutdown*>(window); shown && shown->isVisible()) progress.push_back(shown);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_TRUE(progress[0]->lblError->isVisible());
    EXPECT_EQ(state.WordCount, 0);
    EXPECT_EQ(state.GameTable[1].WinLoss, "quit");
}

TEST_F(MainScreenTest, HoverHighlightsAndIsIgnoredWhileBusy) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    auto& options = screen->lblOption;
    // Hovering PLAY A GAME turns its background orange, and the player and password boxes along
    // with it.
    screen->lblOption_MouseMove(MainOption::PlayGame);
    EXPECT_EQ(BackColorOf(options[1]), ColorOrange);
    EXPECT_EQ(BackColorOf(screen->cboPlayer), ColorOrange);
    EXPECT_EQ(BackColorOf(screen->txtPassword), ColorOrange);

    // Moving to LoadWords (option 6) resets the previous highlight to white and turns option 6's
    // text orange instead.
    screen->lblOption_MouseMove(MainOption::LoadWords);
    EXPECT_EQ(BackColorOf(options[1]), ColorWhite);
    EXPECT_EQ(BackColorOf(screen->txtPassword), ColorWhite);
    EXPECT_EQ(ForeColorOf(options[6]), ColorOrange);

    screen->lblOption_MouseMove(MainOption::PlayerStats);
    EXPECT_EQ(ForeColorOf(options[6]), ColorBlue);
    EXPECT_EQ(ForeColorOf(options[2]), ColorOrange);

    // Hovering the help link boxes it and resets any option highlight.
    screen->lblHelp_MouseMove();
    EXPECT_EQ(screen->lblHelp->frameShape(), QFrame::Box);
    EXPECT_EQ(ForeColorOf(options[2]), ColorBlue);
    screen->pctAbout_MouseMove();
    EXPECT_EQ(screen->lblAbout->frameShape(), QFrame::Box);
    EXPECT_EQ(screen->lblHelp->frameShape(), QFrame::Box) << "the picture leaves the other border alone";
    // A move over the form itself clears both link borders.
    screen->Form_MouseMove();
    EXPECT_EQ(screen->lblHelp->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(screen->lblAbout->frameShape(), QFrame::NoFrame);

    // A disabled option turned blue by a reset stays disabled.
    EXPECT_FALSE(options[MainOption::RetirePlayer]->isEnabled());
    EXPECT_EQ(ForeColorOf(options[MainOption::RetirePlayer]), ColorBlue);

    screen->lblOption_Click(MainOption::SaveContinue); // pending: the hourglass
    // While a choice is pending, hovering changes no colours.
    screen->lblOption_MouseMove(MainOption::PlayGame);
    screen->lblOption_MouseMove(MainOption::PasswordChange);
    EXPECT_EQ(BackColorOf(options[1]), ColorWhite);
    EXPECT_EQ(ForeColorOf(options[5]), ColorBlue);
}

TEST_F(MainScreenTest, RealMouseMovesAndClicksReachTheHandlers) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    test::Activate(screen);
    ClickLabel* label = screen->lblOption[MainOption::LoadWords];
    // A point inside the label in its own coordinates; the event also needs the matching global
    // point.
    const QPointF inside(5, 5);
    QMouseEvent move(QEvent::MouseMove, inside, label->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the colour can be checked on the next line.
    QApplication::sendEvent(label, &move);
    EXPECT_EQ(ForeColorOf(screen->lblOption[MainOption::LoadWords]), ColorOrange);
    QTest::mouseClick(screen->lblOption[MainOption::CreatePlayer], Qt::LeftButton);
    EXPECT_EQ(screen->SelectedOption, MainOption::CreatePlayer);
    EXPECT_TRUE(screen->tmrInternetDelay->isActive());
    // Clicking lblT reveals the hidden access box.
    QTest::mouseClick(screen->lblT, Qt::LeftButton);
    EXPECT_TRUE(screen->txtTesting->isVisibleTo(screen));
}

TEST_F(MainScreenTest, AccessWordRevealsTheTestFrame) {
    frmMain* screen = Open();
    EXPECT_FALSE(screen->txtTesting->isVisibleTo(screen));
    EXPECT_FALSE(screen->fraTest->isVisibleTo(screen));
    screen->lblT_Click();
    EXPECT_TRUE(screen->txtTesting->isVisibleTo(screen));
    // The box first shows "What?" unmasked.
    EXPECT_EQ(screen->txtTesting->text(), "What?");
    EXPECT_EQ(screen->txtTesting->echoMode(), QLineEdit::Normal);

    // Clearing is the first change, and it switches the mask on.
    screen->txtTesting->clear();
    EXPECT_EQ(screen->txtTesting->echoMode(), QLineEdit::Password) << "masked from the first change";
    QTest::keyClicks(screen->txtTesting, "Brindle");
    EXPECT_EQ(screen->txtTesting->displayText(), "*******") << "masked with stars";
    // The typed word differs from the access word only in case, so the match is case-sensitive.
    EXPECT_FALSE(screen->fraTest->isVisibleTo(screen));
    // A longer word containing the access word does not match either; the text must equal it.
    screen->txtTesting->setText("brindlex");
    EXPECT_FALSE(screen->fraTest->isVisibleTo(screen));
    screen->txtTesting->setText("brindle");
    // On a match the test frame appears and the access box hides.
    EXPECT_TRUE(screen->fraTest->isVisibleTo(screen));
    EXPECT_FALSE(screen->txtTesting->isVisibleTo(screen));
}

TEST_F(MainScreenTest, RevealingTheTestFrameMovesNothingElse) {
    frmMain* screen = Open();
    test::Activate(screen);
    // Where every control stands on the screen, but the access box and the frame with its links.
    auto places = [screen] {
        QApplication::processEvents();
        std::vector<QRect> rects;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (widget == screen->txtTesting || widget == screen->fraTest || screen->fraTest->isAncestorOf(widget))
                continue;
            rects.emplace_back(widget->mapTo(screen, QPoint(0, 0)), widget->size());
        }
        return rects;
    };
    const std::vector<QRect> before = places();
    screen->lblT_Click();
    // Showing the access box must not shift any other widget.
    EXPECT_EQ(places(), before) << "the access box";
    screen->txtTesting->setText("brindle");
    ASSERT_TRUE(screen->fraTest->isVisible());
    EXPECT_EQ(places(), before) << "the test frame";
}

TEST_F(MainScreenTest, AccessWordComesFromTheSettings) {
    // An access word stored in the settings replaces the default, which then no longer opens the
    // frame.
    services.Settings.SetText(SettingKeys::AccessWord, "quartz");
    frmMain* screen = Open();
    screen->lblT_Click();
    screen->txtTesting->setText("brindle");
    EXPECT_FALSE(screen->fraTest->isVisibleTo(screen));
    screen->txtTesting->setText("quartz");
    EXPECT_TRUE(screen->fraTest->isVisibleTo(screen));
}

TEST_F(MainScreenTest, CancelledOrBlankImportReloadsTheWordFile) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    test::WriteBytes(state.WordFile, "apple;THING\r\n");
    test::WriteBytes(dataHome.File("blank.txt"), "   ");
    // Two picks: a cancelled dialog (no path) and a file of only spaces; both fall back to
    // reloading the word file.
    for (const auto& pick :
         {std::optional<std::string>{}, std::optional<std::string>{dataHome.File("blank.txt")}}) {
        // Zeroed before each pick, so a count of 1 afterwards shows the reload happened.
        state.WordCount = 0;
        services.FileDialog.NextPath = pick;
        screen->lblOption_Click(MainOption::LoadWords);
        screen->tmrInternetDelay_Timer();
        EXPECT_EQ(state.WordCount, 1);
        EXPECT_TRUE(services.Msg.Calls.empty());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_NE(screen->cursor().shape(), Qt::WaitCursor);
    }
    // The dialog offers the text-document filter first.
    EXPECT_EQ(services.FileDialog.Filters.at(0), "Text Documents (*.txt)");
}

TEST_F(MainScreenTest, ImportReplacesTheWordFileAndCloses) {
    // Blank and space-only lines are kept in the rewritten file but not counted, giving 2 words,
    // and one more CRLF is added at the end.
    frmMain* screen = Import("Oslo;PLACE\r\n\r\n \r\ntennis;SPORTS\r\n");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "Oslo;PLACE\r\n\r\n \r\ntennis;SPORTS\r\n\r\n");
    EXPECT_EQ(state.WordCount, 2);
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    // A successful import must close the program to save, so the tag moves to the shutdown screen.
    EXPECT_EQ(services.Msg.Calls[0].Text, "Gallowsby will have to close in order to save new word file!");
    EXPECT_EQ(services.Msg.Calls[0].Title, "Save Changes!");
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Exclamation);
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
    EXPECT_FALSE(screen->isVisible());
    ASSERT_NE(navigator.Shutdown(), nullptr);
}

TEST_F(MainScreenTest, UnreadableImportLeavesTheWordFileAlone) {
    // 1999999 repetitions of "w;", 3999998 bytes, which the import cannot read: a critical
    // message, no program end, and the word file kept as it was.
    std::string huge;
    for (int i = 0; i < 1999999; ++i)
        huge += "w;";
    frmMain* screen = Import(huge);
    EXPECT_EQ(test::ReadBytes(state.WordFile), "apple;THING\r\n");
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Critical);
    EXPECT_EQ(services.End.Count, 0);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
}

// A list any of whose lines is not one word and one category is refused, naming the first such
// line; the word file and the list stay as they were.
struct NotAPairCase {
    const char* Name;
    const char* File;
    // PrintTo prints only Name, so gtest output shows the case name and not the raw file bytes.
    const char* Named; // the line as the message names it
    friend void PrintTo(const NotAPairCase& c, std::ostream* os) { *os << c.Name; }
};

class NotAPairImportTest : public MainScreenTest, public testing::WithParamInterface<NotAPairCase> {};

TEST_P(NotAPairImportTest, IsRefusedNamingTheLine) {
    frmMain* screen = Import(GetParam().File);
    EXPECT_EQ(test::ReadBytes(state.WordFile), "apple;THING\r\n");
    EXPECT_EQ(state.WordCount, 1);
    EXPECT_EQ(state.WordTable[1].Word, "apple");
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text,
              std::string("That file cannot be used: ") + GetParam().Named +
                  ", does not hold exactly one word and one category (word;CATEGORY). Nothing was imported; "
                  "the word list is unchanged.");
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Critical);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
}

INSTANTIATE_TEST_SUITE_P(
    , NotAPairImportTest,
    testing::Values(NotAPairCase{"ExtraField", "rock;roll;PHRASE\r\n", "line 1, \"rock;roll;PHRASE\""},
                    NotAPairCase{"TwoExtraFieldsOnLineTwo", "Oslo;PLACE\nrock;n;roll;PHRASE\nRome;PLACE\n",
                                 "line 2, \"rock;n;roll;PHRASE\""},
                    NotAPairCase{"OneLetterAlone", "Oslo;PLACE\r\nx\r\nRome;PLACE\r\n", "line 2, \"x\""},
                    NotAPairCase{"WordWithoutCategory", "Oslo;PLACE\r\nRome;\r\n", "line 2, \"Rome;\""},
                    NotAPairCase{"BlankWord", "  ;PLACE\r\n", "line 1, \";PLACE\""},
                    NotAPairCase{"TheStoresOwnOneLine", "Oslo;PLACE;Rome;PLACE\r\n",
                                 "line 1, \"Oslo;PLACE;Rome;PLACE\""},
                    NotAPairCase{"NoLineAtAll", "\r\n\r\n", "line 1, \"\""},
                    NotAPairCase{"LongLineCut", "Oslo;PLACE\r\nabcdefghijklmnopqrstuvwxyz;abcdefghijklmnopqrstuvwxyz;X\r\n",
                                 "line 2, \"abcdefghijklmnopqrstuvwxyz;abcdefghijklm...\""}),
    [](const testing::TestParamInfo<NotAPairCase>& info) { return info.param.Name; });

// A new word file that cannot be written (a real full disk) says why and nothing else: no word of
// closing to save, and the list and its file stay as they were.
TEST_F(MainScreenTest, ImportThatCannotBeWrittenSaysSoAndStays) {
    UseDataFolder();
    const std::string words = std::filesystem::path(state.WordFile).parent_path().string();
    // A 16k filesystem mounted over the word folder; where it cannot be mounted the test is
    // skipped.
    test::SmallDisk disk(words, "16k");
    if (!disk.Mounted()) GTEST_SKIP() << test::SmallDisk::SkipReason;
    test::WriteBytes(state.WordFile, "apple;THING\r\n");
    // 12 KiB of filler uses up the small disk, so writing the new word file fails.
    test::WriteBytes(words + "/filler", std::string(12 * 1024, 'f')); // the disk is full
    frmMain* screen = Import("Oslo;PLACE\r\ntennis;SPORTS\r\n");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "apple;THING\r\n");
    EXPECT_EQ(state.WordCount, 1);
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    // The message is "Unable to save", the path, CRLF, then the system's error text.
    EXPECT_EQ(services.Msg.Calls[0].Text, "Unable to save " + state.WordFile + "\r\nNo space left on device");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_NE(screen->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    EXPECT_EQ(navigator.Shutdown(), nullptr);
}

TEST_F(MainScreenTest, ImportTakesUtf8WithLfLinesAsThePage) {
    // A UTF-8 file with LF endings is rewritten in the word file's own page, one byte per letter,
    // with CRLF endings and one more blank line at the end.
    Import("caf\xC3\xA9;THING\nOslo;PLACE\nc\xC5\x93ur;THING\n");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "caf\xE9;THING\r\nOslo;PLACE\r\nc\x9Cur;THING\r\n\r\n");
    EXPECT_EQ(state.WordCount, 3);
    EXPECT_EQ(state.WordTable[3].Word, "c\x9Cur");
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
}

TEST_F(MainScreenTest, ImportWithLettersOutsideThePageIsRefusedWhole) {
    // Oslo, Łódź, Αθήνα
    frmMain* screen = Import("Oslo;PLACE\n\xC5\x81\xC3\xB3"
                             "d\xC5\xBA;PLACE\n"
                             "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1;PLACE\n");
    EXPECT_EQ(test::ReadBytes(state.WordFile), "apple;THING\r\n");
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Critical);
    // The Utf8 flag has the message show the word with the same bytes as the file.
    EXPECT_TRUE(services.Msg.Calls[0].Utf8) << "the word is shown as the file has it";
    EXPECT_NE(services.Msg.Calls[0].Text.find("line 2, \"\xC5\x81\xC3\xB3"
                                              "d\xC5\xBA\" (U+0141, U+017A)"),
              std::string::npos)
        << services.Msg.Calls[0].Text;
    EXPECT_NE(services.Msg.Calls[0].Text.find("as do 1 other line"), std::string::npos);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
}

TEST_F(MainScreenTest, HelpOpensOnceBesideTheMainScreen) {
    frmMain* screen = Open();
    // The first click opens the help; the navigator call then hands back that window.
    screen->lblHelp_Click();
    frmCommonText* help = navigator.ShowHelp();
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->txtMessage->toPlainText().startsWith("\n\nIn The Beginning\n"));
    // Marker text shows whether the second click, on the picture, reuses the open window or
    // composes it again.
    help->txtMessage->setPlainText("marker");
    screen->pctHelp_Click();
    EXPECT_EQ(help->txtMessage->toPlainText(), "marker") << "not composed again";
    // The tag stays on the main screen, so closing it still goes through the shutdown.
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain) << "closing the main screen must still save";
    screen->close();
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
}

// The hotspot label lies over its picture: one click on it is one action, not one for each.
TEST_F(MainScreenTest, OneClickOnTheAboutBadgeOpensTheAboutWindowOnce) {
    frmMain* screen = Open();
    test::Activate(screen);
    int opened = 0;
    // A zero-interval timer fires inside the modal loop, counts each modal window that is open and
    // closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    });
    closer.start(0);
    QTest::mouseClick(screen->lblAbout, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    opened = 0;
    // The picture clicked at (2, 2), well inside it, opens the window once on its own click.
    QTest::mouseClick(screen->pctAbout, Qt::LeftButton, {}, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(opened, 1) << "the picture acts on its own click";
}

TEST_F(MainScreenTest, DownloadOpensTheMakersPage) {
    frmMain* screen = Open();
    screen->lblDownload_Click();
    ASSERT_EQ(services.WebPage.Urls.size(), 1u);
    // The address opened ends with the maker's page path.
    EXPECT_TRUE(services.WebPage.Urls[0].ends_with("/apps.asp"));
    EXPECT_TRUE(services.Msg.Calls.empty());
    services.WebPage.Succeeds = false;
    screen->lblDownload_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Invalid URL address!");
    EXPECT_EQ(services.Msg.Calls[0].Title, "Error!");
}

TEST_F(MainScreenTest, CreatePlayerThroughTheDispatcher) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    EXPECT_FALSE(screen->lblOption[MainOption::RetirePlayer]->isEnabled());
    // Runs inside the add-player dialog's modal loop, fills the name and both password boxes, and
    // confirms.
    QTimer::singleShot(0, screen, [] {
        auto* add = dynamic_cast<frmAdd*>(QApplication::activeModalWidget());
        ASSERT_NE(add, nullptr);
        add->txtPlayer->setText("bob");
        add->txtPassword[1]->setText("bobpass");
        add->txtPassword[2]->setText("bobpass");
        add->cmdOK_Click();
    });
    screen->lblOption_Click(MainOption::CreatePlayer);
    screen->tmrInternetDelay_Timer();
    // Two players now: the list holds the placeholder plus two names, and Retire becomes
    // available.
    EXPECT_EQ(state.PlayerCount, 2);
    EXPECT_EQ(screen->cboPlayer->count(), 3);
    EXPECT_TRUE(screen->lblOption[MainOption::RetirePlayer]->isEnabled());
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    EXPECT_NE(screen->cursor().shape(), Qt::WaitCursor);
}

// The names of the widgets Tab reaches from the player box, in order, until it comes back.
QStringList TabStops(frmMain* screen) {
    test::Activate(screen);
    screen->cboPlayer->setFocus();
    QStringList stops;
    for (QWidget* focus = screen->cboPlayer; stops.size() < 30;) {
        stops << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus == nullptr || focus == screen->cboPlayer) break;
    }
    return stops;
}

TEST_F(MainScreenTest, TabRunsThroughLoginOptionsAndLinks) {
    AddRosterEntry(state, "ann", "annpass");
    AddRosterEntry(state, "bob", "bobpass");
    frmMain* screen = Open();
    EXPECT_EQ(TabStops(screen), (QStringList{"cboPlayer", "txtPassword", "lblOption1", "lblOption2",
                                             "lblOption3", "lblOption4", "lblOption5", "lblOption6",
                                             "lblOption7", "lblHelp", "lblAbout", "lblDownload", "lblT"}));
    screen->lblT_Click();
    // mid(12) drops the first twelve stops, so only the tail from lblT onward is compared.
    EXPECT_EQ(TabStops(screen).mid(12), (QStringList{"lblT", "txtTesting"}))
        << "the revealed box follows its link";
}

TEST_F(MainScreenTest, TabSkipsUnavailableOptions) {
    frmMain* screen = Open(); // no players: only "Create A Player"
    const QStringList stops = TabStops(screen);
    // Disabled options are skipped: with no players only option 3 is a stop.
    EXPECT_EQ(stops.mid(0, 4), (QStringList{"cboPlayer", "txtPassword", "lblOption3", "lblHelp"}));
}

TEST_F(MainScreenTest, KeysGoThroughTheOptionDelay) {
    AddRosterEntry(state, "ann", "annpass");
    AddRosterEntry(state, "bob", "bobpass");
    state.WordTable[1] = {"kite", "THING"};
    state.WordCount = 1;
    frmMain* screen = Open();
    test::Activate(screen);
    // A draw of 0.5 gives a 3000 ms delay.
    services.Random.Values = {0.5};
    screen->lblOption[MainOption::PasswordChange]->setFocus();
    // Space on a focused option acts as a click: it records the choice and starts the delay.
    QTest::keyClick(screen->lblOption[MainOption::PasswordChange], Qt::Key_Space);
    EXPECT_EQ(screen->SelectedOption, MainOption::PasswordChange);
    EXPECT_TRUE(screen->tmrInternetDelay->isActive()) << "acted on at the tick, as a click is";
    EXPECT_EQ(screen->tmrInternetDelay->interval(), 3000);
    EXPECT_EQ(screen->cursor().shape(), Qt::WaitCursor);

    // Enter in the password box is "PLAY A GAME": the later key wins, as a later click does.
    screen->cboPlayer->setCurrentText("bob");
    screen->txtPassword->setFocus();
    QTest::keyClicks(screen->txtPassword, "bobpass");
    // Return in the password box chooses PLAY A GAME, replacing the pending password change.
    QTest::keyClick(screen->txtPassword, Qt::Key_Return);
    EXPECT_EQ(screen->SelectedOption, MainOption::PlayGame);
    EXPECT_TRUE(screen->tmrInternetDelay->isActive());
    screen->tmrInternetDelay_Timer();
    EXPECT_EQ(state.PlayerIndex, 2);
    ASSERT_NE(navigator.Game(), nullptr);
    EXPECT_TRUE(navigator.Game()->isVisible());
}

TEST_F(MainScreenTest, EnterInThePasswordBoxDoesNothingWhilePlayIsUnavailable) {
    frmMain* screen = Open();
    test::Activate(screen);
    screen->txtPassword->setFocus();
    // With no player chosen, play is unavailable and Return starts no delay.
    QTest::keyClick(screen->txtPassword, Qt::Key_Return);
    EXPECT_FALSE(screen->tmrInternetDelay->isActive());
}

TEST_F(MainScreenTest, CtrlQClosesLikeTheCloseButton) {
    frmMain* screen = Open();
    test::Activate(screen);
    // Ctrl+Q hides the screen and leaves through the shutdown screen, as the close button does.
    QTest::keyClick(screen, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
    EXPECT_NE(navigator.Shutdown(), nullptr);
}

// The caption a screen reader reads for a box: its "labelled by" relation.
QString LabelOf(QWidget* box) {
    const auto labels = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
    // The name of the first label relation, or an empty string when the box has none.
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}

TEST_F(MainScreenTest, ScreenReadersSeeTheOptionsAsButtons) {
    AddRosterEntry(state, "ann", "annpass");
    frmMain* screen = Open();
    screen->show();
    for (int i = 1; i <= OptionCount; ++i) {
        QAccessibleInterface* option =
            QAccessible::queryAccessibleInterface(screen->lblOption[static_cast<std::size_t>(i)]);
        EXPECT_EQ(option->role(), QAccessible::Button) << i;
        EXPECT_EQ(option->text(QAccessible::Name), screen->lblOption[static_cast<std::size_t>(i)]->text());
        // With one active player only Retire is reported disabled.
        EXPECT_EQ(option->state().disabled, i == MainOption::RetirePlayer) << "one player cannot retire";
    }
    QAccessibleInterface* password = QAccessible::queryAccessibleInterface(screen->txtPassword);
    EXPECT_EQ(password->role(), QAccessible::EditableText);
    EXPECT_TRUE(password->state().passwordEdit);
    EXPECT_EQ(password->text(QAccessible::Name), "Password");
    EXPECT_EQ(LabelOf(screen->cboPlayer), "Player");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(screen->lblHelp)->text(QAccessible::Name), "Help");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(screen->lblAbout)->text(QAccessible::Name),
              "About Gallowsby");
}

} // namespace
} // namespace gallowsby
