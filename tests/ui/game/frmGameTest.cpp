/*
 * Tests the game window, frmGame, on top of ScreenFixture, so every test gets a private data
 * folder, service doubles and a navigator. Each test fills the word, player and game tables of the
 * AppState, opens the window through Open, and then plays it with key clicks, input-method events
 * or clicks on the letter buttons. It then checks captions, accessible names and announcements,
 * the files saved, and the calls recorded by the doubles for messages, wave output, settings and
 * ending. Values queued in services.Random.Values steer which word is picked.
 */
#include "ui/game/frmGame.h"
#include "core/game/WordChoice.h"
#include "core/store/CallerTags.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "core/store/WordListText.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "support/WaveFiles.h"
#include "ui/main/frmMain.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/DataFolders.h"
#include "ui/platform/GallowsFigure.h"
#include "ui/platform/PageText.h"
#include "ui/platform/Twips.h"
#include "ui/session/frmShutdown.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace gallowsby {
namespace {

// Each sound file gets its own sample rate, so the wave output's format tells which one played.
constexpr std::uint32_t StartRate = 8001, LossRate = 8002, WinRate = 8003, RightRate = 8004, WrongRate = 8005;

// Adds to the screen fixture a seeded player, sound files that can be told apart, and helpers to
// open the game window and guess letters.
class GameScreenTest : public test::ScreenFixture {
protected:
    // The data folder is set up before anything else, and the five sound files are then written
    // into state.SoundFolder. Player 1, "ann", is the player, and StatsIndex 0 leaves her with no
    // statistics record yet, so the first game has to make one.
    void SetUp() override {
        UseDataFolder();
        const std::pair<const char*, std::uint32_t> sounds[] = {{"START_GAME.wav", StartRate},
                                                                {"LOSS_GAME.wav", LossRate},
                                                                {"WIN_GAME.wav", WinRate},
                                                                {"CORRECT_LETTER.wav", RightRate},
                                                                {"WRONG_LETTER1.wav", WrongRate}};
        for (const auto& [file, rate] : sounds)
            test::WriteBytes(state.SoundFolder + file, test::MakeWave(rate, 64));
        // The password field is not a hash; no test here logs in, so only the table entry matters.
        state.PlayerTable[1] = {"ann", "1/1/2026", "x", "ACTIVE", "Newbie"};
        state.PlayerCount = 1;
        state.PlayerIndex = 1;
        state.StatsIndex = 0;
    }
    // The pre-increment stores the first word at index 1 and leaves WordCount equal to the last
    // index used, as the tables here count from 1.
    void AddWord(const char* word, const char* category) {
        state.WordTable[++state.WordCount] = {word, category};
    }
    // The caller tag is set before ShowGame, as every opening of the game window in these tests
    // does; the window returned is the one the navigator now holds.
    frmGame* Open() {
        state.CallerTag = CallerTags::frmGame;
        navigator.ShowGame();
        return navigator.Game();
    }
    // isVisibleTo asks about the widget within its own window, so boards and labels can be checked
    // while the window itself was never shown.
    static bool Visible(const QWidget* widget) { return widget->isVisibleTo(widget->window()); }
    // Gives the sample rate of the last format handed to the wave-output double; compared with the
    // rates above, it names the sound played last.
    std::uint32_t LastRate() const { return services.WaveOut.LastFormat.SamplesPerSec; }
    // Each character becomes one key click on the window. Lower-case letters guess as capitals, as
    // the tests show.
    static void Type(frmGame* game, const char* keys) {
        for (const char* k = keys; *k != '\0'; ++k)
            QTest::keyClick(game, *k);
    }
    // cmdLetter starts at 0 for 'A', so only capitals A..Z may be passed; any other character
    // would index outside the buttons.
    static QPushButton* LetterButton(frmGame* game, char letter) {
        return game->cmdLetter[static_cast<std::size_t>(letter - 'A')];
    }
    static void Click(frmGame* game, const char* letters) {
        for (const char* l = letters; *l != '\0'; ++l)
            QTest::mouseClick(LetterButton(game, *l), Qt::LeftButton);
    }
};

// Two words with the value 0.6 give the second one, "sun_moon_star", as lblWord confirms. Its 13
// characters fit the large board. Cells 4 and 9 hold the "_" separators and stay hidden, as does
// cell 14, past the last letter.
TEST_F(GameScreenTest, NewGameLaysOutTheWordWithItsCaptions) {
    AddWord("apple", "thing");
    AddWord("sun_moon_star", "phrase");
    services.Random.Values = {0.6};
    frmGame* game = Open();
    EXPECT_EQ(game->windowTitle(), "Gallowsby 2003 Version");
    EXPECT_EQ(game->lblCategory->text(), "CATEGORY: PHRASE");
    EXPECT_EQ(game->lblWord->text(), "Word 2 Out Of 2");
    EXPECT_EQ(game->lblGreetings->text(), "Good Luck ann!!!");
    EXPECT_TRUE(Visible(game->fraXL));
    EXPECT_FALSE(Visible(game->fraL));
    for (int cell = 1; cell <= 14; ++cell) {
        const bool shown = cell != 4 && cell != 9 && cell != 14;
        EXPECT_EQ(Visible(game->XLLetter[static_cast<std::size_t>(cell)]), shown) << cell;
    }
    EXPECT_EQ(game->GuessLetter[10]->text(), "-");
    EXPECT_FALSE(Visible(game->lblNewGame));
    // StatsIndex was 0 in SetUp, so opening the first game has to add ann's statistics record.
    EXPECT_EQ(state.StatsCount, 1) << "the first game makes the statistics record";
    EXPECT_EQ(game->lblPct->text(), "Pct: ");
    EXPECT_EQ(game->lblAvgWord->text(), "Avg WordLength: 0.000");
    EXPECT_EQ(LastRate(), StartRate);
    // Timer 5 belongs to the start sound and stops it after five seconds; the timers of the right,
    // win and start sounds are precise.
    EXPECT_TRUE(game->tmrPlaySound[5]->isActive());
    EXPECT_EQ(game->tmrPlaySound[5]->interval(), 5000);
    for (const int i : {1, 3, 5})
        EXPECT_EQ(game->tmrPlaySound[static_cast<std::size_t>(i)]->timerType(), Qt::PreciseTimer) << i;
    EXPECT_NE(game->cursor().shape(), Qt::WaitCursor);
}

// In "Rome" the O is cell 2. X is the first wrong guess: it fills wrong-letter slot 1 and shows
// figure part 1 only. R, M and E then finish the word, which records a win.
TEST_F(GameScreenTest, KeysFillCellsOrBuildTheFigureThenTheWinIsRecorded) {
    AddWord("Rome", "Place");
    frmGame* game = Open();
    Type(game, "o");
    EXPECT_EQ(game->XLLetter[2]->text(), "O");
    EXPECT_EQ(LastRate(), RightRate);
    EXPECT_TRUE(game->tmrPlaySound[1]->isActive());
    Type(game, "x");
    EXPECT_EQ(game->GuessLetter[1]->text(), "X");
    EXPECT_TRUE(game->Figure->PartVisible(1));
    EXPECT_FALSE(game->Figure->PartVisible(2));
    EXPECT_EQ(LastRate(), WrongRate);
    Type(game, "rme");
    EXPECT_TRUE(Visible(game->lblWon));
    EXPECT_TRUE(Visible(game->lblNewGame));
    EXPECT_EQ(LastRate(), WinRate);
    EXPECT_TRUE(game->tmrPlaySound[3]->isActive());
    ASSERT_EQ(state.GameCount, 1);
    EXPECT_EQ(state.GameTable[1].WinLoss, "W");
    EXPECT_EQ(state.GameTable[1].Date, "12/9/26");
    EXPECT_EQ(game->lblSaves->text(), "Saves: 1");
    EXPECT_EQ(game->lblPct->text(), "Pct: 100.00");
    EXPECT_EQ(game->lblCSaves->text(), "Saves: 1");
    // Saved at once, without the progress screen: a crash now loses nothing of this game.
    EXPECT_EQ(test::ReadBytes(state.GameFile), "12/9/26;Rome;ann;W\r\n");
    EXPECT_TRUE(std::filesystem::exists(state.StatsFile));
    // Only the game and statistics stores changed, so the player file is never written.
    EXPECT_FALSE(std::filesystem::exists(state.PlayerFile)) << "only the stores the game changed";
    EXPECT_TRUE(services.Msg.Calls.empty());
}

// Accented letters come as the key's text (a layout that has them) or as text the input method
// commits (a dead key, a compose sequence).
TEST_F(GameScreenTest, AccentedKeysAndInputMethodTextGuessTheirLetters) {
    // The word's cells are œ at 1, u, f, the "_" separator at 4, é at 5, t, and é at 7, so a
    // single é guess fills cells 5 and 7 and counts one right guess.
    AddWord("\x9C"
            "uf_\xE9t\xE9",
            "thing"); // œuf été
    frmGame* game = Open();
    QTest::sendKeyEvent(QTest::Click, game, Qt::Key_Eacute, QStringLiteral("\u00E9"), Qt::NoModifier);
    EXPECT_EQ(game->XLLetter[5]->text(), QStringLiteral("\u00C9"));
    EXPECT_EQ(game->XLLetter[7]->text(), QStringLiteral("\u00C9"));
    EXPECT_EQ(game->Round().RightCount(), 1);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u0153"));
    QApplication::sendEvent(game, &composed);
    EXPECT_EQ(game->XLLetter[1]->text(), QStringLiteral("\u0152")) << "œ shows as its capital Œ";
    // A letter outside the word list's character set is ignored, so neither count moves.
    QInputMethodEvent greek;
    greek.setCommitString(QStringLiteral("\u03B1"));
    QApplication::sendEvent(game, &greek);
    EXPECT_EQ(game->Round().WrongCount(), 0) << "a letter the word list cannot hold is no guess";
    Type(game, "e");
    EXPECT_EQ(game->Round().WrongCount(), 1) << "e is not é while the switch is off";
    EXPECT_EQ(game->GuessLetter[1]->text(), "E");
}

// The accent switch is saved to the settings as soon as it is clicked. With it on, typing "cafe"
// wins, and the final cell shows É.
TEST_F(GameScreenTest, AccentSwitchLetsPlainLettersRevealAndIsKept) {
    AddWord("caf\xE9", "thing");
    frmGame* game = Open();
    EXPECT_FALSE(game->chkAccents->isChecked()) << "off by default";
    game->chkAccents->click();
    EXPECT_EQ(services.Settings.Text(SettingKeys::PlainLettersRevealAccents, ""), "true");
    Type(game, "cafe");
    EXPECT_TRUE(Visible(game->lblWon));
    EXPECT_EQ(game->XLLetter[4]->text(), QStringLiteral("\u00C9"));
    game->close();

    // A new window reads the switch again from the settings, not from the window that was just
    // closed.
    state.CallerTag = CallerTags::frmGame;
    navigator.ShowGame();
    EXPECT_TRUE(navigator.Game()->chkAccents->isChecked()) << "the setting is read again";
}

// In "dog", O is right, and the ten letters a b c e f h i j k l are all wrong. The tenth wrong
// guess shows figure part 10 and loses. The revealed D and G turn light yellow, while the O the
// player found stays white.
TEST_F(GameScreenTest, TenthWrongGuessLosesAndRevealsOnLightYellow) {
    AddWord("dog", "THING");
    frmGame* game = Open();
    Type(game, "o");
    services.WaveOut.Calls.clear();
    Type(game, "abcefhijkl");
    EXPECT_TRUE(Visible(game->lblLost));
    EXPECT_TRUE(game->Figure->PartVisible(10));
    EXPECT_EQ(game->XLLetter[1]->text(), "D") << "revealed letters in capitals, like the found ones";
    EXPECT_EQ(BackColorOf(game->XLLetter[1]), ColorLightYellow);
    EXPECT_EQ(BackColorOf(game->XLLetter[2]), ColorWhite) << "found by the player";
    EXPECT_EQ(LastRate(), LossRate) << "the loss sound cuts the wrong-letter sound off";
    EXPECT_EQ(state.GameTable[1].WinLoss, "L");
    // Statistics fields are kept as text, so the ten wrong guesses read "10".
    EXPECT_EQ(state.StatsTable[1].WrongGuesses, "10");
}

// With these queued values the first word is word 1 of 2, and after the win the next one is word
// 2.
TEST_F(GameScreenTest, EnterAfterTheEndStartsTheNextWord) {
    AddWord("ox", "THING");
    AddWord("yak", "THING");
    services.Random.Values = {0.0, 0.0, 0.9};
    frmGame* game = Open();
    EXPECT_EQ(game->lblWord->text(), "Word 1 Out Of 2");
    QTest::keyClick(game, Qt::Key_Return);
    // Return while a word is still in play records no game and starts nothing.
    EXPECT_EQ(state.GameCount, 0) << "Enter during a game does nothing";
    Type(game, "ox");
    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_EQ(game->lblWord->text(), "Word 2 Out Of 2");
    EXPECT_FALSE(Visible(game->lblWon));
    EXPECT_FALSE(game->Figure->PartVisible(1));
}

// Closing with a word in play first resets and closes the wave output. It then records the word as
// "quit", saves that record at once, counts one cancelled game, and sends the player back to the
// main screen.
TEST_F(GameScreenTest, ClosingMidGameRecordsAQuitAndStopsTheSound) {
    AddWord("ox", "THING");
    frmGame* game = Open();
    Type(game, "o");
    services.WaveOut.Calls.clear();
    game->close();
    EXPECT_EQ(services.WaveOut.Calls, (std::vector<std::string>{"reset", "close"}));
    ASSERT_EQ(state.GameCount, 1);
    EXPECT_EQ(state.GameTable[1].WinLoss, "quit");
    EXPECT_EQ(test::ReadBytes(state.GameFile).substr(0, 10), "12/9/26;ox") << "the quit record is saved at once";
    EXPECT_EQ(state.StatsTable[1].GamesCancelled, "1");
    // The right guess O of the quit word is not added to the right guesses.
    EXPECT_EQ(state.StatsTable[1].RightGuesses, "0");
    EXPECT_EQ(state.CallerTag, CallerTags::frmMain);
    ASSERT_NE(navigator.Main(), nullptr);
    EXPECT_TRUE(navigator.Main()->isVisible());
}

// A finished game whose save fails says so with Retry, as every save does; the game goes on and
// the next save writes what is still unsaved.
TEST_F(GameScreenTest, AFailedSaveAfterTheGameSaysSoAndOffersRetry) {
    // A folder made where the game file goes makes the save fail with "Is a directory". Answering
    // Retry then Cancel gives exactly two messages. The win still shows and plays its sound, and
    // the games stay marked unsaved.
    AddWord("ox", "THING");
    std::filesystem::create_directories(state.GameFile);
    frmGame* game = Open();
    services.Msg.Answers = {MsgAnswer::Retry, MsgAnswer::Cancel};
    Type(game, "ox");
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Unable to save " + state.GameFile + "\r\nIs a directory");
    EXPECT_EQ(services.Msg.Calls[0].Buttons, MsgButtons::RetryCancel);
    EXPECT_TRUE(Visible(game->lblNewGame));
    EXPECT_EQ(LastRate(), WinRate);
    EXPECT_TRUE(state.Unsaved.Games);

    // With the folder gone, closing the window saves what is still pending. Only the win is
    // written, because closing after the end adds no record.
    std::filesystem::remove(state.GameFile);
    game->close();
    EXPECT_EQ(test::ReadBytes(state.GameFile), "12/9/26;ox;ann;W\r\n");
    EXPECT_FALSE(state.Unsaved.Any());
}

// SIGTERM, SIGHUP, SIGINT or logout during a game end it as the close box does, then save.
TEST_F(GameScreenTest, AnEndSignalDuringAGameRecordsTheQuitThenSaves) {
    // SaveAndEnd asks the end double to end once and hides the game. It writes the quit record,
    // and reading the statistics back into a fresh AppState proves they reached the disk.
    AddWord("ox", "THING");
    frmGame* game = Open();
    Type(game, "o");
    navigator.SaveAndEnd();
    EXPECT_EQ(services.End.Count, 1);
    EXPECT_FALSE(game->isVisible());
    ASSERT_EQ(state.GameCount, 1);
    EXPECT_EQ(test::ReadBytes(state.GameFile), "12/9/26;ox;ann;quit\r\n");
    AppState back;
    InitSettings(back, AppFolder());
    ASSERT_TRUE(LoadStoreFile(back, sv, StoreKind::Stats));
    EXPECT_EQ(back.StatsTable[1].GamesCancelled, "1");
    EXPECT_EQ(back.StatsTable[1].GamesCompleted, "0");
}

// After a win, closing adds no game and counts no cancelled game.
TEST_F(GameScreenTest, ClosingAfterTheEndRecordsNothingMore) {
    AddWord("ox", "THING");
    frmGame* game = Open();
    Type(game, "ox");
    game->close();
    EXPECT_EQ(state.GameCount, 1);
    EXPECT_EQ(state.StatsTable[1].GamesCancelled, "0");
}

// ox is already in ann's games, so no word is left. One warning appears, no board is shown, and
// the wait cursor is gone.
TEST_F(GameScreenTest, EveryWordPlayedLeavesNoGame) {
    AddWord("ox", "THING");
    state.GameTable[1] = {"1/1/26", "ox", "ann", "W"};
    state.GameCount = 1;
    frmGame* game = Open();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text,
              "You have played all of the games! Please upload more words from the Main screen.");
    EXPECT_EQ(services.Msg.Calls[0].Title, "Games Completed!");
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Exclamation);
    EXPECT_NE(game->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(Visible(game->fraXL));
    // With no game in play, the keys guess nothing and closing records nothing, so GameCount stays
    // at 1.
    Type(game, "ox");
    game->close();
    EXPECT_EQ(state.GameCount, 1) << "no game: keys are ignored and closing records nothing";
}

