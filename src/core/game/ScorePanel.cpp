#include "core/game/ScorePanel.h"

#include "core/game/GameRound.h"
#include "core/store/Steps.h"
#include "core/store/Stores.h"

namespace gallowsby {

StatsTotals TotalsOf(const StatsRecord& r) {
    StatsTotals totals;
    for (const std::string* field :
         {&r.Sum_PlacesGame, &r.Sum_ThingsGame, &r.Sum_PhraseGame, &r.Sum_PeopleGame, &r.Sum_SportsGame})
        totals.Played += FieldNumber(*field);
    for (const std::string* field :
         {&r.Win_PlacesGame, &r.Win_ThingsGame, &r.Win_PhraseGame, &r.Win_PeopleGame, &r.Win_SportsGame})
        totals.Won += FieldNumber(*field);
    for (const std::string* field :
         {&r.Loss_PlacesGame, &r.Loss_ThingsGame, &r.Loss_PhraseGame, &r.Loss_PeopleGame, &r.Loss_SportsGame})
        totals.Lost += FieldNumber(*field);
    return totals;
}

StatsTotals CategoryTotalsOf(const StatsRecord& r, const CategoryFields& fields) {
    return {FieldNumber(r.*(fields.Played)), FieldNumber(r.*(fields.Won)), FieldNumber(r.*(fields.Lost))};
}

StatsAverages AveragesOf(const StatsRecord& r, double played) {
    if (played <= 0) return {};
    const double right = FieldNumber(r.RightGuesses);
    const double wrong = FieldNumber(r.WrongGuesses);
    return {FieldNumber(r.Sum_WordLength) / played, (right + wrong) / played, wrong / played};
}

AverageCaptions AverageCaptionsOf(const StatsAverages& averages, NumberStyle style) {
    return {"Avg WordLength: " + FormatNumber(averages.Word, 3, 3, false, style),
            "Avg Guesses: " + FormatNumber(averages.Guess, 3, 3, false, style),
            "Avg WrongGuesses: " + FormatNumber(averages.WrongGuess, 3, 3, false, style)};
}

ScorePanelCaptions RefreshScorePanel(AppState& state, std::int64_t wordIndex, NumberStyle style) {
    StatsTotals all;
    StatsTotals category;
    std::string pct;
    std::string categoryPct;
    StatsAverages averages;
    auto record = [&state]() -> StatsRecord& { return state.StatsTable[state.StatsIndex]; };
    auto percent = [style](double won, double played) {
        return FormatNumber(won / played * 100.0, 2, 3, false, style);
    };

    RunSteps(
        SkipFailure,
        [&] {
            if (state.StatsIndex != 0) return;
            const auto index = static_cast<std::int16_t>(state.StatsCount + 1);
            InitStatsRecord(state, index); // throws when the table is full
            state.StatsCount = index;
            state.StatsIndex = index;
            record().Player = state.PlayerTable[state.PlayerIndex].Name;
        },
        [&] { all = TotalsOf(record()); },
        [&] {
            if (all.Played != 0) pct = percent(all.Won, all.Played);
        },
        [&] {
            if (const auto fields = FieldsOfCategory(state.WordTable[wordIndex].Category))
                category = CategoryTotalsOf(record(), *fields);
        },
        [&] {
            if (category.Played != 0) categoryPct = percent(category.Won, category.Played);
        },
        [&] { averages = AveragesOf(record(), all.Played); });

    ScorePanelCaptions captions;
    captions.Saves = "Saves: " + FormatGrouped(all.Won, style);
    captions.Losses = "Losses: " + FormatGrouped(all.Lost, style);
    captions.Pct = "Pct: " + pct;
    captions.CSaves = "Saves: " + FormatGrouped(category.Won, style);
    captions.CLosses = "Losses: " + FormatGrouped(category.Lost, style);
    captions.CPct = "Pct: " + categoryPct;
    const AverageCaptions shown = AverageCaptionsOf(averages, style);
    captions.AvgWord = shown.Word;
    captions.AvgGuess = shown.Guess;
    captions.AvgWrongGuess = shown.WrongGuess;
    return captions;
}

} // namespace gallowsby
