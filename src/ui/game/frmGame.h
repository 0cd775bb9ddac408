// The game window: one word at a time for the logged-in player.
//
//   Form_Load ("frmGame") / "New Game??" / Enter -> lblNewGame_Click: word choice (among the words
//       of the category drop-down's choice, kept for the player), captions, score panel, board
//       layout, start sound
//   key or input method text -> page code (a character the page cannot hold is no guess)
//   Form_KeyPress -> GameRound::KeyPress -> cells, wrong-letter slots, figure, sounds; at the end
//       the game is recorded and the panel refreshed
//   letter buttons A-Z -> Form_KeyPress, exactly as typing the letter; a used letter's button is off
//   speaker switch -> the sound setting; with sound off no sound is loaded or played
//   Form_Unload -> RecordLeaving (sound stopped, an unfinished game recorded as "quit"), the
//       changed stores saved, back to the main screen
#pragma once

#include "core/game/GameRound.h"
#include "core/game/Wave.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace gallowsby {

struct AppState;
struct Services;
class ClickLabel;
class Announcer;
class GallowsFigure;

class frmGame : public QWidget {
    Q_OBJECT

public:
    frmGame(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void lblNewGame_Click();
    void Form_KeyPress(int code);
    void PlayGameSound(int code);
    void tmrPlaySound_Timer(int index);
    void ShowFigurePart(int stage);
    void chkAccents_Click();
    void cboCategory_Click();
    void cmdSound_Click(bool on);
    // What closing the window records before it saves: the sound stops and an unfinished game
    // counts as quit. Once only: the game is over afterwards. A signal's save runs it too.
    void RecordLeaving();

    QFrame* fraXL;
    QFrame* fraL;
    QFrame* fraS;
    std::vector<QLabel*> XLLetter;         // 1..36 (element 0 unused)
    std::vector<QLabel*> LLetter;          // 1..78
    std::vector<QLabel*> SLetter;          // 1..100
    std::array<QLabel*, 11> GuessLetter{}; // 1..10
    QLabel* lblWrongLetters;
    QLabel* lblWon;
    QLabel* lblLost;
    ClickLabel* lblNewGame;
    QLabel* lblCategory;
    QLabel* lblWord;
    QLabel* lblGreetings;
    QLabel* lblSaves;
    QLabel* lblLosses;
    QLabel* lblPct;
    QLabel* lblCSaves;
    QLabel* lblCLosses;
    QLabel* lblCPct;
    QLabel* lblAvgWord;
    QLabel* lblAvgGuess;
    QLabel* lblAvgWrongGuess;
    QCheckBox* chkAccents;                 // a plain letter also reveals its accented forms
    QComboBox* cboCategory;                // the category of the next word: any, or one of the five
    std::array<QTimer*, 6> tmrPlaySound{}; // by the indexes of SoundTimers
    GallowsFigure* Figure;
    Announcer* News; // what changed, said to screen readers at once
    std::array<QPushButton*, 26> cmdLetter{}; // A..Z
    std::vector<QPushButton*> cmdOtherLetter; // the word list's letters beyond A..Z, after Z
    QToolButton* cmdSound;

    const GameRound& Round() const { return round_; }
    const WavePlayer& Sound() const { return player_; }

Q_SIGNALS:
    // Each is sent with CallerTag already set for the screen that follows.
    void RequestShutdown();
    void RequestMain();
    // Sent after RequestMain: the finished games change the main screen's figures.
    void MainSettingsChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBoards();
    void BuildPanel();
    void BuildAccentSwitch();
    void BuildCategoryChoice();
    std::optional<std::int64_t> ChooseNextWord(const std::string& player);
    void TypeCharacter(char32_t character);
    void BuildLetterButtons();
    void BuildWrongLetters();
    void BuildOutcome();
    void BuildSoundTimers();
    void OrderTabStops();
    void BuildSoundSwitch();
    void ShowSoundSwitch();
    void ShowUsedLetters();
    QPushButton* MakeLetterButton(char code, int position);
    void ShowLetterButton(QPushButton* button, char code);
    void Form_Unload();
    void RefreshScorePanel();
    void ShowKeyOutcome(KeyOutcome outcome);
    void ShowBoard();
    void ShowCells();
    void ShowGuesses();
    void RecordOutcome();
    void StopPlayingSound();
    void RemoveOverlongWord();
    void DescribeForScreenReaders();
    std::vector<QLabel*>& CellsOf(BoardSize board);
    QFrame* FrameOf(BoardSize board);
    std::string Today() const;

    AppState& state_;
    Services& services_;
    GameRound round_;
    WavePlayer player_;
    std::vector<char> otherLetters_; // the codes of cmdOtherLetter
};

} // namespace gallowsby
