// What the statistics window shows for one player and one category.
#pragma once

#include "core/game/ScorePanel.h"
#include "core/store/AppState.h"
#include "core/store/Formats.h"
#include "core/text/Translation.h"

#include <optional>
#include <string>
#include <vector>

namespace gallowsby {

struct StatsView : FigureCaptions {
    std::optional<bool> Retired; // nothing: the roster has no such name, the label stays as it was
    bool HasRecord = false;      // false: no statistics record, the values stay empty
    std::string WordWonPct, WordLostPct;
    std::vector<std::string> Won;  // words won, in game-table order
    std::vector<std::string> Lost; // words lost
};

inline const std::string SelectPlayerItem = ForTranslation("Players", "<Select Player>");

// Finds the player's statistics record (StatsIndex is set to it, or 0) and computes the figures.
StatsView ShowPlayerStats(AppState& state, const std::string& player, const std::string& category,
                          NumberStyle style);

// The names the window offers: "<Select Player>", then every roster entry, retired ones too.
std::vector<std::string> StatsPlayerItems(const AppState& state);

} // namespace gallowsby