// The drop-down, from the keyboard: the chosen category gives the next word, not the one in play,
// letters typed on it are still guesses, and the player finds the choice again in the next window.
TEST_F(GameScreenTest, TheChosenCategoryGivesTheNextWordAndIsKept) {
    // Three words in three categories. The value 0.0 picks apple, so the word in play is a THING.
    // The drop-down lists categories in capitals, so "sports" appears as "SPORTS" at index 5, and
    // it is labelled for screen readers.
    AddWord("apple", "THING");
    AddWord("rome", "PLACE");
    AddWord("golf", "sports");
    services.Random.Values = {0.0};
    frmGame* game = Open();
    test::Activate(game);
    QComboBox* choice = game->cboCategory;
    ASSERT_EQ(choice->count(), 6);
    EXPECT_EQ(choice->currentText(), "Any category");
    EXPECT_EQ(choice->itemText(5), "SPORTS");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(choice);
    const auto labels = reader->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Category to practise:");
    EXPECT_EQ(game->lblCategory->text(), "CATEGORY: THING");

    // End jumps to the last category. The choice is saved for ann at once, while the word already
    // in play keeps its category.
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_End);
    EXPECT_EQ(reader->text(QAccessible::Value), "SPORTS");
    EXPECT_EQ(PracticeCategory(services.Settings, "ann"), "SPORTS");
    EXPECT_EQ(game->lblCategory->text(), "CATEGORY: THING") << "the word in play stays";
    // apple has no O, so the O typed on the drop-down fills wrong-letter slot 1, and the drop-down
    // keeps SPORTS.
    QTest::keyClick(choice, Qt::Key_O);
    EXPECT_EQ(game->GuessLetter[1]->text(), "O") << "a letter typed on the drop-down is a guess";
    EXPECT_EQ(choice->currentText(), "SPORTS");

    // With the O already a wrong guess, A, P, L and E win "apple". Return on the drop-down then
    // starts golf, the only SPORTS word.
    Type(game, "aple");
    ASSERT_EQ(game->Round().Status(), RoundStatus::Won);
    QTest::keyClick(choice, Qt::Key_Return);
    EXPECT_EQ(game->lblCategory->text(), "CATEGORY: SPORTS") << "Enter starts a word of the category";
    EXPECT_EQ(game->Round().CurrentWord(), "golf");

    game->close();
    state.CallerTag = CallerTags::frmGame;
    // These windows live on the stack and are deleted when the test body ends. The fixture's
    // destructor runs later and only deletes windows still tracked through QPointer.
    frmGame again(state, services.Bundle);
    EXPECT_EQ(again.cboCategory->currentText(), "SPORTS");
    state.PlayerTable[2] = {"bob", "1/1/2026", "x", "ACTIVE", "Newbie"};
    state.PlayerIndex = 2;
    frmGame other(state, services.Bundle);
    EXPECT_EQ(other.cboCategory->currentText(), "Any category") << "each player has a choice of their own";
}

