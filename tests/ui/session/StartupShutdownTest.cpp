/*
 * Drives the splash and shutdown screens through the fixture's navigator and shared state, then
 * checks what each step leaves in state, on screen and on disk. Splash tests call ShowSplash,
 * whose load fills the paths and starts the timer, then call Timer1_Timer by hand to read the
 * stores and open the main screen. Shutdown tests set state.CallerTag before ShowShutdown, because
 * that tag picks the mode, then call tmrSave_Timer to write the four stores. services.Msg records
 * every message call and runs OnShow as each one is shown, and services.End counts ends and keeps
 * a status, so the tests read both after the call returns.
 */
#include "app/GallowsbyApplication.h"
#include "core/store/CallerTags.h"
#include "ui/session/frmShutdown.h"
#include "ui/session/frmSplash.h"
#include "ui/main/frmMain.h"
#include "core/main/MainRules.h"
#include "core/store/Stores.h"
#include "ui/platform/DataFolders.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"

#include <QLabel>
#include <QTimer>

#include <csignal>
#include <filesystem>

namespace gallowsby {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Adds nothing to ScreenFixture; the name only groups the splash tests.
class StartupTest : public test::ScreenFixture {};

// After load the app folder exists but its words subfolder does not, and sounds come from the
// built-in folder because the app folder holds no sounds folder.
TEST_F(StartupTest, LoadMakesSettingsAndDataFolderOnce) {
    frmSplash* splash = navigator.ShowSplash();
    EXPECT_EQ(state.CallerTag, CallerTags::frmSplash);
    EXPECT_EQ(state.AppFolder, AppFolder());
    EXPECT_EQ(state.WordFile, AppFolder() + "words/words.txt");
    EXPECT_EQ(state.SoundFolder, BuiltInSoundFolder()) << "the user has no sounds folder";
    EXPECT_TRUE(ReadBuiltIn(state.SoundFolder + "START_GAME.wav").has_value());
    EXPECT_TRUE(std::filesystem::is_directory(AppFolder()));
    EXPECT_FALSE(std::filesystem::exists(AppFolder() + "words")) << "made when the word file is written";
    EXPECT_EQ(splash->lblTitle->text(), "Gallowsby");
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Timer1->interval(), 1200);
    EXPECT_EQ(splash->Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(splash->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(splash->lblTitle->font().family(), "Arial");

    // If the load ran again, the changed AppTitle would show in lblTitle, so an unchanged title
    // proves the second Form_Load did nothing.
    state.AppTitle = "changed";
    splash->Form_Load(); // CallerTag is no longer blank: nothing happens
    EXPECT_EQ(splash->lblTitle->text(), "Gallowsby");
}

TEST_F(StartupTest, TheUsersOwnSoundsComeFirst) {
    // One wav file in the app folder's sounds folder is enough for that folder to win over the
    // built-in sounds.
    test::WriteBytes(AppFolder() + "sounds/START_GAME.wav", "mine");
    navigator.ShowSplash();
    EXPECT_EQ(state.SoundFolder, AppFolder() + "sounds/");
}

TEST_F(StartupTest, TickLoadsStoresAndOpensMainScreen) {
    UseDataFolder();
    // Player records are written scrambled and game records plain, each ended by CRLF; one record
    // in each file gives the counts of 1 checked below.
    WriteBytes(state.PlayerFile, Scramble("ann;1/1/2026;pw;ACTIVE;Newbie") + "\r\n");
    WriteBytes(state.GameFile, "1/1/26;cat;ann;W\r\n");
    frmSplash* splash = navigator.ShowSplash();
    // Called by hand, the tick loads every store and swaps the splash for the main screen; an
    // empty message list means no store complained.
    splash->Timer1_Timer();
    EXPECT_EQ(state.PlayerCount, 1);
    EXPECT_EQ(state.GameCount, 1);
    EXPECT_GE(state.WordCount, 300) << "no word file yet: the starter list built into the program";
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    ASSERT_NE(navigator.Main(), nullptr);
    EXPECT_TRUE(navigator.Main()->isVisible());
    EXPECT_EQ(navigator.Main()->windowTitle(), " Gallowsby 2003 Version");
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(services.Msg.Calls.empty());
}

TEST_F(StartupTest, UnreadableStoreEndsBeforeMainScreen) {
    UseDataFolder();
    // Byte 0xFF is not readable as this file's text, and the expected message names it as byte 1
    // (255).
    WriteBytes(state.StatsFile, "\xFF\xFF\r\n");
    frmSplash* splash = navigator.ShowSplash();
    splash->Timer1_Timer();
    // One message is shown, then the end, and no main screen is made, so CallerTag still names the
    // splash.
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text,
              "Unable to read HMStats settings!\r\n" + state.StatsFile + ": byte 1 (255) is no character of this file");
    EXPECT_EQ(services.End.Count, 1);
    EXPECT_EQ(navigator.Main(), nullptr);
    EXPECT_EQ(state.CallerTag, CallerTags::frmSplash);
}

// A store cut short is told at start, kept aside, and the program goes on with what was read.
TEST_F(StartupTest, DamagedStoreIsToldAndTheMainScreenOpens) {
    UseDataFolder();
    // The first record is whole, but the second stops inside a field with no CRLF; a GameCount of
    // 1 shows that the whole record was kept and the cut one dropped.
    WriteBytes(state.GameFile, "1/1/26;ox;ann;W;1/2/26;ca");
    frmSplash* splash = navigator.ShowSplash();
    splash->Timer1_Timer();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Title, "Damaged File!");
    // The message names the copy kept aside, whose path begins with the game file's path followed
    // by .damaged-.
    EXPECT_NE(services.Msg.Calls[0].Text.find(state.GameFile + ".damaged-"), std::string::npos);
    EXPECT_EQ(services.End.Count, 0);
    EXPECT_EQ(state.GameCount, 1);
    EXPECT_NE(navigator.Main(), nullptr);
}

