/*
 * Drives the add, retire and change-password screens together with the main screen through their
 * click handlers and through simulated keys. The tests check what the message and beep doubles
 * record, where the focus lands, and what reaches the roster file on disk. The fixture sets up a
 * data folder holding one active and one retired player, tags the caller as the main screen, and
 * shows the main screen through the navigator. Each test then builds its own roster screen and
 * connects it to that navigator before acting. RosterOnDisk reloads the player store into a
 * separate state, so a test can tell a saved change from one held only in memory.
 */
#include "core/main/MainRules.h"
#include "core/roster/Passwords.h"
#include "core/store/CallerTags.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "support/SmallDisk.h"
#include "ui/help/frmCommonText.h"
#include "ui/main/frmMain.h"
#include "ui/platform/ClickLabel.h"
#include "ui/roster/frmAdd.h"
#include "ui/roster/frmPassword.h"
#include "ui/roster/frmRemove.h"

#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

namespace gallowsby {
namespace {

using test::AddRosterEntry;

class RosterScreenTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        UseDataFolder();
        // The two entries are added before ShowMain, so the main screen is built with them already
        // in the roster. The second entry is retired, which gives the retire and list checks an
        // inactive player.
        AddRosterEntry(state, "ann", "annpass");
        AddRosterEntry(state, "old", "oldpass", "RETIRED");
        state.CallerTag = CallerTags::frmMain;
        main = navigator.ShowMain();
    }
    // The roster as player1.ini holds it now.
    AppState RosterOnDisk() {
        // A fresh AppState read from the same folder, so nothing from the in-memory state can mask
        // what was written.
        AppState disk;
        InitSettings(disk, AppFolder());
        // A failed load is recorded as a test failure, but the state is still returned as
        // initialised. The cancelled full-disk case then reads 0 players from it.
        EXPECT_TRUE(LoadStoreFile(disk, sv, StoreKind::Players));
        return disk;
    }
    // Types the new player "bob" and his password twice into the add screen, and presses OK.
    void AddBob(frmAdd& add) {
        // The screen is connected before OK is pressed, so its closing and its return to the main
        // screen go through the navigator.
        navigator.Connect(add);
        add.show();
        add.txtPlayer->setText("bob");
        add.txtPassword[1]->setText("bobpass");
        add.txtPassword[2]->setText("bobpass");
        // The handler is called directly, so every check runs at once and its messages land in the
        // Msg double before the caller looks.
        add.cmdOK_Click();
    }
    frmMain* main = nullptr;
};

// Every password box of the program shows a star for each character typed.
TEST_F(RosterScreenTest, PasswordBoxesMaskWithStars) {
    frmAdd add(state, sv, main);
    frmRemove remove(state, sv, main);
    frmPassword change(state, sv, main);
    int boxes = 0;
    for (QWidget* screen : std::initializer_list<QWidget*>{main, &add, &remove, &change}) {
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            // Only password-mode boxes that belong to this screen's own window are counted. Boxes
            // of child windows are left to their own screen.
            if (box->window() != screen || box->echoMode() != QLineEdit::Password) continue;
            box->setText(QStringLiteral("pa55"));
            EXPECT_EQ(box->displayText(), "****") << box->objectName().toStdString();
            ++boxes;
        }
    }
    EXPECT_EQ(boxes, 7) << "the main screen's one, two to add, one to retire, three to change";
}

// A Greek letter in a password box is refused where that box is checked: a taken name is told
// first, and the focus goes to the box that holds the letter.
TEST_F(RosterScreenTest, LettersOutsideThePageAreRefusedInTheChecksOrder) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    test::Activate(&add);
    // These UTF-8 bytes encode a Greek letter, which is outside the Western European characters
    // the checks accept.
    const QString greek = QString::fromUtf8("pa\xCE\xB8s");
    add.txtPlayer->setText(QStringLiteral("ann"));
    add.txtPassword[1]->setText(greek);
    add.txtPassword[2]->setText(greek);
    add.cmdOK_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "That name has already been used. Please enter another one!");
    // Only the first password box gets a valid value. The Greek letter now sits in the second box
    // alone, so the check must put the focus there.
    add.txtPlayer->setText(QStringLiteral("cy"));
    add.txtPassword[1]->setText(QStringLiteral("cypass"));
    add.cmdOK_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[1].Text, "Please use only Western European characters here.");
    EXPECT_TRUE(add.txtPassword[2]->hasFocus());
    // Neither attempt added anyone; only the two players from SetUp remain.
    EXPECT_EQ(state.PlayerCount, 2);

    frmPassword change(state, sv, main);
    navigator.Connect(change);
    test::Activate(&change);
    change.Form_Load();
    // No player is chosen in the drop-down. The save stops on that first, before it looks at the
    // letter in the old-password box.
    change.txtPassword[0]->setText(greek);
    change.cmdSave_Click();
    EXPECT_EQ(services.Msg.Calls.size(), 2u) << "no player chosen: the silent stop comes first";
    EXPECT_TRUE(change.cboPlayer->hasFocus());
}