// A category with no word left says so and offers any category: No leaves no game, with
// "New Game??" to start once another category is chosen; Yes plays a word of any category.
TEST_F(GameScreenTest, ACategoryPlayedThroughOffersAnyCategory) {
    AddWord("rome", "PLACE");
    AddWord("apple", "THING");
    state.GameTable[1] = {"1/1/26", "rome", "ann", "L"};
    state.GameCount = 1;
    SetPracticeCategory(services.Settings, "ann", "PLACE");
    services.Msg.Answers = {MsgAnswer::No};
    frmGame* game = Open();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(
        services.Msg.Calls[0].Text,
        "You have played all of the words in the category PLACE! Would you like a word of any category?");
    EXPECT_EQ(services.Msg.Calls[0].Title, "Category Completed!");
    EXPECT_EQ(services.Msg.Calls[0].Icon, MsgIcon::Exclamation);
    EXPECT_EQ(services.Msg.Calls[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(game->Round().Status(), RoundStatus::NoGame);
    EXPECT_FALSE(Visible(game->fraXL));
    EXPECT_TRUE(Visible(game->lblNewGame));
    EXPECT_NE(game->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(game->cboCategory->currentText(), "PLACE");
    Type(game, "x");
    EXPECT_EQ(game->GuessLetter[1]->text(), "-") << "no game: no guess";

    // Return asks the question again, which makes the second message. Yes plays apple, and the
    // choice falls back to any category, saved as an empty text.
    services.Msg.Answers = {MsgAnswer::Yes};
    QTest::keyClick(game, Qt::Key_Return);
    ASSERT_EQ(services.Msg.Calls.size(), 2u);
    EXPECT_EQ(game->Round().CurrentWord(), "apple");
    EXPECT_EQ(game->cboCategory->currentText(), "Any category");
    EXPECT_EQ(PracticeCategory(services.Settings, "ann"), "");
    EXPECT_FALSE(Visible(game->lblNewGame));
    game->close();
    // The two games are the earlier "rome" and "apple", which was recorded as quit on close.
    EXPECT_EQ(state.GameCount, 2) << "the word of any category was played (quit), the other none";
}

// The first word has 21 letters and is too long to play. It leaves the word list, which keeps only
// ox, and is recorded as quit. The window then gives way to the shutdown screen with its error
// shown, and the start sound never plays.
TEST_F(GameScreenTest, OverLongWordLeavesTheListThroughTheErrorShutdown) {
    AddWord("abcdefghijklmnopqrstu", "THING");
    AddWord("ox", "THING");
    frmGame* game = Open();
    EXPECT_EQ(state.WordCount, 1);
    EXPECT_EQ(state.WordTable[1].Word, "ox");
    ASSERT_EQ(state.GameCount, 1);
    EXPECT_EQ(state.GameTable[1].Word, "abcdefghijklmnopqrstu");
    EXPECT_EQ(state.GameTable[1].WinLoss, "quit");
    ASSERT_NE(navigator.Shutdown(), nullptr);
    EXPECT_TRUE(navigator.Shutdown()->lblError->isVisible());
    EXPECT_FALSE(game->isVisible());
    EXPECT_TRUE(services.WaveOut.Calls.empty()) << "no start sound";
}

// In "banana", B starts the right-letter sound. N, sent while that sound plays, resets and closes
// the output before it opens and writes again.
TEST_F(GameScreenTest, SoundsCutEachOtherOffAndTheirTimersStopThem) {
    AddWord("banana", "THING");
    frmGame* game = Open();
    Type(game, "b");
    services.WaveOut.Calls.clear();
    Type(game, "n"); // the second letter sound stops the first
    EXPECT_EQ(services.WaveOut.Calls, (std::vector<std::string>{"reset", "close", "open", "write"}));
    services.WaveOut.Calls.clear();
    // The timer's handler is called directly, as the timer itself would; it stops the sound, stops
    // timer 1 and clears the playing flag.
    game->tmrPlaySound_Timer(1);
    EXPECT_EQ(services.WaveOut.Calls, (std::vector<std::string>{"reset", "close"}));
    EXPECT_FALSE(game->tmrPlaySound[1]->isActive());
    EXPECT_FALSE(game->Sound().WavePlaying);
}

// The sound folder is pointed at the sounds built into the program, so the start sound plays from
// there rather than from a file written in SetUp; its rate differs from StartRate.
TEST_F(GameScreenTest, SoundsBuiltIntoTheProgramPlay) {
    AddWord("ox", "THING");
    state.SoundFolder = BuiltInSoundFolder();
    Open();
    EXPECT_EQ(services.WaveOut.Calls, (std::vector<std::string>{"open", "write"}));
    EXPECT_EQ(services.WaveOut.LastFormat.FormatTag, 1) << "the built-in start sound is PCM";
    EXPECT_NE(services.WaveOut.LastFormat.SamplesPerSec, StartRate) << "not the test's own file";
}

// Without the start file, nothing reaches the wave output and no message appears, yet timer 5
// still runs.
TEST_F(GameScreenTest, MissingSoundFileStaysSilent) {
    AddWord("ox", "THING");
    std::filesystem::remove(state.SoundFolder + "START_GAME.wav");
    frmGame* game = Open();
    EXPECT_TRUE(services.WaveOut.Calls.empty());
    EXPECT_TRUE(game->tmrPlaySound[5]->isActive()) << "the timer runs whether or not the file loads";
    EXPECT_TRUE(services.Msg.Calls.empty());
}

// Reads the accessible name of an object. The interface is used without a null check, so only
// objects that have one may be passed.
QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// In "new_york", the "_" is read as "space", and the 7 letters in 2 words are announced through
// News as a notification.
TEST_F(GameScreenTest, ScreenReadersFollowTheGame) {
    AddWord("new_york", "place");
    services.Random.Values = {0.0};
    frmGame* game = Open();
    EXPECT_EQ(NameOf(game->fraXL), "_ _ _ space _ _ _ _");
    EXPECT_EQ(NameOf(game->Figure), "0 of 10 wrong guesses");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(game->Figure)->role(), QAccessible::Graphic);
    EXPECT_EQ(NameOf(game->lblWrongLetters), "Wrong letters: none");
    EXPECT_EQ(NameOf(game->lblSaves), "Overall, Saves: 0");
    EXPECT_EQ(NameOf(game->lblCPct), "This category, Pct: ");
    EXPECT_EQ(game->News->LastText(), "New word: PLACE, 7 letters in 2 words.");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(game->News)->role(), QAccessible::Notification);

    // The cells and the wrong-letter dashes are pictures: readers get the board's name instead.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(game->fraXL)->childCount(), 0);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(game);
    QStringList seen;
    for (int i = 0; i < window->childCount(); ++i)
        seen << window->child(i)->object()->objectName();
    EXPECT_TRUE(seen.filter(QStringLiteral("GuessLetter")).isEmpty())
        << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("fraXL")) && seen.contains(QStringLiteral("lblWrongLetters")))
        << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(game->lblWrongLetters)),
              seen.indexOf(QStringLiteral("lblWrongLetters")));

    // A right letter is announced with how many cells it filled and the board as it now reads. A
    // wrong letter is announced with how many wrong guesses remain: 10 minus 1 gives 9.
    Type(game, "n");
    EXPECT_EQ(game->News->LastText(), "N, right, 1 letter: N _ _ space _ _ _ _.");
    Type(game, "z");
    EXPECT_EQ(game->News->LastText(), "Z, wrong, 9 wrong guesses left.");
    EXPECT_EQ(NameOf(game->fraXL), "N _ _ space _ _ _ _");
    EXPECT_EQ(NameOf(game->Figure), "1 of 10 wrong guesses");
    EXPECT_EQ(NameOf(game->lblWrongLetters), "Wrong letters: Z");
    EXPECT_EQ(game->accessibleDescription(), "N _ _ space _ _ _ _. 1 of 10 wrong guesses.");

    Type(game, "ewyork");
    EXPECT_EQ(NameOf(game->fraXL), "N E W space Y O R K");
    EXPECT_EQ(game->accessibleDescription(), "N E W space Y O R K. 1 of 10 wrong guesses. You won.");
    EXPECT_EQ(game->News->LastText(),
              "K, right. You won! The word is N E W space Y O R K. Press Enter for a new word.");
    EXPECT_EQ(NameOf(game->lblSaves), "Overall, Saves: 1");
    EXPECT_EQ(NameOf(game->lblNewGame), "New Game??");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(game->lblNewGame)->role(), QAccessible::Button);
}

