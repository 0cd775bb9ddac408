#include "core/tools/RecordGrid.h"
#include "core/text/Translation.h"

#include "core/store/Formats.h"

#include "core/roster/Passwords.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"

#include <array>
#include <numeric>
#include <type_traits>
#include <utility>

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

// What the grid does with one table, through its member pointers: the field count, the record
// count, a field of a record, and the store's flag and writer.
struct TableKind {
    RecordKind Kind;
    const char* Name; // as the drop-down lists it
    int Fields;
    std::int64_t (*Count)(const AppState&);
    void (*SetCount)(AppState&, std::int64_t);
    const std::string& (*Read)(const AppState&, std::int64_t record, int field);
    std::string& (*Write)(AppState&, std::int64_t record, int field);
    bool UnsavedStores::*Unsaved;
    bool (*Save)(AppState&, Services&);
    GridColumns Columns;
};

template <auto Table, auto Count>
TableKind Describe(RecordKind kind, const char* name, bool UnsavedStores::*unsaved,
                   bool (*save)(AppState&, Services&), GridColumns columns = {}) {
    using Record = std::remove_cvref_t<decltype((std::declval<AppState&>().*Table)[1])>;
    using Counter = std::remove_cvref_t<decltype(std::declval<AppState&>().*Count)>;
    return {kind,
            name,
            FieldCount<Record>,
            [](const AppState& state) -> std::int64_t { return state.*Count; },
            [](AppState& state, std::int64_t rows) { state.*Count = static_cast<Counter>(rows); },
            [](const AppState& state, std::int64_t record, int field) -> const std::string& {
                return FieldOf((state.*Table)[record], field);
            },
            [](AppState& state, std::int64_t record, int field) -> std::string& {
                return FieldOf((state.*Table)[record], field);
            },
            unsaved,
            save,
            {std::move(columns.Captions),
             columns.Fields.empty() ? AllFields<Record>() : std::move(columns.Fields)}};
}

// The four tables in the drop-down's order: a table is added to the tool here.
const std::array<TableKind, 4> Kinds{
    {Describe<&AppState::GameTable, &AppState::GameCount>(RecordKind::Game, "PROHMGame",
                                                          &UnsavedStores::Games, SaveGames,
                                                          {{"Date", "Word ", "Player", "WinLoss"}, {}}),
     Describe<&AppState::PlayerTable, &AppState::PlayerCount>(
         RecordKind::Player, "PROHMPlayerList", &UnsavedStores::Players, SavePlayers,
         {{"Name", "StartDate", "Password", "Status", "Experience"}, {}}),
     Describe<&AppState::StatsTable, &AppState::StatsCount>(
         RecordKind::Stats, "PROHMStats", &UnsavedStores::Stats, SaveStats,
         {{"Player",          "HostNumber",      "GamesCompleted",  "GamesCancelled",  "Sum_PlacesGame",
           "Sum_ThingsGame",  "Sum_PhraseGame",  "Sum_PeopleGame",  "Sum_SportsGame",  "Win_PlacesGame",
           "Win_ThingsGame",  "Win_PhraseGame",  "Win_PeopleGame",  "Win_SportsGame",  "Loss_PlacesGame",
           "Loss_ThingsGame", "Loss_PhraseGame", "Loss_PeopleGame", "Loss_SportsGame", "RightGuesses",
           "WrongGuesses"},
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21}}), // not Sum_WordLength
     Describe<&AppState::WordTable, &AppState::WordCount>(
         RecordKind::Word, "PROHMWordList", &UnsavedStores::Words, SaveWords, {{"Word", "Category"}, {}})}};

// The table of a kind; null for None.
const TableKind* TableOf(RecordKind kind) {
    for (const TableKind& table : Kinds)
        if (table.Kind == kind) return &table;
    return nullptr;
}

int FieldCountOf(RecordKind kind) {
    const TableKind* table = TableOf(kind);
    return table != nullptr ? table->Fields : 0;
}

} // namespace

