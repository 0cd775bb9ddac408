// The class at a glance: one row per roster entry, retired players too, with the player's games,
// results and last day played; and the same rows as a CSV file for a spreadsheet.
//
//   AppState's tables (either home) -> ClassReport -> rows -> the window's model, or ClassReportCsv
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

struct ClassRow {
    std::string Player; // page bytes, as the roster holds the name
    bool Retired = false;
    std::int64_t Completed = 0; // the statistics' GamesCompleted
    std::int64_t Quit = 0;      // GamesCancelled
    std::int64_t Wins = 0;      // the five categories' wins, as the statistics window adds them
    std::int64_t Losses = 0;
    std::optional<double> ShareWon; // wins of the five categories' games, in per cent; none: no game
    std::string Best;               // the category with the largest share won (its keyword); empty: none
    std::string Worst;              // the smallest
    std::optional<CalendarDate> LastPlayed; // the latest date of the player's game records
};

// One row per PlayerRecord, in roster order. A player's statistics are the first record of that
// name (as the statistics window takes them); a player without one shows zeros. A counter that is
// no number counts 0. Best and worst: among the categories with a finished game, the highest and
// lowest share won; on equal shares the category with more games, then the first in statistics
// column order.
std::vector<ClassRow> ClassReport(const AppState& state);

// A game record's date ("m/d/yy" with any separator, or a four-digit year); nothing when the text
// is no real date. A two-digit year below 70 is 20yy, else 19yy, as the server reads it.
std::optional<CalendarDate> GameDate(std::string_view text);

// A comparable number for a date: yyyymmdd.
inline int DateKey(const CalendarDate& date) {
    return date.Year * 10000 + date.Month * 100 + date.Day;
}

// One CSV field (UTF-8) as RFC 4180 writes it: quoted when it holds a comma, a quote or a line
// end, quotes doubled. Text a spreadsheet would take as a formula (starting with = + - @, a tab
// or a carriage return) is kept as text by a leading apostrophe, and quoted.
std::string CsvField(std::string_view text);

// The rows as a CSV file: UTF-8, a header row, then one row per player, CR LF between rows (no
// line end after the last). Numbers are plain (no grouping, "." as the point), the share with one
// decimal, the date as yyyy-mm-dd; a missing value is an empty field.
std::string ClassReportCsv(const std::vector<ClassRow>& rows);

// Why the report may not be written at path: it names one of the data folder's store files
// (through links and "..", as the file system resolves them). Nothing when it may.
std::optional<std::string> ClassReportPathRefused(const AppState& state, const std::string& path);

} // namespace gallowsby