// Ten wrong letters lose "dog". The board's name then holds every letter and no "_", and the loss
// is announced with the word.
TEST_F(GameScreenTest, ALossIsToldToo) {
    AddWord("dog", "thing");
    services.Random.Values = {0.0};
    frmGame* game = Open();
    Type(game, "abcefhijkl");
    EXPECT_EQ(NameOf(game->Figure), "10 of 10 wrong guesses");
    EXPECT_EQ(NameOf(game->lblWrongLetters), "Wrong letters: A B C E F H I J K L");
    EXPECT_TRUE(game->accessibleDescription().endsWith("10 of 10 wrong guesses. You lost."));
    EXPECT_FALSE(NameOf(game->fraXL).contains(QLatin1Char('_'))) << "the loss reveals every letter";
    EXPECT_EQ(game->News->LastText(), "L, wrong. You lost. The word was D O G. Press Enter for a new word.");
}

// The window is made active first, since a shortcut only reaches an active window. Ctrl+W then
// records the open word as quit and shows the main screen.
TEST_F(GameScreenTest, CtrlWLeavesTheGameForTheMainScreen) {
    AddWord("dog", "thing");
    services.Random.Values = {0.0};
    frmGame* game = Open();
    test::Activate(game);
    QTest::keyClick(game, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(state.GameCount, 1) << "the unfinished word is recorded as quit";
    ASSERT_NE(navigator.Main(), nullptr);
    EXPECT_TRUE(navigator.Main()->isVisible());
}

// The keyboard reaches every control: Tab goes from the board through the letters and the two
// switches ("New Game??" once a word ends) and back; keys a focused control does not use still guess,
// and a click on a letter gives the focus to the board, never to the button.
TEST_F(GameScreenTest, TabReachesEveryControlAndTypedLettersStillGuess) {
    AddWord("dog", "thing");
    services.Random.Values = {0.0};
    frmGame* game = Open();
    test::Activate(game);
    EXPECT_EQ(QApplication::focusWidget(), game) << "the board has the focus when the window opens";
    // Presses Tab at most 30 times and stops once the focus is back on the window. The expected
    // round is 26 letters plus the drop-down, the two switches and the window, which is exactly
    // 30.
    const auto tabOrder = [&] {
        QStringList order;
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
            if (QApplication::focusWidget() == game) break;
        }
        return order;
    };
    QStringList expected;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        expected << QStringLiteral("cmdLetter%1").arg(QLatin1Char(letter));
    expected << QStringLiteral("cboCategory") << QStringLiteral("chkAccents") << QStringLiteral("cmdSound")
             << QStringLiteral("frmGame");
    EXPECT_EQ(tabOrder(), expected);

    // The O typed on the accent switch is a guess, filling cell 2 of "dog", and leaves the switch
    // unchecked.
    game->chkAccents->setFocus();
    QTest::keyClick(game->chkAccents, Qt::Key_O);
    EXPECT_EQ(game->XLLetter[2]->text(), "O") << "a letter typed on a switch is a guess";
    EXPECT_FALSE(game->chkAccents->isChecked());
    QTest::mouseClick(LetterButton(game, 'D'), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), game) << "a click on a letter leaves the focus on the board";

    LetterButton(game, 'G')->setFocus();
    QTest::keyClick(LetterButton(game, 'G'), Qt::Key_Space); // the last letter, from its button
    ASSERT_EQ(game->Round().Status(), RoundStatus::Won);
    EXPECT_EQ(QApplication::focusWidget(), game) << "a used letter hands the focus back to the board";
    expected.erase(expected.begin(), expected.begin() + 26); // no letter takes a guess now
    expected.insert(3, QStringLiteral("lblNewGame"));
    EXPECT_EQ(tabOrder(), expected);
}

