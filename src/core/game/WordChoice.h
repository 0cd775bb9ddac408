// Choosing a word the player has never played: random draws first, then a scan of the list.
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

#include <optional>

namespace gallowsby {

// The chosen word's position in WordTable, or nothing when the player has played every word
// (or the list is empty). The played words are gathered once, so a long history costs one pass.
std::optional<std::int64_t> ChooseWord(const AppState& state, const std::string& player, IRandom& random);

} // namespace gallowsby
