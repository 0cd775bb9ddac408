/*
 * Builds one report row per roster entry from AppState's tables and writes the rows as CSV.
 * ClassReport first indexes each name's first statistics record and latest readable game date,
 * then walks the roster. For each player with a record, FillFromStats sums the category counters
 * and picks the best and worst categories. GameDate reads the game records' date texts, CsvField
 * escapes each text field, and ClassReportPathRefused compares a chosen output path with the store
 * files' paths.
 */
#include "core/stats/ClassReport.h"

#include "core/store/Formats.h"
#include "core/text/CodePage.h"
#include "core/text/Translation.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace gallowsby {
namespace {

// A counter text that CounterValue cannot read counts as 0.
std::int64_t Counter(const std::string& text) {
    return static_cast<std::int64_t>(CounterValue(text).value_or(0));
}

// One category's keyword with the player's played and won counts, kept so best and worst can be
// chosen once every category has been read.
struct CategoryResult {
    std::string_view Name;
    std::int64_t Played = 0;
    std::int64_t Won = 0;
};

// Whether a's share won is above b's, compared without division: a.Won / a.Played > b.Won / b.Played.
bool ShareAbove(const CategoryResult& a, const CategoryResult& b) {
    // Cross-multiplied so that no division by zero can happen. Example: a won 3 of 4 and b won 5
    // of 8 give 3*8 = 24 > 5*4 = 20, so a is above.
    return static_cast<double>(a.Won) * static_cast<double>(b.Played) >
           static_cast<double>(b.Won) * static_cast<double>(a.Played);
}

void FillFromStats(const StatsRecord& stats, ClassRow& row) {
    row.Completed = Counter(stats.GamesCompleted);
    row.Quit = Counter(stats.GamesCancelled);
    // Sums only the five categories' Played counters, not GamesCompleted; this is the ShareWon
    // denominator.
    std::int64_t played = 0;
    const CategoryResult* best = nullptr;
    const CategoryResult* worst = nullptr;
    // Best and worst point into this vector, which does not grow after the first loop, so the
    // pointers stay valid until the function returns.
    std::vector<CategoryResult> results;
    results.reserve(Categories.size());
    for (const Category& category : Categories) {
        const CategoryResult result{category.Name, Counter(stats.*category.Played),
                                    Counter(stats.*category.Won)};
        played += result.Played;
        row.Wins += result.Won;
        row.Losses += Counter(stats.*category.Lost);
        results.push_back(result);
    }
    // A later category takes the place only when strictly better, or as good with more games.
    for (const CategoryResult& result : results) {
        // Categories without games take no part; when all have none, Best and Worst stay empty.
        if (result.Played <= 0) continue;
        // Example: PLACE won 2 of 4 and THING won 1 of 2 have equal shares, and THING has fewer
        // games, so PLACE stays best; with equal games the earlier column stays.
        if (!best || ShareAbove(result, *best) ||
            (!ShareAbove(*best, result) && result.Played > best->Played))
            best = &result;
        // Mirrors the best test with the comparison reversed, so a lone category with games is
        // both best and worst.
        if (!worst || ShareAbove(*worst, result) ||
            (!ShareAbove(result, *worst) && result.Played > worst->Played))
            worst = &result;
    }
    // Example: 3 wins over 5 category games gives 60.0; with no category game ShareWon stays unset
    // and the CSV field is empty.
    if (played > 0) row.ShareWon = static_cast<double>(row.Wins) / static_cast<double>(played) * 100.0;
    if (best) row.Best = best->Name;
    if (worst) row.Worst = worst->Name;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads 1 to maxDigits digits at pos; -1 when there are none.
int ReadNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
    int value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos]) && digits < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits == 0 ? -1 : value;
}

