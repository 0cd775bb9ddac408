/*
 * Counts one player's game records by week and reads the player's category shares. ProgressOf
 * groups the games under a map keyed by each week's Monday as a chrono day count, which keeps the
 * weeks in date order. SharesOf takes the first statistics record that carries the player's name.
 */
#include "core/stats/Progress.h"

#include "core/store/Formats.h"

#include <chrono>
#include <map>

namespace gallowsby {
namespace {

using std::chrono::sys_days;

// Turns a date into a day count, so weeks can be keyed and days subtracted.
sys_days DaysOf(const CalendarDate& date) {
    return sys_days{std::chrono::year{date.Year} / static_cast<unsigned>(date.Month) /
                    static_cast<unsigned>(date.Day)};
}

// Every category starts with zeros and no share, so a player without a record gets five empty
// entries; the break reads only the first matching record.
std::vector<CategoryShare> SharesOf(const AppState& state, const std::string& player) {
    std::vector<CategoryShare> shares;
    for (const Category& category : Categories)
        shares.push_back({category.Name, 0, 0, std::nullopt});
    for (std::int16_t i = 1; i <= state.StatsCount; ++i) {
        const StatsRecord& record = state.StatsTable[i];
        if (record.Player != player) continue;
        for (std::size_t c = 0; c < Categories.size(); ++c) {
            const auto played = CounterValue(record.*(Categories[c].Played));
            const auto won = CounterValue(record.*(Categories[c].Won));
            if (!played || !won) continue; // a counter that is no number: no share to show
            shares[c].Played = *played;
            shares[c].Won = *won;
            // Example: 3 won of 4 played gives 75; with 0 played the share stays empty while the
            // counts are kept.
            if (*played > 0) shares[c].Share = *won / *played * 100.0;
        }
        break;
    }
    return shares;
}

} // namespace

CalendarDate WeekMonday(const CalendarDate& date) {
    const sys_days day = DaysOf(date);
    // ISO encoding numbers Monday 1 through Sunday 7, so fromMonday runs from 0 to 6; a Sunday
    // steps back 6 days.
    const unsigned fromMonday = std::chrono::weekday{day}.iso_encoding() - 1;
    const std::chrono::year_month_day monday{day - std::chrono::days{fromMonday}};
    return {static_cast<int>(monday.year()), static_cast<int>(static_cast<unsigned>(monday.month())),
            static_cast<int>(static_cast<unsigned>(monday.day()))};
}

PlayerProgress ProgressOf(const AppState& state, const std::string& player, std::string_view separator) {
    PlayerProgress progress;
    std::map<sys_days, WeekGames> weeks;
    for (std::int64_t i = 1; i <= state.GameCount; ++i) {
        const GameRecord& game = state.GameTable[i];
        if (game.Player != player) continue;
        const bool won = game.WinLoss == Outcomes::Won;
        const bool lost = game.WinLoss == Outcomes::Lost;
        const bool quit = game.WinLoss == Outcomes::Quit;
        const auto date = ReadDate(game.Date, separator);
        // These games are counted in Unread only and never added to a week.
        if (!date || !(won || lost || quit)) {
            ++progress.Unread;
            continue;
        }
        const CalendarDate monday = WeekMonday(*date);
        // The first game of a week creates its entry with the Monday set and zero counts; later
        // games of that week land in the same entry.
        WeekGames& week = weeks.try_emplace(DaysOf(monday), WeekGames{monday}).first->second;
        // Each bool adds 0 or 1, and exactly one of the three is true here.
        week.Won += won;
        week.Lost += lost;
        week.Quit += quit;
    }
    progress.Weeks.reserve(weeks.size());
    for (const auto& [day, week] : weeks)
        progress.Weeks.push_back(week);
    progress.Categories = SharesOf(state, player);
    return progress;
}

} // namespace gallowsby