// The roster screens have no Cancel: Escape in a password box or the drop-down closes nothing.
TEST_F(RosterScreenTest, EscapeClosesNoRosterScreen) {
    frmAdd add(state, sv, main);
    frmRemove remove(state, sv, main);
    frmPassword change(state, sv, main);
    for (QDialog* screen : std::initializer_list<QDialog*>{&add, &remove, &change}) {
        test::Activate(screen);
        for (QWidget* box : screen->findChildren<QWidget*>()) {
            // Only drop-downs and password-mode line edits are tried; every other widget is
            // skipped.
            if (qobject_cast<QComboBox*>(box) == nullptr &&
                (qobject_cast<QLineEdit*>(box) == nullptr ||
                 static_cast<QLineEdit*>(box)->echoMode() != QLineEdit::Password))
                continue;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(screen->isVisible()) << box->objectName().toStdString();
        }
        // Each screen is hidden once all its boxes have been tried.
        screen->hide();
    }
}

// Typing "ab.c d_-9" refuses the dot and the space. Each refusal gives two beeps and one message,
// so there are 4 beeps and 2 messages, and "abcd_-9" is kept. Backspace is an allowed key, so it
// edits with no further beep.
TEST_F(RosterScreenTest, NameFilterBeepsTwiceAndDropsTheKey) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    test::Activate(&add);
    QTest::keyClicks(add.txtPlayer, "ab.c d_-9");
    EXPECT_EQ(add.txtPlayer->text(), "abcd_-9");
    EXPECT_EQ(services.Beeper.Count, 4);
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[0].Text,
              "You have entered an invalid character! The character range available to you is: \r\n"
              "0 to 9, a to z, A to Z, [backspace], [underscore], [dash]");
    QTest::keyClick(add.txtPlayer, Qt::Key_Backspace);
    EXPECT_EQ(add.txtPlayer->text(), "abcd_-");
    EXPECT_EQ(services.Beeper.Count, 4);
}

// Each key is decided by the character it types, as the window system reports it: Delete types
// 127 there, which is no character, and Escape types 27, which the filter refuses.
TEST_F(RosterScreenTest, NameFilterDecidesByTheTypedCharacter) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    test::Activate(&add);
    QTest::keyClicks(add.txtPlayer, "abc");
    // Sends a key event with exactly the given text straight to the name box. This mimics what the
    // window system reports for that key.
    auto press = [&add](Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(add.txtPlayer, &event);
    };
    press(Qt::Key_Home, {});
    // Home, then Delete, removes the "a". End, Left and Delete then remove the "c", which leaves
    // "b".
    press(Qt::Key_Delete, QString(QChar(127)));
    press(Qt::Key_End, {});
    press(Qt::Key_Left, {});
    press(Qt::Key_Delete, QString(QChar(127)));
    EXPECT_EQ(add.txtPlayer->text(), "b") << "Delete, Home, End and the arrows edit as usual";
    EXPECT_EQ(services.Beeper.Count, 0);
    EXPECT_TRUE(services.Msg.Calls.empty());

    // Escape carries character 27, which the filter refuses with two beeps and its message. The
    // text and the screen are left as they were.
    press(Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(services.Beeper.Count, 2);
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_TRUE(services.Msg.Calls[0].Text.starts_with("You have entered an invalid character!"));
    EXPECT_TRUE(add.isVisible()) << "Escape does not close the screen";
    EXPECT_EQ(add.txtPlayer->text(), "b");
}

// The program's own keys act before the name box's filter: Ctrl+W closes the screen, while other
// control keys still get the filter's message.
TEST_F(RosterScreenTest, CtrlWInTheNameBoxClosesTheScreen) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    test::Activate(&add);
    auto press = [&add](Qt::Key key, char code) { // with the control code the window system types
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(code)));
        QApplication::sendEvent(add.txtPlayer, &event);
    };
    // Ctrl+E types code 5. That is not a program key, so the filter refuses it with two beeps and
    // one message, and the screen stays open.
    press(Qt::Key_E, '\x05');
    EXPECT_EQ(services.Beeper.Count, 2) << "another control key meets the filter";
    EXPECT_TRUE(add.isVisible());
    // Ctrl+W types code 23, but it is handled as a program key before the filter. It closes the
    // screen and hands the caller tag back to the main screen, with no second message.
    press(Qt::Key_W, '\x17');
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(services.Msg.Calls.size(), 1u) << "no invalid-character message for Ctrl+W";
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
}