RecordKind KindOf(const std::string& name) {
    for (const TableKind& table : Kinds)
        if (name == table.Name) return table.Kind;
    return RecordKind::None;
}

const std::vector<std::string>& RecordTypeItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> names{"Click record layout"};
        for (const TableKind& table : Kinds)
            names.emplace_back(table.Name);
        return names;
    }();
    return items;
}

const GridColumns& ColumnsOf(RecordKind kind) {
    static const GridColumns none{{""}, {0}}; // the placeholder: one empty cell
    const TableKind* table = TableOf(kind);
    return table != nullptr ? table->Columns : none;
}

std::optional<std::string> CellTextProblem(RecordKind kind, const std::string& text) {
    if (text.find(';') != std::string::npos)
        return Translated("Tools", "A cell cannot hold a ; (it separates the fields of the file).");
    if (text.find_first_of("\r\n") != std::string::npos)
        return Translated("Tools", "A cell cannot hold a line break.");
    if (kind == RecordKind::Player || kind == RecordKind::Stats) {
        for (const char c : text) {
            if (!SurvivesScrambling(c))
                return FillIn(Translated("Tools", "The character '%1' cannot be kept in this file."),
                              {std::string(1, c)});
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
        return FillIn(
            Translated("Tools", "The %1 cell cannot be blank: the file could not give the record back."),
            {columns.Captions[static_cast<std::size_t>(column - 1)]});
    // Every statistics field after Player and HostNumber is a counter.
    if (kind == RecordKind::Stats && field >= 2 && !CounterValue(text))
        return FillIn(Translated("Tools", "The %1 cell must hold a whole number from 0 to %2."),
                      {columns.Captions[static_cast<std::size_t>(column - 1)], NumberText(MaxCounter)});
    return std::nullopt;
}

void EmptyTable(AppState& state, RecordKind kind) {
    if (const TableKind* table = TableOf(kind)) {
        table->SetCount(state, 0);
        state.Unsaved.*table->Unsaved = true;
    }
}

bool SaveTable(AppState& state, Services& services, RecordKind kind) {
    if (ListChangesRefusedHere(state, services)) return true;
    if (state.Shared != nullptr)
        return SaveChangedStores(state, services); // the table's change, as one transaction
    const TableKind* table = TableOf(kind);
    return table == nullptr || table->Save(state, services);
}

bool TableUnsaved(const AppState& state, RecordKind kind) {
    const TableKind* table = TableOf(kind);
    return table != nullptr && state.Unsaved.*table->Unsaved;
}

void RecordGrid::Build(const AppState& state, RecordKind kind) {
    state_ = &state;
    kind_ = kind;
    edits_.clear();
    source_.clear();
    const TableKind* table = TableOf(kind);
    const std::int64_t count = table != nullptr ? table->Count(state) : 0;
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
    const TableKind* table = TableOf(kind_);
    if (source == 0 || table == nullptr) return {};
    return table->Read(*state_, source, ColumnsOf(kind_).Fields.at(static_cast<std::size_t>(column - 1)));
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
    const TableKind* table = TableOf(kind_);
    if (table == nullptr) return;
    const GridColumns& columns = ColumnsOf(kind_);
    std::vector<std::string> row(columns.Fields.size());
    for (std::int64_t i = 1; i <= Rows(); ++i) {
        // Row i reads record i or a later one, so copying in ascending order never reads a
        // record it has already replaced.
        for (int column = 1; column <= Columns(); ++column)
            row[static_cast<std::size_t>(column - 1)] = Cell(i, column);
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string& field = table->Write(state, i, columns.Fields[c]);
            field = std::move(row[c]);
            // A password typed into the grid is kept only as its hash.
            if (kind_ == RecordKind::Player && columns.Fields[c] == PasswordField && !field.empty() &&
                !IsPasswordHash(field))
                field = HashPassword(field);
        }
    }
    table->SetCount(state, Rows());
    state.Unsaved.*table->Unsaved = true;
}

} // namespace gallowsby
