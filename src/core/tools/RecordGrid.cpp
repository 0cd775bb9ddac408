#include "core/tools/RecordGrid.h"

#include "core/store/Formats.h"

#include "core/roster/Passwords.h"
#include "core/store/Stores.h"
#include "core/store/TextUtils.h"

#include <numeric>

namespace gallowsby {
namespace {

std::uint64_t Key(std::int64_t source, int column) {
    return static_cast<std::uint64_t>(source) * 64u + static_cast<std::uint64_t>(column);
}

template <class Record> std::vector<int> AllFields() {
    std::vector<int> fields(static_cast<std::size_t>(FieldCount<Record>));
    std::iota(fields.begin(), fields.end(), 0);
    return fields;
}

constexpr int PasswordField = 2; // of a PlayerRecord

int FieldCountOf(RecordKind kind) {
    switch (kind) {
    case RecordKind::Game:
        return FieldCount<GameRecord>;
    case RecordKind::Player:
        return FieldCount<PlayerRecord>;
    case RecordKind::Stats:
        return FieldCount<StatsRecord>;
    case RecordKind::Word:
        return FieldCount<WordRecord>;
    case RecordKind::None:
        break;
    }
    return 0;
}

std::int64_t CountOf(const AppState& state, RecordKind kind) {
    switch (kind) {
    case RecordKind::Game:
        return state.GameCount;
    case RecordKind::Player:
        return state.PlayerCount;
    case RecordKind::Stats:
        return state.StatsCount;
    case RecordKind::Word:
        return state.WordCount;
    case RecordKind::None:
        break;
    }
    return 0;
}

// The Unsaved flag of the chosen table's store, or null; State is AppState or const AppState.
template <class State> auto* UnsavedFlagOf(State& state, RecordKind kind) {
    switch (kind) {
    case RecordKind::Game:
        return &state.Unsaved.Games;
    case RecordKind::Player:
        return &state.Unsaved.Players;
    case RecordKind::Stats:
        return &state.Unsaved.Stats;
    case RecordKind::Word:
        return &state.Unsaved.Words;
    case RecordKind::None:
        break;
    }
    return static_cast<decltype(&state.Unsaved.Games)>(nullptr);
}

// A field of a record of the chosen table; State is AppState or const AppState.
template <class State> auto& FieldText(State& state, RecordKind kind, std::int64_t record, int field) {
    switch (kind) {
    case RecordKind::Game:
        return FieldOf(state.GameTable[record], field);
    case RecordKind::Player:
        return FieldOf(state.PlayerTable[record], field);
    case RecordKind::Stats:
        return FieldOf(state.StatsTable[record], field);
    case RecordKind::Word:
        return FieldOf(state.WordTable[record], field);
    case RecordKind::None:
        break;
    }
    throw RunTimeError("no record type");
}

} // namespace

RecordKind KindOf(const std::string& name) {
    if (name == "PROHMGame") return RecordKind::Game;
    if (name == "PROHMPlayerList") return RecordKind::Player;
    if (name == "PROHMStats") return RecordKind::Stats;
    if (name == "PROHMWordList") return RecordKind::Word;
    return RecordKind::None;
}

const std::vector<std::string>& RecordTypeItems() {
    static const std::vector<std::string> items{"Click record layout", "PROHMGame", "PROHMPlayerList",
                                                "PROHMStats", "PROHMWordList"};
    return items;
}

const GridColumns& ColumnsOf(RecordKind kind) {
    static const GridColumns none{{""}, {0}}; // the placeholder: one empty cell
    static const GridColumns game{{"Date", "Word ", "Player", "WinLoss"}, AllFields<GameRecord>()};
    static const GridColumns player{{"Name", "StartDate", "Password", "Status", "Experience"},
                                    AllFields<PlayerRecord>()};
    static const GridColumns stats{
        {"Player",          "HostNumber",      "GamesCompleted",  "GamesCancelled",  "Sum_PlacesGame",
         "Sum_ThingsGame",  "Sum_PhraseGame",  "Sum_PeopleGame",  "Sum_SportsGame",  "Win_PlacesGame",
         "Win_ThingsGame",  "Win_PhraseGame",  "Win_PeopleGame",  "Win_SportsGame",  "Loss_PlacesGame",
         "Loss_ThingsGame", "Loss_PhraseGame", "Loss_PeopleGame", "Loss_SportsGame", "RightGuesses",
         "WrongGuesses"},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}}; // not Sum_WordLength
    static const GridColumns word{{"Word", "Category"}, AllFields<WordRecord>()};
    switch (kind) {
    case RecordKind::Game:
        return game;
    case RecordKind::Player:
        return player;
    case RecordKind::Stats:
        return stats;
    case RecordKind::Word:
        return word;
    case RecordKind::None:
        break;
    }
    return none;
}

std::optional<std::string> CellTextProblem(RecordKind kind, const std::string& text) {
    if (text.find(';') != std::string::npos)
        return std::string("A cell cannot hold a ; (it separates the fields of the file).");
    if (text.find_first_of("\r\n") != std::string::npos)
        return std::string("A cell cannot hold a line break.");
    if (kind == RecordKind::Player || kind == RecordKind::Stats) {
        for (const char c : text) {
            if (!SurvivesScrambling(c))
                return "The character '" + std::string(1, c) + "' cannot be kept in this file.";
        }
    }
    return std::nullopt;
}

