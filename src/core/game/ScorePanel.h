// The score panel of the game window: the player's results overall and for the current word's
// category. It is also where a player without a statistics record gets one.
#pragma once

#include "core/game/GameRound.h"
#include "core/store/AppState.h"
#include "core/store/Formats.h"

#include <functional>
#include <optional>
#include <string>

namespace gallowsby {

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

// The figures the score panel and the statistics window both show. Each is computed in a step of
// its own: a step that fails (no record, a counter that is no number) leaves its figure as it was.
struct StatsFigures {
    StatsTotals All;
    StatsTotals Category;
    std::string Pct;         // won / played in per cent, empty when nothing was played
    std::string CategoryPct; // the same for the category
    StatsAverages Averages;
};
// How a percentage is written: at least and at most this many decimals.
struct PercentDigits {
    int Min;
    int Max;
};
StatsFigures ComputeFigures(const std::function<const StatsRecord&()>& record,
                            const std::function<std::optional<CategoryFields>()>& category,
                            PercentDigits digits, NumberStyle style);

// The captions of those figures that both show the same way ("Saves: 1,234", "Pct: 50.00", ...).
struct FigureCaptions {
    std::string Saves, Losses;
    std::string CSaves, CLosses, CPct;
    std::string AvgWord, AvgGuess, AvgWrongGuess;
};
FigureCaptions CaptionsOf(const StatsFigures& figures, NumberStyle style);

struct ScorePanelCaptions : FigureCaptions {
    std::string Pct;
};

// Runs the panel's steps; a failing step (a counter that is no number) is skipped.
ScorePanelCaptions RefreshScorePanel(AppState& state, std::int64_t wordIndex, NumberStyle style);

} // namespace gallowsby
