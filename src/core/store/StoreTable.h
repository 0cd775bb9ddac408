// The four stores, described once: everything the file and server homes, the progress screen and
// the record layout tool need to know about a store is read from StoreTable. A fifth store would be
// a row here, its record type in Records.h and its table in AppState.
#pragma once

#include "core/store/AppState.h"
#include "core/text/Translation.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace gallowsby {

// In dependency order: a player is stored before his statistics and games are.
enum class StoreKind { Players, Stats, Words, Games };
inline constexpr std::array<StoreKind, 4> AllStores{StoreKind::Players, StoreKind::Stats, StoreKind::Words,
                                                    StoreKind::Games};

// How a server column holds its field: text, a counter (a whole number), or a date the records
// write "m/d/yy" or "m/d/yyyy".
enum class FieldType { Text, Counter, ShortDate, LongDate };
struct StoreColumn {
    std::string_view Name;
    FieldType Type = FieldType::Text;
};

inline constexpr std::array<StoreColumn, 5> PlayerColumns{
    {{"name"}, {"start_date", FieldType::LongDate}, {"password"}, {"status"}, {"experience"}}};
inline constexpr std::array<StoreColumn, 22> StatsColumns{{{"player"},
                                                           {"host_number"},
                                                           {"games_completed", FieldType::Counter},
                                                           {"games_cancelled", FieldType::Counter},
                                                           {"sum_places", FieldType::Counter},
                                                           {"sum_things", FieldType::Counter},
                                                           {"sum_phrase", FieldType::Counter},
                                                           {"sum_people", FieldType::Counter},
                                                           {"sum_sports", FieldType::Counter},
                                                           {"win_places", FieldType::Counter},
                                                           {"win_things", FieldType::Counter},
                                                           {"win_phrase", FieldType::Counter},
                                                           {"win_people", FieldType::Counter},
                                                           {"win_sports", FieldType::Counter},
                                                           {"loss_places", FieldType::Counter},
                                                           {"loss_things", FieldType::Counter},
                                                           {"loss_phrase", FieldType::Counter},
                                                           {"loss_people", FieldType::Counter},
                                                           {"loss_sports", FieldType::Counter},
                                                           {"sum_word_length", FieldType::Counter},
                                                           {"right_guesses", FieldType::Counter},
                                                           {"wrong_guesses", FieldType::Counter}}};
inline constexpr std::array<StoreColumn, 2> WordColumns{{{"word"}, {"category"}}};
inline constexpr std::array<StoreColumn, 4> GameColumns{
    {{"game_date", FieldType::ShortDate}, {"word"}, {"player"}, {"win_loss"}}};

struct StoreEntry {
    StoreKind Kind;
    std::string_view FileName; // below the data folder
    bool Scrambled;            // each character shifted (players and statistics)
    bool FromEditors;          // written by hand or by other programs: any line end, UTF-8 or the page
    // Tokens one line may hold: limits of the file format, the same as earlier versions of the
    // program read, so a file is refused or read exactly as it was before. Players: 999 records of 5
    // fields; the others hold at least a full table of their store (a longer line is damage).
    std::int64_t TokenCapacity;
    const char* SaveMessage;
    const char* LoadMessage;
    const char* SavingStep;    // what the progress screen says while the store is written
    std::string_view ToolName; // as the record layout tool lists it
    std::string_view ServerTable;
    std::span<const StoreColumn> Columns; // the server's, in the records' field order
    bool UnsavedStores::*Unsaved;
    std::string AppState::*File;
    std::string AppState::*Text;
    // The first field that counts games or guesses; every field from it on is a counter (none: the
    // record's field count).
    int FirstCounter;
};

inline constexpr std::array<StoreEntry, 4> StoreTable{{
    {StoreKind::Players, "player1.ini", true, false, 4995, ForTranslation("Stores", "Unable to save HMPL settings!"),
     ForTranslation("Stores", "Unable to read HMPL settings!"),
     ForTranslation("gallowsby::frmShutdown", "Saving Player List Records"), "PROHMPlayerList", "players",
     PlayerColumns, &UnsavedStores::Players, &AppState::PlayerFile, &AppState::PlayerText,
     static_cast<int>(PlayerColumns.size())},
    {StoreKind::Stats, "stats1.ini", true, false, 209979, ForTranslation("Stores", "Unable to save HMStats settings!"),
     ForTranslation("Stores", "Unable to read HMStats settings!"),
     ForTranslation("gallowsby::frmShutdown", "Saving Statistics"), "PROHMStats", "stats", StatsColumns,
     &UnsavedStores::Stats, &AppState::StatsFile, &AppState::StatsText, 2},
    {StoreKind::Words, "words/words.txt", false, true, 1999998,
     ForTranslation("Stores", "Unable to save HMWL settings!"),
     ForTranslation("Stores", "Unable to read HMWL settings!"),
     ForTranslation("gallowsby::frmShutdown", "Saving Word Profile"), "PROHMWordList", "words", WordColumns,
     &UnsavedStores::Words, &AppState::WordFile, &AppState::WordText, static_cast<int>(WordColumns.size())},
    {StoreKind::Games, "game.ini", false, false, 3999996, ForTranslation("Stores", "Unable to save HMGame settings!"),
     ForTranslation("Stores", "Unable to read HMGame settings!"),
     ForTranslation("gallowsby::frmShutdown", "Saving Game File"), "PROHMGame", "games", GameColumns,
     &UnsavedStores::Games, &AppState::GameFile, &AppState::GameText, static_cast<int>(GameColumns.size())},
}};

constexpr const StoreEntry& EntryOf(StoreKind kind) {
    return StoreTable[static_cast<std::size_t>(kind)];
}

// The store of each record type.
template <class Record> constexpr StoreKind StoreOf = StoreKind::Players;
template <> inline constexpr StoreKind StoreOf<StatsRecord> = StoreKind::Stats;
template <> inline constexpr StoreKind StoreOf<WordRecord> = StoreKind::Words;
template <> inline constexpr StoreKind StoreOf<GameRecord> = StoreKind::Games;

// Calls visit(table, count) with the table of the store and its record count (each table has its
// own record type and count type).
template <class State, class Visit> decltype(auto) VisitStore(State& state, StoreKind kind, Visit&& visit) {
    switch (kind) {
    case StoreKind::Players:
        return visit(state.PlayerTable, state.PlayerCount);
    case StoreKind::Stats:
        return visit(state.StatsTable, state.StatsCount);
    case StoreKind::Words:
        return visit(state.WordTable, state.WordCount);
    case StoreKind::Games:
        break;
    }
    return visit(state.GameTable, state.GameCount);
}

// The store files below a data folder (ending with the path separator), in the table's order.
std::vector<std::string> StorePathsIn(const std::string& appFolder);

// True when field j of a record of the store counts games or guesses.
constexpr bool IsCounterField(StoreKind kind, int field) {
    return field >= EntryOf(kind).FirstCounter;
}

static_assert(StoreTable[0].Kind == StoreKind::Players && StoreTable[1].Kind == StoreKind::Stats &&
                  StoreTable[2].Kind == StoreKind::Words && StoreTable[3].Kind == StoreKind::Games,
              "the table is indexed by StoreKind");
static_assert(PlayerColumns.size() == FieldCount<PlayerRecord> && StatsColumns.size() == FieldCount<StatsRecord> &&
                  WordColumns.size() == FieldCount<WordRecord> && GameColumns.size() == FieldCount<GameRecord>,
              "a server column for each field");

} // namespace gallowsby
