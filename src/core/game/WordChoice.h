// Choosing a word the player has never played: random draws first, then a scan of the list. A
// player who practises one category draws the same way among that category's words only.
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

#include <optional>
#include <string_view>
#include <vector>

namespace gallowsby {

// The chosen word's position in WordTable, or nothing when the player has played every word
// (or the list is empty). The played words are gathered once, so a long history costs one pass.
// With a category (one of Categories' names), only the words of that category in capitals are
// drawn and scanned, in list order; an empty category means every word.
std::optional<std::int64_t> ChooseWord(const AppState& state, const std::string& player, IRandom& random,
                                       std::string_view category = {});

// The category a player practises, kept in the settings for each player: one of Categories' names,
// or empty for any category (also when the setting holds anything else).
std::string PracticeCategory(const ISettings& settings, const std::string& player);
void SetPracticeCategory(ISettings& settings, const std::string& player, std::string_view category);

// The letters the word list uses beyond A-Z (É, Œ, ß, Ñ, ...), in capitals, each once, ordered by the
// plain letter they are built on (letters of their own after Z): the letters a player needs buttons
// for besides A-Z. Digits and signs are no letters.
std::vector<char> ListLettersBeyondAToZ(const AppState& state);

} // namespace gallowsby