// A player with a mouse alone: the letter buttons guess as the keys do, a tried letter's button is
// off, and "New Game??" starts the next word.
TEST_F(GameScreenTest, LetterButtonsPlayAWordAsTheKeysDo) {
    // The value 0.0 picks dog and 0.9 picks ox, as "Word 2 Out Of 2" later shows. All 26 buttons
    // start visible and enabled.
    AddWord("dog", "THING");
    AddWord("ox", "THING");
    services.Random.Values = {0.0, 0.9};
    frmGame* game = Open();
    game->show();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        EXPECT_TRUE(Visible(LetterButton(game, letter))) << letter;
        EXPECT_TRUE(LetterButton(game, letter)->isEnabled()) << letter;
    }
    Click(game, "O");
    EXPECT_EQ(game->XLLetter[2]->text(), "O");
    EXPECT_EQ(game->Round().RightCount(), 1);
    EXPECT_EQ(LastRate(), RightRate);
    Click(game, "Z");
    EXPECT_EQ(game->GuessLetter[1]->text(), "Z");
    EXPECT_TRUE(game->Figure->PartVisible(1));
    EXPECT_FALSE(LetterButton(game, 'O')->isEnabled()) << "found: shown as used";
    EXPECT_FALSE(LetterButton(game, 'Z')->isEnabled()) << "wrong: shown as used";
    // Z's button is disabled, so a second click on it adds no wrong guess.
    Click(game, "Z");
    EXPECT_EQ(game->Round().WrongCount(), 1) << "a used button takes no click";
    Click(game, "DG");
    EXPECT_TRUE(Visible(game->lblWon));
    EXPECT_EQ(state.GameTable[1].WinLoss, "W");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_FALSE(LetterButton(game, letter)->isEnabled()) << "the game has ended: " << letter;
    QTest::mouseClick(game->lblNewGame, Qt::LeftButton);
    EXPECT_EQ(game->lblWord->text(), "Word 2 Out Of 2");
    EXPECT_TRUE(LetterButton(game, 'O')->isEnabled());
    EXPECT_TRUE(LetterButton(game, 'Z')->isEnabled());
}