std::optional<std::string> CellTextProblem(RecordKind kind, int column, const std::string& text,
                                           bool lastRecord) {
    if (auto problem = CellTextProblem(kind, text)) return problem;
    const GridColumns& columns = ColumnsOf(kind);
    if (column < 1 || column > static_cast<int>(columns.Fields.size())) return std::nullopt;
    const int field = columns.Fields[static_cast<std::size_t>(column - 1)];
    const bool lastField = field + 1 == FieldCountOf(kind);
    if (lastRecord && lastField && IsBlank(text))
        return "The " + columns.Captions[static_cast<std::size_t>(column - 1)] +
               " cell cannot be blank: the file could not give the record back.";
    // Every statistics field after Player and HostNumber is a counter.
    if (kind == RecordKind::Stats && field >= 2 && !CounterValue(text))
        return "The " + columns.Captions[static_cast<std::size_t>(column - 1)] +
               " cell must hold a whole number from 0 to " + NumberText(MaxCounter) + ".";
    return std::nullopt;
}

void EmptyTable(AppState& state, RecordKind kind) {
    switch (kind) {
    case RecordKind::Game:
        state.GameCount = 0;
        break;
    case RecordKind::Player:
        state.PlayerCount = 0;
        break;
    case RecordKind::Stats:
        state.StatsCount = 0;
        break;
    case RecordKind::Word:
        state.WordCount = 0;
        break;
    case RecordKind::None:
        break;
    }
    if (bool* unsaved = UnsavedFlagOf(state, kind)) *unsaved = true;
}

bool SaveTable(AppState& state, Services& services, RecordKind kind) {
    if (state.Shared != nullptr)
        return SaveChangedStores(state, services); // the table's change, as one transaction
    switch (kind) {
    case RecordKind::Game:
        return SaveGames(state, services);
    case RecordKind::Player:
        return SavePlayers(state, services);
    case RecordKind::Stats:
        return SaveStats(state, services);
    case RecordKind::Word:
        return SaveWords(state, services);
    case RecordKind::None:
        break;
    }
    return true;
}

bool TableUnsaved(const AppState& state, RecordKind kind) {
    const bool* unsaved = UnsavedFlagOf(state, kind);
    return unsaved != nullptr && *unsaved;
}

void RecordGrid::Build(const AppState& state, RecordKind kind) {
    state_ = &state;
    kind_ = kind;
    edits_.clear();
    source_.clear();
    const std::int64_t count = CountOf(state, kind);
    source_.resize(static_cast<std::size_t>(std::max<std::int64_t>(count, 1)));
    if (count > 0)
        std::iota(source_.begin(), source_.end(), std::int64_t{1});
    else
        source_[0] = 0;
}

void RecordGrid::Clear() {
    Build(*state_, RecordKind::None);
}

std::string RecordGrid::Cell(std::int64_t row, int column) const {
    const std::int64_t source = source_.at(static_cast<std::size_t>(row - 1));
    if (const auto edit = edits_.find(Key(source, column)); edit != edits_.end()) return edit->second;
    if (source == 0) return {};
    return FieldText(*state_, kind_, source,
                     ColumnsOf(kind_).Fields.at(static_cast<std::size_t>(column - 1)));
}

void RecordGrid::SetCell(std::int64_t row, int column, const std::string& text) {
    edits_[Key(source_.at(static_cast<std::size_t>(row - 1)), column)] = text;
}

bool RecordGrid::RemoveRow(std::int64_t row) {
    if (Rows() <= 1 || row < 1 || row > Rows()) return false;
    source_.erase(source_.begin() + static_cast<std::ptrdiff_t>(row - 1));
    return true;
}

std::string RecordGrid::RecordsText() const {
    if (Rows() > 1) return std::to_string(Rows());
    if (Rows() == 0) return "0";
    for (int column = 1; column <= Columns(); ++column)
        if (!IsBlank(Cell(1, column))) return "1";
    return "0";
}

void RecordGrid::SaveTo(AppState& state) const {
    const GridColumns& columns = ColumnsOf(kind_);
    std::vector<std::string> row(columns.Fields.size());
    for (std::int64_t i = 1; i <= Rows(); ++i) {
        // Row i reads record i or a later one, so copying in ascending order never reads a
        // record it has already replaced.
        for (int column = 1; column <= Columns(); ++column)
            row[static_cast<std::size_t>(column - 1)] = Cell(i, column);
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string& field = FieldText(state, kind_, i, columns.Fields[c]);
            field = std::move(row[c]);
            // A password typed into the grid is kept only as its hash.
            if (kind_ == RecordKind::Player && columns.Fields[c] == PasswordField && !field.empty() &&
                !IsPasswordHash(field))
                field = HashPassword(field);
        }
    }
    switch (kind_) {
    case RecordKind::Game:
        state.GameCount = Rows();
        break;
    case RecordKind::Player:
        state.PlayerCount = static_cast<std::int16_t>(Rows());
        break;
    case RecordKind::Stats:
        state.StatsCount = static_cast<std::int16_t>(Rows());
        break;
    case RecordKind::Word:
        state.WordCount = Rows();
        break;
    case RecordKind::None:
        break;
    }
    if (bool* unsaved = UnsavedFlagOf(state, kind_)) *unsaved = true;
}

} // namespace gallowsby
