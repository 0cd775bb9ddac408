// Choosing a word the player has never played: random draws first, then a scan of the list.
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

#include <optional>
#include <vector>

namespace gallowsby {

// The chosen word's position in WordTable, or nothing when the player has played every word
// (or the list is empty). The played words are gathered once, so a long history costs one pass.
std::optional<std::int64_t> ChooseWord(const AppState& state, const std::string& player, IRandom& random);

// The letters the word list uses beyond A-Z (É, Œ, ß, Ñ, ...), in capitals, each once, ordered by the
// plain letter they are built on (letters of their own after Z): the letters a player needs buttons
// for besides A-Z. Digits and signs are no letters.
std::vector<char> ListLettersBeyondAToZ(const AppState& state);

} // namespace gallowsby
