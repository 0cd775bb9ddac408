#include "core/stats/StatsView.h"

#include "core/game/GameRound.h"
#include "core/game/ScorePanel.h"
#include "core/store/Steps.h"

#include <algorithm>

namespace gallowsby {
namespace {

// The five keywords exactly as the window's category box offers them.
std::optional<CategoryFields> FieldsOfExactCategory(const std::string& category) {
    if (std::find(CategoryNames.begin(), CategoryNames.end(), category) == CategoryNames.end())
        return std::nullopt;
    return FieldsOfCategory(category);
}

// A percentage text of the window read back as a number.
double ReadBack(std::string text, NumberStyle style) {
    std::replace(text.begin(), text.end(), style.Point, '.');
    return FieldNumber(text);
}

} // namespace

std::vector<std::string> StatsPlayerItems(const AppState& state) {
    std::vector<std::string> items{SelectPlayerItem};
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i)
        items.push_back(state.PlayerTable[i].Name);
    return items;
}

StatsView ShowPlayerStats(AppState& state, const std::string& player, const std::string& category,
                          NumberStyle style) {
    StatsView view;
    StatsTotals all;
    StatsTotals chosen;
    std::string pct;
    std::string categoryPct;
    StatsAverages averages;
    auto record = [&state]() -> const StatsRecord& { return state.StatsTable[state.StatsIndex]; };
    auto percent = [style](double won, double played) {
        return FormatNumber(won / played * 100.0, 1, 1, false, style);
    };

    state.StatsIndex = 0;
    RunSteps(
        SkipFailure,
        [&] {
            for (std::int16_t i = 1; i <= state.StatsCount; ++i) {
                if (state.StatsTable[i].Player != player) continue;
                for (std::int64_t p = 1; p <= state.PlayerCount; ++p) {
                    if (state.PlayerTable[p].Name == player) {
                        view.Retired = state.PlayerTable[p].Status == "RETIRED";
                        break;
                    }
                }
                state.StatsIndex = i;
                view.HasRecord = true;
                break;
            }
        },
        [&] { all = TotalsOf(record()); },
        [&] {
            if (all.Played != 0) pct = percent(all.Won, all.Played);
        },
        [&] {
            if (const auto fields = FieldsOfExactCategory(category))
                chosen = CategoryTotalsOf(record(), *fields);
        },
        [&] {
            if (chosen.Played != 0) categoryPct = percent(chosen.Won, chosen.Played);
        },
        [&] { averages = AveragesOf(record(), all.Played); });

    if (view.HasRecord) {
        view.Saves = "Saves: " + FormatGrouped(all.Won, style);
        view.Losses = "Losses: " + FormatGrouped(all.Lost, style);
        view.WordWonPct = "Pct: " + pct + "%";
        view.WordLostPct = "Pct: %";
        RunSteps(SkipFailure, [&] {
            if (all.Played > 0)
                view.WordLostPct =
                    "Pct: " + FormatNumber(100.0 - ReadBack(pct, style), 1, 1, false, style) + "%";
        });
        view.CSaves = "Saves: " + FormatGrouped(chosen.Won, style);
        view.CLosses = "Losses: " + FormatGrouped(chosen.Lost, style);
        view.CPct = "Pct: " + categoryPct;
        const AverageCaptions shown = AverageCaptionsOf(averages, style);
        view.AvgWord = shown.Word;
        view.AvgGuess = shown.Guess;
        view.AvgWrongGuess = shown.WrongGuess;
    } else {
        // No record to show: the captions without values.
        view.Saves = "Saves: ";
        view.Losses = "Losses: ";
        view.WordWonPct = view.WordLostPct = view.CPct = "Pct: ";
        view.CSaves = "Saves: ";
        view.CLosses = "Losses: ";
        view.AvgWord = "Avg WordLength: ";
        view.AvgGuess = "Avg Guesses: ";
        view.AvgWrongGuess = "Avg WrongGuesses: ";
    }

    for (std::int64_t i = 1; i <= state.GameCount; ++i) {
        const GameRecord& game = state.GameTable[i];
        if (game.Player != player) continue;
        if (game.WinLoss == "W")
            view.Won.push_back(game.Word);
        else if (game.WinLoss == "L")
            view.Lost.push_back(game.Word);
    }
    return view;
}

} // namespace gallowsby