// With plain letters revealing accented ones, the E button that found an É is used up too.
TEST_F(GameScreenTest, LetterButtonThatRevealedAnAccentIsUsed) {
    // With the accent switch on, the E button reveals É in cell 4 and is disabled. C has not been
    // tried and stays enabled.
    AddWord("caf\xE9", "thing");
    frmGame* game = Open();
    game->chkAccents->click();
    Click(game, "E");
    EXPECT_EQ(game->XLLetter[4]->text(), QString(QChar(0xC9)));
    EXPECT_FALSE(LetterButton(game, 'E')->isEnabled());
    EXPECT_TRUE(LetterButton(game, 'C')->isEnabled());
}

// The letter buttons and the speaker sit where no board, banner, slot, panel or switch reaches:
// every control the window had before keeps its place, and none lies under a new one.
TEST_F(GameScreenTest, LetterButtonsCoverNoOtherControl) {
    AddWord("ox", "THING");
    // This word holds three distinct bytes beyond A..Z, so the window has three extra letter
    // buttons besides the 26.
    AddWord("\xE9t\xE9 \xE0 No\xEBl", "THING"); // a row of the list's own letters below A..Z
    frmGame* game = Open();
    QList<QWidget*> placed{game->fraXL,        game->fraL,       game->fraS,        game->lblWon,
                           game->lblLost,      game->lblNewGame, game->lblCategory, game->lblWord,
                           game->lblGreetings, game->chkAccents};
    // The first ten entries of placed come from the list above, so placed[10] is fraScore. The
    // ASSERT_NE below also checks that both of these names were found.
    placed << game->findChild<QWidget*>(QStringLiteral("fraScore"))
           << game->findChild<QWidget*>(QStringLiteral("lblWrongLetters"));
    for (int i = 1; i <= MaxWrongGuesses; ++i)
        placed << game->GuessLetter[static_cast<std::size_t>(i)];
    QList<QWidget*> added{game->cmdSound};
    for (QPushButton* button : game->cmdLetter)
        added << button;
    ASSERT_EQ(game->cmdOtherLetter.size(), 3u);
    for (QPushButton* button : game->cmdOtherLetter)
        added << button;
    // Every added button must lie inside the window and overlap none of the earlier controls,
    // including the ten wrong-letter slots.
    for (QWidget* button : added) {
        EXPECT_TRUE(game->rect().contains(button->geometry())) << button->objectName().toStdString();
        for (QWidget* other : placed) {
            ASSERT_NE(other, nullptr);
            EXPECT_FALSE(button->geometry().intersects(other->geometry()))
                << button->objectName().toStdString() << " over " << other->objectName().toStdString();
        }
    }
    // The score panel's top must stay at the position given in twips.
    EXPECT_EQ(placed[10]->geometry().top(), Twips(5820, game)) << "the panel stays where it was";
}

