/*
 * Builds what the statistics window shows for one player. FindStatsRecord sets AppState's
 * StatsIndex to the player's first statistics record, and ComputeFigures then reads the record
 * through a callback that looks up StatsIndex when it runs, so the search must come first. When a
 * record was found its figures become captions; otherwise the captions are shown without values.
 * The won and lost word lists come from the game table either way.
 */
#include "core/stats/StatsView.h"
#include "core/text/Translation.h"

#include "core/game/GameRound.h"
#include "core/game/ScorePanel.h"
#include "core/store/Steps.h"

#include <algorithm>

namespace gallowsby {
namespace {

// The five keywords exactly as the window's category box offers them.
std::optional<CategoryFields> FieldsOfExactCategory(const std::string& category) {
    // Exact, case-sensitive match; any other text gives no category.
    for (const Category& known : Categories)
        if (known.Name == category) return known;
    return std::nullopt;
}

// A percentage text of the window read back as a number.
double ReadBack(std::string text, NumberStyle style) {
    // The window's decimal point is turned back into '.' before reading: with point ',', "62,5"
    // reads as 62.5.
    std::replace(text.begin(), text.end(), style.Point, '.');
    return FieldNumber(text);
}

} // namespace

std::vector<std::string> StatsPlayerItems(const AppState& state) {
    // The placeholder item comes first, then every roster name in roster order.
    std::vector<std::string> items{SelectPlayerItem};
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i)
        items.push_back(state.PlayerTable[i].Name);
    return items;
}

namespace {

// Points StatsIndex at the player's statistics record (0 when there is none) and notes whether the
// roster holds the player as retired.
void FindStatsRecord(AppState& state, const std::string& player, StatsView& view) {
    // Starts at 0, so a search without a match leaves StatsIndex at 0.
    state.StatsIndex = 0;
    for (std::int16_t i = 1; i <= state.StatsCount; ++i) {
        if (state.StatsTable[i].Player != player) continue;
        // Retired stays unset when the roster lacks the name; the record still counts as found.
        for (std::int64_t p = 1; p <= state.PlayerCount; ++p) {
            if (state.PlayerTable[p].Name == player) {
                view.Retired = state.PlayerTable[p].Status == PlayerStatus::Retired;
                break;
            }
        }
        state.StatsIndex = i;
        view.HasRecord = true;
        return;
    }
}

void ShowFigures(const StatsFigures& figures, NumberStyle style, StatsView& view) {
    // Fills the FigureCaptions base part of the view.
    static_cast<FigureCaptions&>(view) = CaptionsOf(figures, style);
    view.WordWonPct = Translated("Scores", "Pct: ") + figures.Pct + "%";
    // This caption without a value stays when the player has no games.
    view.WordLostPct = Translated("Scores", "Pct: %");
    RunSteps(SkipFailure, [&] {
        if (figures.All.Played > 0)
            view.WordLostPct = Translated("Scores", "Pct: ") +
                               FormatNumber(100.0 - ReadBack(figures.Pct, style), 1, 1, false, style) + "%";
    });
}

// No record to show: the captions without values.
void ShowEmptyCaptions(StatsView& view) {
    view.Saves = Translated("Scores", "Saves: ");
    view.Losses = Translated("Scores", "Losses: ");
    // The chained assignment gives all three percentage fields the same caption.
    view.WordWonPct = view.WordLostPct = view.CPct = Translated("Scores", "Pct: ");
    view.CSaves = Translated("Scores", "Saves: ");
    view.CLosses = Translated("Scores", "Losses: ");
    view.AvgWord = Translated("Scores", "Avg WordLength: ");
    view.AvgGuess = Translated("Scores", "Avg Guesses: ");
    view.AvgWrongGuess = Translated("Scores", "Avg WrongGuesses: ");
}

// The words the player won and lost, in game-table order.
void ListWords(const AppState& state, const std::string& player, StatsView& view) {
    for (std::int64_t i = 1; i <= state.GameCount; ++i) {
        const GameRecord& game = state.GameTable[i];
        if (game.Player != player) continue;
        // Results other than won and lost, such as quit, go into neither list.
        if (game.WinLoss == Outcomes::Won)
            view.Won.push_back(game.Word);
        else if (game.WinLoss == Outcomes::Lost)
            view.Lost.push_back(game.Word);
    }
}

} // namespace

StatsView ShowPlayerStats(AppState& state, const std::string& player, const std::string& category,
                          NumberStyle style) {
    StatsView view;
    state.StatsIndex = 0;
    RunSteps(SkipFailure, [&] { FindStatsRecord(state, player, view); });
    // The figures are computed even without a record, but they are shown only when HasRecord is
    // true.
    const StatsFigures figures =
        ComputeFigures([&state]() -> const StatsRecord& { return state.StatsTable[state.StatsIndex]; },
                       [&category] { return FieldsOfExactCategory(category); }, {1, 1}, style);
    if (view.HasRecord)
        ShowFigures(figures, style, view);
    else
        ShowEmptyCaptions(view);
    // The words are listed whether or not a statistics record was found.
    ListWords(state, player, view);
    return view;
}

} // namespace gallowsby