// A three-character password is refused as too short. The second box is emptied and the first box
// gets the focus with its text selected. A taken name then selects the name box instead, and no
// player is added either time.
TEST_F(RosterScreenTest, FailedAddCheckEmptiesAgainAndSelectsPassword) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    test::Activate(&add);
    add.txtPlayer->setText("cy");
    add.txtPassword[1]->setText("abc");
    add.txtPassword[2]->setText("abc");
    add.cmdOK_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Please enter a password that is greater than three characters!");
    EXPECT_EQ(add.txtPassword[2]->text(), "");
    EXPECT_TRUE(add.txtPassword[1]->hasFocus());
    EXPECT_EQ(add.txtPassword[1]->selectedText(), "abc");
    EXPECT_EQ(state.PlayerCount, 2);

    add.txtPlayer->setText("ann");
    add.cmdOK_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text, "That name has already been used. Please enter another one!");
    EXPECT_TRUE(add.txtPlayer->hasFocus());
    EXPECT_EQ(add.txtPlayer->selectedText(), "ann");
}

// A pasted name passed no key filter: the name checks come first, then its characters.
TEST_F(RosterScreenTest, PastedNameIsCheckedInOrder) {
    // Each case gives the name as set, the start of the one message expected, and the number of
    // beeps that message brings.
    const struct {
        const char* Pasted;
        const char* Message;
        int Beeps;
    } cases[] = {{"ann ", "That name has already been used. Please enter another one!", 0},
                 {"   ", "Please enter a valid player name!", 0},
                 {"semi;colon", "You have entered an invalid character!", 2}};
    // A fresh add screen and cleared doubles for each case, so each case's single message and beep
    // count stand alone.
    for (const auto& c : cases) {
        frmAdd add(state, sv, main);
        navigator.Connect(add);
        test::Activate(&add);
        services.Msg.Calls.clear();
        services.Beeper.Count = 0;
        // setText bypasses the key filter, as a paste does. The OK checks must therefore catch the
        // name: a taken name first, then a blank one, then a refused character.
        add.txtPlayer->setText(c.Pasted);
        add.txtPassword[1]->setText("goodpass");
        add.txtPassword[2]->setText("goodpass");
        add.cmdOK_Click();
        ASSERT_EQ(services.Msg.Calls.size(), 1u) << c.Pasted;
        EXPECT_TRUE(services.Msg.Calls[0].Text.starts_with(c.Message)) << c.Pasted;
        EXPECT_EQ(services.Beeper.Count, c.Beeps) << c.Pasted;
        // Whatever check fails, the whole name is left selected for retyping.
        EXPECT_EQ(add.txtPlayer->selectedText(), c.Pasted) << c.Pasted;
        EXPECT_EQ(state.PlayerCount, 2);
    }
}

TEST_F(RosterScreenTest, AddedPlayerAppearsOnTheMainScreen) {
    frmAdd add(state, sv, main);
    AddBob(add);
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Title, "New Player Added, GO PLAY!");
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Information);
    // Bob becomes entry 3, after ann and old from SetUp. With two active players now, the retire
    // option on the main screen is enabled.
    ASSERT_EQ(state.PlayerCount, 3);
    EXPECT_EQ(state.PlayerTable[3].StartDate, "12/9/2026");
    EXPECT_TRUE(IsPasswordHash(state.PlayerTable[3].Password));
    EXPECT_EQ(main->cboPlayer->findText("bob"), 2);
    EXPECT_TRUE(main->lblOption[MainOption::RetirePlayer]->isEnabled());
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    EXPECT_FALSE(add.isVisible());
    // Saved at once: a crash now cannot leave his games on disk without him.
    AppState disk = RosterOnDisk();
    ASSERT_EQ(disk.PlayerCount, 3);
    EXPECT_EQ(disk.PlayerTable[3].Name, "bob");
    // Only the player store is written; the game file still does not exist.
    EXPECT_FALSE(std::filesystem::exists(state.GameFile)) << "only the roster changed";
}

// On a full disk the new player's save fails: the player is told so, and "New Player Added, GO
// PLAY!" only once a Retry after space was freed has saved him.
struct FullDiskAddCase {
    const char* Name;
    // When true, the Msg double answers Retry and deletes the filler while the error is shown, so
    // the retried save has room.
    bool FreeSpaceAndRetry;
};