// Every word of each shipped list that holds a letter beyond A..Z is won by clicking its letters'
// buttons, the accent switch off: the list's own letters (computed from the list) have buttons too.
TEST_F(GameScreenTest, EveryShippedListIsWonWithTheMouseAlone) {
    // For each shipped list, the word and game counts are cleared and the list is loaded from its
    // starter text. The test needs at least one letter beyond A..Z, and more than ten words that
    // hold a byte of 0x80 or more.
    for (const char* language : {"fr", "de", "es"}) {
        SCOPED_TRACE(language);
        state.WordCount = 0;
        state.GameCount = 0;
        state.StarterWordText = StarterWordText(StarterListName(language));
        ASSERT_TRUE(LoadStoreFile(state, services.Bundle, StoreKind::Words));
        const std::vector<char> others = ListLettersBeyondAToZ(state);
        ASSERT_FALSE(others.empty());
        std::vector<std::int64_t> accented;
        for (std::int64_t i = 1; i <= state.WordCount; ++i) {
            const std::string& word = state.WordTable[i].Word;
            if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                accented.push_back(i);
        }
        ASSERT_GT(accented.size(), 10u);
        // The value (i - 0.5) / WordCount falls in the middle of the i-th of WordCount equal
        // slices of the range 0 to 1. For example, i = 3 in a list of 200 words gives 2.5 / 200 =
        // 0.0125.
        for (const std::int64_t i : accented)
            services.Random.Values.push_back((static_cast<double>(i) - 0.5) / static_cast<double>(state.WordCount));
        frmGame* game = Open();
        ASSERT_EQ(game->cmdOtherLetter.size(), others.size());
        // Finds the button whose accessible name is the capital of the list's letter, decoded from
        // the list's code page, searching A..Z first and then the extra buttons.
        auto button = [&](char code) -> QPushButton* {
            const QString letter = FromPage(std::string(1, UpperCase(code)));
            for (QPushButton* b : game->cmdLetter)
                if (b->accessibleName() == letter) return b;
            for (QPushButton* b : game->cmdOtherLetter)
                if (b->accessibleName() == letter) return b;
            return nullptr;
        };
        for (std::size_t played = 0; played < accented.size(); ++played) {
            const std::string word = game->Round().CurrentWord();
            for (const char c : word) {
                // Separators and letters already tried are skipped, so no button is clicked twice,
                // and each word must be won with no wrong guess.
                if (c == '_' || game->Round().Tried(static_cast<unsigned char>(c))) continue;
                QPushButton* letter = button(c);
                ASSERT_NE(letter, nullptr) << "no button for a letter of " << word;
                ASSERT_TRUE(letter->isEnabled()) << word;
                QTest::mouseClick(letter, Qt::LeftButton);
            }
            ASSERT_EQ(game->Round().Status(), RoundStatus::Won) << word;
            EXPECT_EQ(game->Round().WrongCount(), 0) << word;
            QTest::mouseClick(game->lblNewGame, Qt::LeftButton);
        }
        game->close();
    }
}

