// The score panel of the game window: the player's results overall and for the current word's
// category. It is also where a player without a statistics record gets one.
#pragma once

#include "core/game/GameRound.h"
#include "core/store/AppState.h"
#include "core/store/Formats.h"

#include <string>

namespace gallowsby {

struct ScorePanelCaptions {
    std::string Saves, Losses, Pct;
    std::string CSaves, CLosses, CPct;
    std::string AvgWord, AvgGuess, AvgWrongGuess;
};

// Totals of a statistics record: games played, won and lost over the five categories.
struct StatsTotals {
    double Played = 0;
    double Won = 0;
    double Lost = 0;
};
StatsTotals TotalsOf(const StatsRecord& record);
// The same three figures for one category's columns.
StatsTotals CategoryTotalsOf(const StatsRecord& record, const CategoryFields& fields);

// The three averages per finished game; zeros when no game was finished.
struct StatsAverages {
    double Word = 0;
    double Guess = 0;
    double WrongGuess = 0;
};
StatsAverages AveragesOf(const StatsRecord& record, double played);

// "Avg WordLength: 4.667" and the other two captions.
struct AverageCaptions {
    std::string Word, Guess, WrongGuess;
};
AverageCaptions AverageCaptionsOf(const StatsAverages& averages, NumberStyle style);

// Runs the panel's steps; a failing step (a counter that is no number) is skipped.
ScorePanelCaptions RefreshScorePanel(AppState& state, std::int64_t wordIndex, NumberStyle style);

} // namespace gallowsby