class FullDiskAddTest : public RosterScreenTest, public testing::WithParamInterface<FullDiskAddCase> {};

TEST_P(FullDiskAddTest, SuccessIsSaidOnlyAfterTheSave) {
    // A 16k file system mounted on the app folder. The test is skipped where it cannot be mounted.
    test::SmallDisk disk(AppFolder(), "16k");
    if (!disk.Mounted()) GTEST_SKIP() << test::SmallDisk::SkipReason;
    const std::string filler = AppFolder() + "filler";
    // 16 KiB of filler leaves no room on the small disk, so the roster save fails.
    test::WriteBytes(filler, std::string(16 * 1024, 'f'));
    if (GetParam().FreeSpaceAndRetry) {
        services.Msg.Answers = {MsgAnswer::Retry};
        // Space is freed as the error message is shown, before the Retry answer is acted on.
        services.Msg.OnShow = [&](const test::MessageCall&) { std::filesystem::remove(filler); };
    }
    frmAdd add(state, sv, main);
    AddBob(add);

    std::vector<std::string> titles;
    for (const test::MessageCall& call : services.Msg.Calls)
        titles.push_back(call.Title);
    const std::vector<std::string> saved{"Error!", "New Player Added, GO PLAY!"};
    const std::vector<std::string> notSaved{"Error!"};
    EXPECT_EQ(titles, GetParam().FreeSpaceAndRetry ? saved : notSaved);
    EXPECT_EQ(services.Msg.Calls.at(0).Text, "Unable to save " + state.PlayerFile + "\r\nNo space left on device");
    // The unsaved flag for players stays set only in the case where the save never succeeded.
    EXPECT_EQ(state.Unsaved.Players, !GetParam().FreeSpaceAndRetry);
    // In the cancelled case nothing reached the disk, so the reload finds 0 players; after the
    // retry it finds 3.
    EXPECT_EQ(RosterOnDisk().PlayerCount, GetParam().FreeSpaceAndRetry ? 3 : 0);
    EXPECT_EQ(main->cboPlayer->findText("bob"), 2) << "in play for this session either way";
}

// No prefix; each instance is named by its case's Name field.
INSTANTIATE_TEST_SUITE_P(, FullDiskAddTest,
                         testing::Values(FullDiskAddCase{"Cancelled", false}, FullDiskAddCase{"RetriedAfterSpaceFreed", true}),
                         [](const testing::TestParamInfo<FullDiskAddCase>& info) { return info.param.Name; });

// Help from the add screen sets the caller tag to frmAdd. It opens a modal frmCommonText as a
// child of the add screen, and its text begins with the add screen's help heading.
TEST_F(RosterScreenTest, HelpFromAddScreenHandsBackItsName) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    add.lblHelp_Click();
    EXPECT_EQ(state.CallerTag, CallerTags::frmAdd);
    auto* help = add.findChild<frmCommonText*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->txtMessage->toPlainText().startsWith("\n\n\nCreate A Player\n"));
    EXPECT_TRUE(help->isModal());
}

class RetireScreenTest : public RosterScreenTest {
protected:
    void SetUp() override {
        RosterScreenTest::SetUp();
        AddRosterEntry(state, "bob", "bobpass");
        // Bob is added after the main screen is already shown, so the main screen's settings are
        // refreshed to take him in.
        main->UpdatefrmMainSettings();
    }
};

// With no player chosen, Delete stops silently and focuses the drop-down. A wrong password is
// refused and left selected. Answering No to the Yes/No confirmation then leaves bob active, with
// the focus back on the drop-down.
TEST_F(RetireScreenTest, ChecksRunInOrder) {
    frmRemove remove(state, sv, main);
    navigator.Connect(remove);
    remove.Form_Load();
    test::Activate(&remove);
    EXPECT_EQ(remove.cboPlayer->count(), 3);
    EXPECT_EQ(remove.cboPlayer->currentText(), "<Choose player>");
    remove.cmdDelete_Click();
    EXPECT_TRUE(services.Msg.Calls.empty());
    EXPECT_TRUE(remove.cboPlayer->hasFocus());

    remove.cboPlayer->setCurrentText("bob");
    remove.txtPassword->setText("annpass");
    remove.cmdDelete_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "You have entered an invalid password!");
    EXPECT_TRUE(remove.txtPassword->hasFocus());
    EXPECT_EQ(remove.txtPassword->selectedText(), "annpass");

    remove.txtPassword->setText("bobpass");
    services.Msg.Answers = {MsgAnswer::No};
    remove.cmdDelete_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text, "Are you sure you would like to delete this player?");
    EXPECT_EQ(services.Msg.Calls.back().Buttons, MsgButtons::YesNo);
    EXPECT_EQ(services.Msg.Calls.back().Title, "Delete?");
    // Bob is entry 3 in the player table, after the two players from the fixture.
    EXPECT_EQ(state.PlayerTable[3].Status, "ACTIVE");
    EXPECT_TRUE(remove.cboPlayer->hasFocus());
}

