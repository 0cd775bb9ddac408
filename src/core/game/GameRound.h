// One game of the game window, without widgets.
//
//   Start(word) -> cells laid out (Board.h), all blank
//   KeyPress(code) -> right: every matching cell filled; wrong: next wrong-letter slot and one
//                     more figure part; won when all cells are filled, lost at the tenth wrong guess
//   Record*(state) -> statistics and the game history
#pragma once

#include "core/game/Board.h"
#include "core/store/AppState.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gallowsby {

enum class RoundStatus { NoGame, InProgress, Won, Lost };

enum class KeyOutcome {
    Ignored, // space, a control key, Enter during a game, a letter found before, or no game
    NewGame, // Enter after the game ended
    Right,   // letters found, the word not complete
    Wrong,   // a wrong guess, not the tenth
    Won,     // the last letters found
    Lost     // the tenth wrong guess; the missing letters are revealed
};

constexpr int MaxWrongGuesses = 10;

// How a typed letter finds the word's letters. Letters are always compared in capitals.
//   Exact: a key finds only its own letter (e finds E, é finds É).
//   PlainRevealsAccents: a plain letter also finds its accented forms (e finds E, É, È, Ê, Ë; n
//   finds Ñ; s finds Š); an accented key still finds only itself. One key press that reveals
//   several forms is one right guess, as a letter that occurs three times is; a key that reveals
//   nothing new (all its cells found before) is ignored, and a miss is one wrong guess.
enum class LetterMatch { Exact, PlainRevealsAccents };

class GameRound {
public:
    // Starts a game on the word at `wordIndex`; the layout must fit.
    void Start(std::string word, std::int64_t wordIndex, BoardLayout layout);
    // Forgets the game: keys are ignored and closing records nothing.
    void Clear();
    // Takes effect from the next key press; kept across games.
    void SetLetterMatch(LetterMatch match) { match_ = match; }

    // code: the typed character's code on the program's page (0-255).
    KeyOutcome KeyPress(int code);

    RoundStatus Status() const { return status_; }
    bool Ended() const { return status_ == RoundStatus::Won || status_ == RoundStatus::Lost; }
    const std::string& CurrentWord() const { return currentWord_; }
    std::int64_t WordIndex() const { return wordIndex_; }
    const std::string& LetterString() const { return letterString_; }
    const BoardLayout& Layout() const { return layout_; }
    int RightCount() const { return rightCount_; }
    int WrongCount() const { return wrongCount_; }

    // Whether the letter of this key (in capitals) was guessed in this game, right or wrong.
    bool Tried(int code) const;
    // Whether that guess found the letter in the word (false for an untried letter).
    bool TriedRight(int code) const;

    // Caption of shown cell i (0-based, cell order): 0 while blank, else the page code of the
    // letter in capitals, whether the player found it or the loss revealed it.
    int CellCode(std::size_t i) const { return cells_.at(i); }
    // True for a cell the loss revealed (drawn on light yellow).
    bool CellRevealed(std::size_t i) const { return revealed_.at(i); }
    // Code of wrong guess n (1..10), 0 for an empty slot ("-").
    int GuessCode(int n) const { return guesses_.at(static_cast<std::size_t>(n)); }

private:
    RoundStatus status_ = RoundStatus::NoGame;
    std::string currentWord_;
    std::int64_t wordIndex_ = 0;
    bool Finds(int guess, char letter) const;

    LetterMatch match_ = LetterMatch::Exact;
    std::string wordLetters_; // every character of the word but "_"
    std::string letterString_;
    BoardLayout layout_;
    std::vector<int> cells_;
    std::vector<bool> revealed_;
    std::array<int, MaxWrongGuesses + 1> guesses_{};
    std::array<bool, 256> tried_{}; // by page code, in capitals
    std::array<bool, 256> right_{}; // of those, the guesses that found the letter
    int rightCount_ = 0;
    int wrongCount_ = 0;
};

// The board as a screen reader says it: one entry per cell, the letter or "_" while blank, with
// "space" between the word's pieces ("N _ W space Y _ R K"); empty when there is no game.
std::string SpokenPattern(const GameRound& round);

// Adds to a statistics counter held as decimal text, up to MaxCounter; text that is no counter
// counts as 0. Never throws.
void AddToCounter(std::string& field, double amount);

// The statistics triple (played, won, lost) of a category, or nothing for a category that is none
// of the five. The category is compared in capitals.
using CategoryFields = Category;
std::optional<CategoryFields> FieldsOfCategory(const std::string& category);

// A finished game: the statistics of the player at StatsIndex, then a "W" or "L" game record.
void RecordFinishedGame(AppState& state, const GameRound& round, const std::string& today);
// A game left before its end: a "quit" record and one more cancelled game.
void RecordQuitGame(AppState& state, const GameRound& round, const std::string& today);

} // namespace gallowsby
