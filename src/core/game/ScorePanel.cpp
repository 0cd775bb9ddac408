/*
 * Turns the player's statistics record into the score panel's captions: games won and lost overall
 * and for the current word's category, win percentages, and per-game averages. ComputeFigures
 * works out each figure in its own RunSteps step under SkipFailure and fetches the record through
 * the callback each time. A step that fails therefore leaves only its own figure at the default.
 * CaptionsOf turns the figures into translated captions. RefreshScorePanel first gives a player
 * whose StatsIndex is 0 a new row at StatsCount + 1, then computes the figures and captions them.
 */
#include "core/game/ScorePanel.h"
#include "core/text/Translation.h"

#include "core/game/GameRound.h"
#include "core/store/Steps.h"
#include "core/store/Stores.h"

namespace gallowsby {

// Adds up the played, won and lost columns of every entry in Categories through its member
// pointers; two categories with 3 and 4 played give Played 7.
StatsTotals TotalsOf(const StatsRecord& r) {
    StatsTotals totals;
    for (const Category& category : Categories) {
        totals.Played += FieldNumber(r.*(category.Played));
        totals.Won += FieldNumber(r.*(category.Won));
        totals.Lost += FieldNumber(r.*(category.Lost));
    }
    return totals;
}

// Reads only the three columns named by fields; there is no sum over categories.
StatsTotals CategoryTotalsOf(const StatsRecord& r, const CategoryFields& fields) {
    return {FieldNumber(r.*(fields.Played)), FieldNumber(r.*(fields.Won)), FieldNumber(r.*(fields.Lost))};
}

// played is the overall total of games played. Zero or less returns all zeros instead of dividing
// by zero. With Sum_WordLength 14, right 9, wrong 6 and played 3, the result is 4.667, 5 and 2.
StatsAverages AveragesOf(const StatsRecord& r, double played) {
    if (played <= 0) return {};
    const double right = FieldNumber(r.RightGuesses);
    const double wrong = FieldNumber(r.WrongGuesses);
    return {FieldNumber(r.Sum_WordLength) / played, (right + wrong) / played, wrong / played};
}

// Each average is written with exactly three decimals, since both the minimum and the maximum are
// 3.
AverageCaptions AverageCaptionsOf(const StatsAverages& averages, NumberStyle style) {
    return {Translated("Scores", "Avg WordLength: ") + FormatNumber(averages.Word, 3, 3, false, style),
            Translated("Scores", "Avg Guesses: ") + FormatNumber(averages.Guess, 3, 3, false, style),
            Translated("Scores", "Avg WrongGuesses: ") +
                FormatNumber(averages.WrongGuess, 3, 3, false, style)};
}

StatsFigures ComputeFigures(const std::function<const StatsRecord&()>& record,
                            const std::function<std::optional<CategoryFields>()>& category,
                            PercentDigits digits, NumberStyle style) {
    StatsFigures figures;
    // Won 1 of played 2 with digits {2, 3} formats 50 with two to three decimals.
    auto percent = [digits, style](double won, double played) {
        return FormatNumber(won / played * 100.0, digits.Min, digits.Max, false, style);
    };
    RunSteps(
        SkipFailure, [&] { figures.All = TotalsOf(record()); },
        [&] {
            // Without games played, Pct stays empty rather than dividing by zero.
            if (figures.All.Played != 0) figures.Pct = percent(figures.All.Won, figures.All.Played);
        },
        [&] {
            // When the word's category has no fields, Category stays at zero, so the next step
            // leaves CategoryPct empty.
            if (const auto fields = category()) figures.Category = CategoryTotalsOf(record(), *fields);
        },
        [&] {
            if (figures.Category.Played != 0)
                figures.CategoryPct = percent(figures.Category.Won, figures.Category.Played);
        },
        [&] { figures.Averages = AveragesOf(record(), figures.All.Played); });
    return figures;
}

FigureCaptions CaptionsOf(const StatsFigures& figures, NumberStyle style) {
    FigureCaptions captions;
    // The category captions reuse the overall captions' words; only the figures differ.
    captions.Saves = Translated("Scores", "Saves: ") + FormatGrouped(figures.All.Won, style);
    captions.Losses = Translated("Scores", "Losses: ") + FormatGrouped(figures.All.Lost, style);
    captions.CSaves = Translated("Scores", "Saves: ") + FormatGrouped(figures.Category.Won, style);
    captions.CLosses = Translated("Scores", "Losses: ") + FormatGrouped(figures.Category.Lost, style);
    captions.CPct = Translated("Scores", "Pct: ") + figures.CategoryPct;
    const AverageCaptions shown = AverageCaptionsOf(figures.Averages, style);
    captions.AvgWord = shown.Word;
    captions.AvgGuess = shown.Guess;
    captions.AvgWrongGuess = shown.WrongGuess;
    return captions;
}

// record reads StatsIndex each time it is called. Once the first step sets the index, every later
// step sees the new row.
ScorePanelCaptions RefreshScorePanel(AppState& state, std::int64_t wordIndex, NumberStyle style) {
    auto record = [&state]() -> StatsRecord& { return state.StatsTable[state.StatsIndex]; };
    RunSteps(SkipFailure, [&] {
        // A player who already has a record keeps it; nothing is added.
        if (state.StatsIndex != 0) return;
        const auto index = static_cast<std::int16_t>(state.StatsCount + 1);
        // The counters are set only after InitStatsRecord returns. A full table therefore leaves
        // StatsCount and StatsIndex unchanged, and Unsaved is left unmarked.
        InitStatsRecord(state, index); // throws when the table is full
        state.StatsCount = index;
        state.StatsIndex = index;
        record().Player = state.PlayerTable[state.PlayerIndex].Name;
        state.Unsaved.Stats = true;
    });
    const StatsFigures figures = ComputeFigures(
        record, [&] { return FieldsOfCategory(state.WordTable[wordIndex].Category); }, {2, 3}, style);

    ScorePanelCaptions captions;
    // Fills the FigureCaptions part of the panel's captions; Pct is the only caption the panel
    // adds on its own.
    static_cast<FigureCaptions&>(captions) = CaptionsOf(figures, style);
    captions.Pct = Translated("Scores", "Pct: ") + figures.Pct;
    return captions;
}

} // namespace gallowsby
