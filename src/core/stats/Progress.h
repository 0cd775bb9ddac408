// A player's progress: the games of the game table counted by week (won, lost, quit), and the
// share won in each of the five categories, from the player's statistics record.
//
//   game table --(player's records, dates read)--> weeks, Monday first, in date order
//   statistics record --(category counters)-----> share won per category
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

struct WeekGames {
    CalendarDate Monday; // the week's first day
    std::int64_t Won = 0;
    std::int64_t Lost = 0;
    std::int64_t Quit = 0;
};

struct CategoryShare {
    std::string_view Category; // one of the five keywords
    double Won = 0;
    double Played = 0;
    std::optional<double> Share; // won / played in per cent; nothing when none was played
};

struct PlayerProgress {
    std::vector<WeekGames> Weeks; // only the weeks with games, the earliest first
    // The player's games left out of the weeks: a date that cannot be read, or a result that is
    // none of won, lost and quit.
    std::int64_t Unread = 0;
    // The five categories in the program's order; all empty when the player has no statistics
    // record, and a category whose counters are no numbers is empty too.
    std::vector<CategoryShare> Categories;
};

// The Monday of the week that holds `date` (weeks run Monday to Sunday).
CalendarDate WeekMonday(const CalendarDate& date);

// Counts the games whose player is `player` (exact comparison), their dates read with the
// locale's separator, and takes the shares from the player's first statistics record.
PlayerProgress ProgressOf(const AppState& state, const std::string& player, std::string_view separator);

} // namespace gallowsby