// One row per shutdown mode: the CallerTag that selects it, whether lblNotify and lblError show,
// and the two label texts expected.
struct ModeCase {
    const char* Name;
    std::string_view Tag;
    bool Notify;
    bool Error;
    const char* Headline;
    const char* Saving;
    // Makes gtest print a case by its Name in test output instead of dumping its raw bytes.
    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.Name; }
};

class ShutdownModeTest : public test::ScreenFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ShutdownModeTest, LoadSetsLabelsForTheMode) {
    const ModeCase& c = GetParam();
    state.CallerTag = c.Tag;
    frmShutdown* screen = navigator.ShowShutdown();
    EXPECT_EQ(screen->lblNotify->isVisible(), c.Notify);
    EXPECT_EQ(screen->lblError->isVisible(), c.Error);
    EXPECT_EQ(screen->lblShutdown->text(), c.Headline);
    EXPECT_EQ(screen->lblSaving->text(), c.Saving);
    EXPECT_TRUE(screen->tmrSave->isActive());
    EXPECT_EQ(screen->tmrSave->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(screen->tmrSave->interval(), 1000);
}

// The Other row uses frmMain, which is none of the three shutdown tags, and expects both labels
// shown with Save Display Screen as the saving text.
INSTANTIATE_TEST_SUITE_P(
    Modes, ShutdownModeTest,
    ::testing::Values(
        ModeCase{"QuickSave", CallerTags::frmShutdownQuickSave, true, false, "Gallowsby is saving records.....",
                 "Saving..."},
        ModeCase{"Normal", CallerTags::frmShutdown, false, false, "Gallowsby is shutting down.....", "Saving..."},
        ModeCase{"Error", CallerTags::frmShutdownError, true, true, "Gallowsby is shutting down.....", "Saving..."},
        ModeCase{"Other", CallerTags::frmMain, true, true, "Gallowsby is shutting down.....", "Save Display Screen"}),
    [](const auto& info) { return std::string(info.param.Name); });

class ShutdownTest : public test::ScreenFixture {};

// Each failing writer shows a RetryCancel box, and OnShow copies lblSaving's text at that moment,
// so the list gives the captions in the order the writers ran: players, statistics, words, games.
TEST_F(ShutdownTest, TickWritesStoresInOrderWithEachCaptionShown) {
    UseDataFolder();
    // Each file's place is taken by a folder, so every writer reports; the report shows which
    // caption was on screen while that writer ran.
    for (const std::string& path : {state.PlayerFile, state.StatsFile, state.WordFile, state.GameFile})
        std::filesystem::create_directories(path);
    state.CallerTag = CallerTags::frmShutdown;
    frmShutdown* screen = navigator.ShowShutdown();
    std::vector<std::string> shown;
    services.Msg.OnShow = [&](const test::MessageCall& call) {
        if (call.Buttons == MsgButtons::RetryCancel) shown.push_back(screen->lblSaving->text().toStdString());
    };
    screen->tmrSave_Timer();
    const std::vector<std::string> expected{"Saving Player List Records", "Saving Statistics",
                                            "Saving Word Profile", "Saving Game File"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(services.End.Count, 1);
}

// Cancel on a save that fails lets the program end, but not before it says what is lost; a quick
// save keeps the changes for the next save and goes back to the main screen.
TEST_F(ShutdownTest, CancelledSavesAreNamedBeforeTheEnd) {
    UseDataFolder();
    std::filesystem::create_directories(state.StatsFile);
    std::filesystem::create_directories(state.GameFile);
    // Set from the Ok message's OnShow to the end count at that moment, which shows whether the
    // end came before or after the message.
    int endsBeforeMessage = -1;
    services.Msg.OnShow = [&](const test::MessageCall& call) {
        if (call.Buttons == MsgButtons::Ok) endsBeforeMessage = services.End.Count;
    };

    // A quick save with two failing writers shows only their two Retry boxes, flags just those two
    // stores in state.Unsaved, and does not end.
    state.CallerTag = CallerTags::frmShutdownQuickSave;
    navigator.ShowShutdown()->tmrSave_Timer();
    EXPECT_EQ(services.Msg.Calls.size(), 2u) << "the two Retry boxes only";
    EXPECT_TRUE(state.Unsaved.Stats && state.Unsaved.Games);
    EXPECT_FALSE(state.Unsaved.Players || state.Unsaved.Words);
    EXPECT_EQ(services.End.Count, 0);

    // Normal and error shutdowns both add a third, Critical message that lists the two paths, and
    // both end with status 1.
    for (const std::string_view mode : {CallerTags::frmShutdown, CallerTags::frmShutdownError}) {
        services.Msg.Calls.clear();
        state.CallerTag = mode;
        navigator.ShowShutdown()->tmrSave_Timer();
        ASSERT_EQ(services.Msg.Calls.size(), 3u) << mode;
        EXPECT_EQ(services.Msg.Calls[2].Text,
                  "These files could not be saved:\r\n" + state.StatsFile + "\r\n" + state.GameFile +
                      "\r\n\r\nGallowsby ends now: the changes this session made to them will be lost.");
        EXPECT_EQ(services.Msg.Calls[2].Icon, MsgIcon::Critical);
        // endsBeforeMessage was taken while the Ok box was showing; it being one less than the
        // count now means End ran after that box.
        EXPECT_EQ(endsBeforeMessage, services.End.Count - 1) << "said before the end";
        EXPECT_EQ(services.End.Status, 1) << "an end that loses changes is a failure";
    }
}

TEST_F(ShutdownTest, NormalModeWritesAllFourAndEnds) {
    UseDataFolder();
    // Index 1 holds the first record, as a PlayerCount of 1 says.
    state.PlayerTable[1] = {"ann", "1/1/2026", "pw", "ACTIVE", "Newbie"};
    state.PlayerCount = 1;
    state.WordTable[1] = {"cat", "THING"};
    state.WordCount = 1;
    state.CallerTag = CallerTags::frmShutdown;
    navigator.ShowShutdown()->tmrSave_Timer();
    // Empty game and stats tables still write a file holding only CRLF, and the player file reads
    // back plainly only after Unscramble.
    EXPECT_EQ(ReadBytes(state.WordFile), "cat;THING\r\n");
    EXPECT_EQ(ReadBytes(state.GameFile), "\r\n");
    EXPECT_EQ(ReadBytes(state.StatsFile), "\r\n");
    EXPECT_EQ(Unscramble(ReadBytes(state.PlayerFile)), "ann;1/1/2026;pw;ACTIVE;Newbie");
    EXPECT_EQ(services.End.Count, 1);
    // A save that loses nothing ends with status 0.
    EXPECT_EQ(services.End.Status, 0);
}

TEST_F(ShutdownTest, StoreErrorMidwayEndsAndLeavesLaterFilesAlone) {
    UseDataFolder();
    WriteBytes(state.GameFile, "old games\r\n");
    state.WordCount = MaxWords + 1; // the word writer fails inside its own code
    state.CallerTag = CallerTags::frmShutdown;
    // The words writer fails after statistics was written and before games, so the stats file
    // exists and the game file keeps its old bytes.
    navigator.ShowShutdown()->tmrSave_Timer();
    // The only message is the words store's failure, and the run still ends.
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Unable to save HMWL settings!");
    EXPECT_EQ(services.End.Count, 1);
    EXPECT_TRUE(std::filesystem::exists(state.StatsFile));
    EXPECT_EQ(ReadBytes(state.GameFile), "old games\r\n");
}

TEST_F(ShutdownTest, CannotBeClosedBeforeItSaved) {
    UseDataFolder();
    state.CallerTag = CallerTags::frmShutdown;
    frmShutdown* screen = navigator.ShowShutdown();
    // close() is refused while the save is pending, so the screen stays shown and the timer keeps
    // running.
    screen->close();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->tmrSave->isActive());
}

TEST_F(ShutdownTest, QuickSaveReturnsToAFreshMainScreen) {
    UseDataFolder();
    state.CallerTag = CallerTags::frmShutdownQuickSave;
    frmShutdown* screen = navigator.ShowShutdown();
    // A quick save hands control back: CallerTag becomes frmMain, a new main screen shows, the
    // shutdown screen hides, and End is not called.
    screen->tmrSave_Timer();
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    ASSERT_NE(navigator.Main(), nullptr);
    EXPECT_TRUE(navigator.Main()->isVisible());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(services.End.Count, 0);
    EXPECT_TRUE(std::filesystem::exists(state.GameFile));
}

// After a quick save the fresh main screen opens where the user had put the last one.
TEST_F(ShutdownTest, TheNextMainScreenComesBackWhereTheLastOneWas) {
    UseDataFolder();
    frmMain* first = navigator.ShowMain();
    first->move(123, 77);
    // Lets the window system apply the move before pos() is read, so place is the position the
    // window actually holds.
    QCoreApplication::processEvents();
    const QPoint place = first->pos();
    first->lblOption_Click(MainOption::SaveContinue);
    first->tmrInternetDelay_Timer(); // hides the main screen and starts the quick save
    navigator.Shutdown()->tmrSave_Timer();
    ASSERT_NE(navigator.Main(), nullptr);
    // The main screen after the quick save is a new object, yet it opens at the first one's
    // position.
    ASSERT_NE(navigator.Main(), first);
    EXPECT_EQ(navigator.Main()->pos(), place);
}

TEST_F(ShutdownTest, ClosingMainScreenStartsShutdownOnlyFromMain) {
    UseDataFolder();
    state.CallerTag = CallerTags::frmMain;
    // Closing from the main screen starts a normal shutdown, and the hidden lblNotify matches the
    // Normal mode row above.
    navigator.ShowMain()->close();
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
    ASSERT_NE(navigator.Shutdown(), nullptr);
    EXPECT_TRUE(navigator.Shutdown()->isVisible());
    EXPECT_FALSE(navigator.Shutdown()->lblNotify->isVisible());

    // Deleting the first shutdown screen lets the final nullptr check show that the second close
    // made no new one.
    delete navigator.Shutdown();
    state.CallerTag = CallerTags::frmMain;
    frmMain* screen = navigator.ShowMain();
    state.CallerTag = CallerTags::frmGame; // on the way to the game
    screen->close();
    EXPECT_EQ(state.CallerTag, CallerTags::frmGame);
    EXPECT_EQ(navigator.Shutdown(), nullptr);
}

TEST_F(ShutdownTest, ErrorEscapingAHandlerTakesTheErrorShutdown) {
    UseDataFolder();
    state.CallerTag = CallerTags::frmMain;
    const QPointer<QWidget> screen = navigator.ShowMain();
    auto* app = static_cast<GallowsbyApplication*>(QApplication::instance());
    // The handler lambda captures this, so it is cleared right after the events run, before the
    // fixture goes away.
    app->SetErrorHandler([this] { navigator.ErrorShutdown(); });
    // The throw happens inside a queued call on the main screen, so it leaves through the event
    // loop and reaches the application's error handler.
    QTimer::singleShot(0, screen.data(), [] { throw RunTimeError("boom"); });
    QApplication::processEvents();
    app->SetErrorHandler(nullptr);
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdownError);
    ASSERT_NE(navigator.Shutdown(), nullptr);
    EXPECT_TRUE(navigator.Shutdown()->lblError->isVisible());
    EXPECT_TRUE(test::IsClosed(screen));
}