// A tried letter's button tells right from wrong by its caption and a line through it, and a
// reader hears which.
TEST_F(GameScreenTest, TriedLetterButtonsShowRightAndWrongBeyondColour) {
    // "été" has one letter beyond A..Z, so exactly one extra button exists, named É.
    AddWord("\xE9t\xE9", "THING");
    frmGame* game = Open();
    ASSERT_EQ(game->cmdOtherLetter.size(), 1u);
    QPushButton* eAcute = game->cmdOtherLetter[0];
    EXPECT_EQ(eAcute->accessibleName(), QString(QChar(0xC9)));
    Click(game, "Q");
    QTest::mouseClick(eAcute, Qt::LeftButton);
    const QPushButton* q = LetterButton(game, 'Q');
    // A tried button's caption becomes two characters: the letter followed by a mark. Right and
    // wrong get different marks, only the wrong one is struck through, and the description says
    // which it was.
    ASSERT_EQ(q->text().size(), 2);
    ASSERT_EQ(eAcute->text().size(), 2);
    EXPECT_NE(q->text().at(1), eAcute->text().at(1)) << "right and wrong carry different marks";
    EXPECT_TRUE(q->font().strikeOut());
    EXPECT_FALSE(eAcute->font().strikeOut());
    EXPECT_EQ(q->accessibleDescription(), "wrong");
    EXPECT_EQ(eAcute->accessibleDescription(), "right");
    EXPECT_TRUE(q->text().startsWith('Q'));
    EXPECT_EQ(q->accessibleName(), "Q") << "the name stays the letter";
}

// The drop-down and the two switches show where the keyboard is: each looks different when it
// takes the focus by Tab.
TEST_F(GameScreenTest, TheSwitchesShowAFocusFrame) {
    // Each control is captured before it has the focus. Z's button is focused as if by Tab, then
    // each Tab press moves on and the control is captured again; the two images must differ.
    AddWord("ox", "THING");
    frmGame* game = Open();
    test::Activate(game);
    const QImage category = game->cboCategory->grab().toImage();
    const QImage accents = game->chkAccents->grab().toImage();
    const QImage sound = game->cmdSound->grab().toImage();
    game->cmdLetter[25]->setFocus(Qt::TabFocusReason); // Z, the stop before the drop-down
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(game->cboCategory->hasFocus());
    EXPECT_NE(game->cboCategory->grab().toImage(), category) << "the drop-down shows no focus";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(game->chkAccents->hasFocus());
    EXPECT_NE(game->chkAccents->grab().toImage(), accents) << "the accent switch shows no focus";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(game->cmdSound->hasFocus());
    EXPECT_NE(game->cmdSound->grab().toImage(), sound) << "the sound switch shows no focus";
}

// Sound off: no file is read and the wave output is never opened; the choice is kept.
TEST_F(GameScreenTest, SoundSwitchKeepsTheChoiceAndSilencesEverything) {
    // Sound is on by default. Switching it off while B's sound is playing resets and closes the
    // output at once and saves "false" under SoundOn.
    AddWord("banana", "THING");
    AddWord("ox", "THING");
    AddWord("yak", "THING");
    frmGame* game = Open();
    EXPECT_TRUE(game->cmdSound->isChecked()) << "sound is on by default";
    EXPECT_FALSE(game->cmdSound->toolTip().isEmpty());
    EXPECT_EQ(game->cmdSound->accessibleName(), "Sound");
    Type(game, "b");
    services.WaveOut.Calls.clear();
    game->cmdSound->click(); // off while a sound plays: it stops at once
    EXPECT_EQ(services.WaveOut.Calls, (std::vector<std::string>{"reset", "close"}));
    EXPECT_EQ(services.Settings.Values["SoundOn"], "false");
    services.WaveOut.Calls.clear();
    // In "banana", Z is wrong, and A and N complete the word. Together with the Return that starts
    // the next word, none of this reaches the wave output, and none of the timers for the right,
    // win or start sounds runs.
    Type(game, "zan"); // a wrong letter, a right one, the win
    ASSERT_TRUE(Visible(game->lblWon));
    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_TRUE(services.WaveOut.Calls.empty()) << "letters, a loss or win, a new game: all silent";
    for (const int index : {1, 3, 5})
        EXPECT_FALSE(game->tmrPlaySound[static_cast<std::size_t>(index)]->isActive()) << index;
    game->close();

    // The value 0.9 picks yak, the third word. The new window reads the saved choice, starts
    // silent, and once switched back on plays the right-letter sound for Y.
    services.Random.Values = {0.9};
    frmGame* again = Open();
    ASSERT_EQ(again->Round().CurrentWord(), "yak");
    EXPECT_FALSE(again->cmdSound->isChecked()) << "the next game window keeps the choice";
    EXPECT_TRUE(services.WaveOut.Calls.empty());
    again->cmdSound->click();
    EXPECT_EQ(services.Settings.Values["SoundOn"], "true");
    Type(again, "y");
    EXPECT_EQ(services.WaveOut.Calls, (std::vector<std::string>{"open", "write"}));
    EXPECT_EQ(LastRate(), RightRate);
}

} // namespace
} // namespace gallowsby