// The month must be 1 to 12; GameDate's range check runs before this call by short-circuit.
int DaysIn(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<CalendarDate> GameDate(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    std::size_t pos = 0;
    const int month = ReadNumber(text, pos, 2);
    // The month must be followed by a non-digit, and any single such character is taken as the
    // separator, so "3-7-24" and "3/7/24" both read; "123/1/24" fails here.
    if (month < 0 || pos >= text.size() || IsDigit(text[pos])) return std::nullopt;
    ++pos;
    const int day = ReadNumber(text, pos, 2);
    if (day < 0 || pos >= text.size() || IsDigit(text[pos])) return std::nullopt;
    ++pos;
    const std::size_t yearStart = pos;
    int year = ReadNumber(text, pos, 4);
    const std::size_t yearDigits = pos - yearStart;
    // The year must run to the end of the text with exactly 2 or 4 digits, so "3/7/202" is
    // refused.
    if (year < 0 || pos != text.size() || (yearDigits != 2 && yearDigits != 4)) return std::nullopt;
    // Example: "3/7/69" reads as 2069, "3/7/70" as 1970.
    if (yearDigits == 2) year += year < 70 ? 2000 : 1900;
    // Year 0 is refused, and the day is checked against its month, so "2/29/23" fails while
    // "2/29/24" reads.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return std::nullopt;
    return CalendarDate{year, month, day};
}

std::vector<ClassRow> ClassReport(const AppState& state) {
    // Each name's first statistics record and latest game date, found in one pass over each table.
    std::map<std::string, const StatsRecord*> stats;
    // try_emplace keeps the first record of a name; later records of the same name are ignored.
    for (std::int64_t i = 1; i <= state.StatsCount; ++i)
        stats.try_emplace(state.StatsTable[i].Player, &state.StatsTable[i]);
    std::map<std::string, CalendarDate> lastPlayed;
    for (std::int64_t i = 1; i <= state.GameCount; ++i) {
        const GameRecord& game = state.GameTable[i];
        const auto date = GameDate(game.Date);
        // A game whose date does not read never sets LastPlayed.
        if (!date) continue;
        const auto [place, added] = lastPlayed.try_emplace(game.Player, *date);
        // Compared as yyyymmdd numbers, e.g. 20240307 > 20231231.
        if (!added && DateKey(*date) > DateKey(place->second)) place->second = *date;
    }

    std::vector<ClassRow> rows;
    rows.reserve(static_cast<std::size_t>(state.PlayerCount));
    for (std::int64_t i = 1; i <= state.PlayerCount; ++i) {
        const PlayerRecord& player = state.PlayerTable[i];
        ClassRow row;
        row.Player = player.Name;
        row.Retired = player.Status == PlayerStatus::Retired;
        // A player without statistics keeps zero counters and empty fields; a statistics record
        // whose name is not on the roster appears in no row.
        if (const auto found = stats.find(player.Name); found != stats.end())
            FillFromStats(*found->second, row);
        if (const auto found = lastPlayed.find(player.Name); found != lastPlayed.end())
            row.LastPlayed = found->second;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CsvField(std::string_view text) {
    std::string field(text);
    // Quoting is decided here, before the apostrophe is added, and forced again below for
    // formula-like text.
    bool quote = field.find_first_of(",\"\r\n") != std::string::npos;
    // Example: "=SUM(A1)" becomes "'=SUM(A1)" and is then quoted; "-3" is treated the same way.
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
        field.insert(0, 1, '\'');
        quote = true;
    }
    if (!quote) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // Each quote is doubled inside the quoted field: a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ClassReportCsv(const std::vector<ClassRow>& rows) {
    std::string csv = "Player,Status,Games completed,Games quit,Wins,Losses,Share won (%),Best category,"
                      "Worst category,Last played";
    for (const ClassRow& row : rows) {
        std::string date;
        if (row.LastPlayed) {
            char text[16];
            // Example: 7 March 2024 gives "2024-03-07".
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", row.LastPlayed->Year, row.LastPlayed->Month,
                          row.LastPlayed->Day);
            date = text;
        }
        // The roster name goes from page bytes to UTF-8 before escaping. Best and Worst are
        // written as they stand, being category keywords.
        csv += "\r\n" + CsvField(PageToUtf8(row.Player)) + ',' + (row.Retired ? "retired" : "active") + ',' +
               std::to_string(row.Completed) + ',' + std::to_string(row.Quit) + ',' +
               std::to_string(row.Wins) + ',' + std::to_string(row.Losses) + ',' +
               (row.ShareWon ? FormatNumber(*row.ShareWon, 1, 1, false, NumberStyle{}) : std::string()) +
               ',' + row.Best + ',' + row.Worst + ',' + date;
    }
    return csv;
}

std::optional<std::string> ClassReportPathRefused(const AppState& state, const std::string& path) {
    // weakly_canonical resolves links and ".." for the part of the path that exists; on error the
    // path is only normalized lexically, so it can still be compared.
    auto resolved = [](const std::string& file) {
        std::error_code error;
        const auto full = std::filesystem::weakly_canonical(std::filesystem::path(file), error);
        return error ? std::filesystem::path(file).lexically_normal() : full;
    };
    const auto target = resolved(path);
    // Store paths that are empty are skipped, so an unset path never matches the target.
    for (const std::string* store : {&state.PlayerFile, &state.StatsFile, &state.WordFile, &state.GameFile})
        if (!store->empty() && resolved(*store) == target)
            return FillIn(Translated("ClassReport",
                                     "%1 is one of the game's own files: the class report is not "
                                     "written over it. Choose another file."),
                          {path});
    return std::nullopt;
}

} // namespace gallowsby