TEST_F(RetireScreenTest, RetiredPlayerLeavesTheMainScreensList) {
    EXPECT_TRUE(main->lblOption[MainOption::RetirePlayer]->isEnabled());
    frmRemove remove(state, sv, main);
    navigator.Connect(remove);
    remove.Form_Load();
    remove.show();
    remove.cboPlayer->setCurrentText("bob");
    remove.txtPassword->setText("bobpass");
    remove.cmdDelete_Click();
    // The confirmation is the first recorded call and the deletion notice the second.
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[1].Text,
              "Player has been deleted. A delete is translated as an early RETIREMENT!");
    EXPECT_EQ(services.Msg.Calls[1].Title, "Player Deleted!");
    EXPECT_EQ(state.PlayerTable[3].Status, "RETIRED");
    // Retiring keeps the entry: the count stays at 3 and only the status changes.
    EXPECT_EQ(state.PlayerCount, 3);
    // The retired player drops out of the main screen's list. With only ann active, the retire
    // option is disabled.
    EXPECT_EQ(main->cboPlayer->findText("bob"), -1);
    EXPECT_FALSE(main->lblOption[MainOption::RetirePlayer]->isEnabled()) << "one active player left";
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    EXPECT_EQ(RosterOnDisk().PlayerTable[3].Status, "RETIRED") << "saved at once";
}

// New passwords that differ empty the second new box and leave the first selected. Once they
// match, the old password no longer logs in and the new one does, both in memory and in the roster
// reloaded from disk.
TEST_F(RosterScreenTest, PasswordChangeChecksAndStores) {
    frmPassword change(state, sv, main);
    navigator.Connect(change);
    change.Form_Load();
    test::Activate(&change);
    change.cboPlayer->setCurrentText("ann");
    change.txtPassword[0]->setText("annpass");
    change.txtPassword[1]->setText("newpass1");
    change.txtPassword[2]->setText("newpass2");
    change.cmdSave_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text,
              "Please enter the same password twice for verification purposes!");
    EXPECT_EQ(change.txtPassword[2]->text(), "");
    EXPECT_TRUE(change.txtPassword[1]->hasFocus());
    EXPECT_EQ(change.txtPassword[1]->selectedText(), "newpass1");

    change.txtPassword[2]->setText("newpass1");
    change.cmdSave_Click();
    EXPECT_EQ(services.Msg.Calls.back().Text, "Your password has been updated!");
    EXPECT_EQ(services.Msg.Calls.back().Title, "Password Change Complete!");
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    EXPECT_EQ(Login(state, "ann", "annpass"), LoginResult::NotFound);
    EXPECT_EQ(Login(state, "ann", "newpass1"), LoginResult::Found);
    AppState disk = RosterOnDisk();
    EXPECT_EQ(Login(disk, "ann", "newpass1"), LoginResult::Found) << "saved at once";
}

// Each roster screen's action button is its default button. The boxes carry accessible names, and
// the retire drop-down gets its name through a label relation instead of its own text.
TEST_F(RosterScreenTest, EveryRosterScreenHasADefaultButtonAndNamedBoxes) {
    frmAdd add(state, sv, main);
    navigator.Connect(add);
    frmRemove remove(state, sv, main);
    navigator.Connect(remove);
    frmPassword change(state, sv, main);
    navigator.Connect(change);
    EXPECT_TRUE(add.cmdOK->isDefault());
    EXPECT_TRUE(remove.cmdDelete->isDefault());
    EXPECT_TRUE(change.cmdSave->isDefault());
    auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(add.txtPlayer), "New Player");
    EXPECT_EQ(name(add.txtPassword[2]), "Password Again");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(add.txtPassword[1])->state().passwordEdit);
    const auto label = QAccessible::queryAccessibleInterface(remove.cboPlayer)->relations(QAccessible::Label);
    ASSERT_FALSE(label.isEmpty());
    EXPECT_EQ(label.first().first->text(QAccessible::Name), "Retire Player");
    EXPECT_EQ(name(change.txtPassword[0]), "Old");
    EXPECT_EQ(name(add.lblHelp), "Help");
}

} // namespace
} // namespace gallowsby