// SIGTERM, SIGHUP and SIGINT run the normal save at once and end; before the stores are loaded
// they end without writing, so an empty table never replaces a file.
TEST_F(ShutdownTest, EndSignalsSaveOnlyWhatWasLoaded) {
    UseDataFolder();
    auto* app = static_cast<GallowsbyApplication*>(QApplication::instance());
    app->SetEndHandler([this] { navigator.SaveAndEnd(); });
    // Raises the signal, then pumps events for up to 200 rounds of 10 ms, about two seconds,
    // stopping once End is counted, because End may be counted only after events run.
    auto deliver = [this](int sig) {
        const int before = services.End.Count;
        ::raise(sig);
        for (int i = 0; i < 200 && services.End.Count == before; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };

    // While the splash shows, the stores are not loaded, so SIGTERM ends the run without writing
    // and no player file appears.
    state.CallerTag = CallerTags::frmSplash;
    deliver(SIGTERM);
    EXPECT_EQ(services.End.Count, 1);
    EXPECT_FALSE(std::filesystem::exists(state.PlayerFile));

    // From the main screen, SIGHUP runs the normal save: the one player is written, the other
    // three files appear, the main screen closes, and a shutdown screen is left with CallerTag
    // frmShutdown.
    state.CallerTag = CallerTags::frmMain;
    state.PlayerTable[1] = {"ann", "1/1/2026", "pw", "ACTIVE", "Newbie"};
    state.PlayerCount = 1;
    const QPointer<QWidget> screen = navigator.ShowMain();
    deliver(SIGHUP);
    // Cleared before the checks so that no later signal reaches this fixture's navigator.
    app->SetEndHandler(nullptr);
    EXPECT_EQ(services.End.Count, 2);
    EXPECT_EQ(Unscramble(ReadBytes(state.PlayerFile)), "ann;1/1/2026;pw;ACTIVE;Newbie");
    for (const std::string* file : {&state.StatsFile, &state.WordFile, &state.GameFile})
        EXPECT_TRUE(std::filesystem::exists(*file)) << *file;
    EXPECT_TRUE(test::IsClosed(screen));
    ASSERT_NE(navigator.Shutdown(), nullptr);
    EXPECT_EQ(state.CallerTag, CallerTags::frmShutdown);
}

} // namespace
} // namespace gallowsby
