// What a screen reader says as a game goes on: one short sentence for each change a sighted player
// sees, so that nobody has to ask for the board after every key.
#pragma once

#include "core/game/GameRound.h"

#include <string>

namespace gallowsby {

// The cells that show a letter.
int FilledCells(const GameRound& round);

// After a key: the letter and what it did ("E, right, 2 letters: _ E _ _ E.", "Z, wrong, 7 wrong
// guesses left.", then the win or the loss with the word spelled out). `filledBefore` is
// FilledCells before the key. Empty for a key that changed nothing.
std::string KeyNews(const GameRound& round, int code, KeyOutcome outcome, int filledBefore);

// A new word: its category as the screen shows it and its length ("New word: PLACE, 5 letters.").
std::string NewWordNews(const GameRound& round, const std::string& category);

// The word in capitals, letter by letter, with "space" between its pieces ("N E W space Y O R K").
std::string SpelledWord(const std::string& word);

} // namespace gallowsby
