/*
 * Maps each of four record tables to its store and the grid columns it shows, and builds the
 * record layout tool's functions on that mapping: finding a kind, the drop-down items, cell
 * checks, emptying a table, saving it and reading its unsaved flag. RecordGrid keeps, for each
 * row, the number of the table record it shows, plus a map of edited cells keyed by record and
 * column; Cell reads an edit first and falls back to the store. Build must run before any other
 * member, since it sets the state pointer that Cell and Clear use. SaveTo writes the rows back in
 * order as records 1..rows and marks the store unsaved, and SaveTable marks the store and asks
 * SaveChangedStores to write it.
 */
#include "core/tools/RecordGrid.h"
#include "core/text/Translation.h"

#include "core/store/Formats.h"

#include "core/roster/Passwords.h"
#include "core/store/StoreTable.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"

#include <array>
#include <numeric>
#include <type_traits>
#include <utility>

namespace gallowsby {
namespace {

// Packs a record number and a grid column into one map key; the widest table shows 21 columns,
// below 64, so each pair gets its own key, e.g. record 3, column 5 gives 3*64+5 = 197. Keying by
// record rather than by row keeps an edit with its record when rows above it are removed.
std::uint64_t Key(std::int64_t source, int column) {
    return static_cast<std::uint64_t>(source) * 64u + static_cast<std::uint64_t>(column);
}

// Matches the Password caption's position among the Players columns, whose fields are 0..n-1 in
// order.
constexpr int PasswordField = 2; // of a PlayerRecord

// A table the grid edits: its store and the columns it shows.
struct TableKind {
    RecordKind Kind;
    StoreKind Store;
    GridColumns Columns;
    const StoreEntry& Entry() const { return EntryOf(Store); }
    int Fields() const { return static_cast<int>(Entry().Columns.size()); }
    std::int64_t Count(const AppState& state) const {
        return VisitStore(state, Store, [](const auto&, auto count) -> std::int64_t { return count; });
    }
    // The count's type comes from the store, so the row count is cast to it.
    void SetCount(AppState& state, std::int64_t rows) const {
        VisitStore(state, Store, [rows](auto&, auto& count) {
            count = static_cast<std::remove_cvref_t<decltype(count)>>(rows);
        });
    }
    // record is a table index as kept in source_, from 1; field is the store's 0-based field
    // number, not a grid column.
    const std::string& Read(const AppState& state, std::int64_t record, int field) const {
        return VisitStore(state, Store, [&](const auto& table, auto) -> const std::string& {
            return FieldOf(table[record], field);
        });
    }
    // Returns a reference into the store's record, which SaveTo assigns through.
    std::string& Write(AppState& state, std::int64_t record, int field) const {
        return VisitStore(state, Store,
                          [&](auto& table, auto&) -> std::string& { return FieldOf(table[record], field); });
    }
};

// With no field list, the grid shows every store field in order: for the four Games fields this
// gives {0,1,2,3}. Captions line up one to one with the fields.
GridColumns AllColumns(StoreKind store, std::vector<std::string> captions, std::vector<int> fields = {}) {
    if (fields.empty()) {
        fields.resize(EntryOf(store).Columns.size());
        std::iota(fields.begin(), fields.end(), 0);
    }
    return {std::move(captions), std::move(fields)};
}

// The four tables in the drop-down's order: a table is added to the tool here.
const std::array<TableKind, 4> Kinds{
    {{RecordKind::Game, StoreKind::Games, AllColumns(StoreKind::Games, {"Date", "Word ", "Player", "WinLoss"})},
     {RecordKind::Player, StoreKind::Players,
      AllColumns(StoreKind::Players, {"Name", "StartDate", "Password", "Status", "Experience"})},
     {RecordKind::Stats, StoreKind::Stats,
      AllColumns(StoreKind::Stats,
                 {"Player",          "HostNumber",      "GamesCompleted",  "GamesCancelled",  "Sum_PlacesGame",
                  "Sum_ThingsGame",  "Sum_PhraseGame",  "Sum_PeopleGame",  "Sum_SportsGame",  "Win_PlacesGame",
                  "Win_ThingsGame",  "Win_PhraseGame",  "Win_PeopleGame",  "Win_SportsGame",  "Loss_PlacesGame",
                  "Loss_ThingsGame", "Loss_PhraseGame", "Loss_PeopleGame", "Loss_SportsGame", "RightGuesses",
                  "WrongGuesses"},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21})}, // not Sum_WordLength
     {RecordKind::Word, StoreKind::Words, AllColumns(StoreKind::Words, {"Word", "Category"})}}};

// The table of a kind; null for None.
const TableKind* TableOf(RecordKind kind) {
    for (const TableKind& table : Kinds)
        if (table.Kind == kind) return &table;
    return nullptr;
}

// The store's full field count, which can exceed the columns shown (Stats shows one field fewer),
// used to tell a record's last field.
int FieldCountOf(RecordKind kind) {
    const TableKind* table = TableOf(kind);
    return table != nullptr ? table->Fields() : 0;
}

} // namespace

// Compares with each store's tool name exactly; any other name gives None.
RecordKind KindOf(const std::string& name) {
    for (const TableKind& table : Kinds)
        if (name == table.Entry().ToolName) return table.Kind;
    return RecordKind::None;
}

const std::vector<std::string>& RecordTypeItems() {
    // Built once on first call: item 0 is the placeholder and item i is the table Kinds[i-1].
    static const std::vector<std::string> items = [] {
        std::vector<std::string> names{"Click record layout"};
        for (const TableKind& table : Kinds)
            names.emplace_back(table.Entry().ToolName);
        return names;
    }();
    return items;
}

// None gets one column mapped to field 0, so Columns() is 1 and the placeholder grid still has a
// cell; Cell never reads that field, because the row's source is 0.
const GridColumns& ColumnsOf(RecordKind kind) {
    static const GridColumns none{{""}, {0}}; // the placeholder: one empty cell
    const TableKind* table = TableOf(kind);
    return table != nullptr ? table->Columns : none;
}

// Checks run in order: ;, line break, then each character in turn for scrambled stores. Only the
// first problem is reported, so a text holding both a ; and a line break gets the ; message.
std::optional<std::string> CellTextProblem(RecordKind kind, const std::string& text) {
    if (text.find(';') != std::string::npos)
        return Translated("Tools", "A cell cannot hold a ; (it separates the fields of the file).");
    if (text.find_first_of("\r\n") != std::string::npos)
        return Translated("Tools", "A cell cannot hold a line break.");
    if (const TableKind* table = TableOf(kind); table != nullptr && table->Entry().Scrambled) {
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
    // The general checks come first; a column outside 1..Columns() then passes without the field
    // checks.
    if (auto problem = CellTextProblem(kind, text)) return problem;
    const GridColumns& columns = ColumnsOf(kind);
    if (column < 1 || column > static_cast<int>(columns.Fields.size())) return std::nullopt;
    const int field = columns.Fields[static_cast<std::size_t>(column - 1)];
    // Uses the store field, not the grid column: a blank is refused only in the record's final
    // stored field, and only for the last record.
    const bool lastField = field + 1 == FieldCountOf(kind);
    if (lastRecord && lastField && IsBlank(text))
        return FillIn(
            Translated("Tools", "The %1 cell cannot be blank: the file could not give the record back."),
            {columns.Captions[static_cast<std::size_t>(column - 1)]});
    // A counter field must read as a whole number in range on every record, not only the last.
    if (const TableKind* table = TableOf(kind);
        table != nullptr && IsCounterField(table->Store, field) && !CounterValue(text))
        return FillIn(Translated("Tools", "The %1 cell must hold a whole number from 0 to %2."),
                      {columns.Captions[static_cast<std::size_t>(column - 1)], NumberText(MaxCounter)});
    return std::nullopt;
}

void EmptyTable(AppState& state, RecordKind kind) {
    if (const TableKind* table = TableOf(kind)) {
        // Only the count drops to 0; the store is marked unsaved so that the next save writes the
        // empty table.
        table->SetCount(state, 0);
        state.Unsaved.*table->Entry().Unsaved = true;
    }
}

bool SaveTable(AppState& state, Services& services, RecordKind kind) {
    // When ListChangesRefusedHere answers true, nothing is written and true is returned, as for
    // None below.
    if (ListChangesRefusedHere(state, services)) return true;
    const TableKind* table = TableOf(kind);
    if (table == nullptr) return true;
    state.Unsaved.*table->Entry().Unsaved = true; // SAVE writes the table as it is shown
    return SaveChangedStores(state, services);
}

bool TableUnsaved(const AppState& state, RecordKind kind) {
    const TableKind* table = TableOf(kind);
    return table != nullptr && state.Unsaved.*table->Entry().Unsaved;
}

// The edits are reset too, so a rebuilt grid shows the table as the store holds it. Example: a
// count of 3 gives rows for records {1,2,3}; a count of 0 gives the single blank row {0}.
void RecordGrid::Build(const AppState& state, RecordKind kind) {
    // Kept as a pointer that Cell and Clear read later, so the state must outlive the grid and
    // Build must run before either.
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
    // Needs an earlier Build, since it reuses that state pointer.
    Build(*state_, RecordKind::None);
}

std::string RecordGrid::Cell(std::int64_t row, int column) const {
    // at() throws for a row outside 1..Rows(). An edit wins over the record, also on the blank
    // row, whose source 0 otherwise shows empty text.
    const std::int64_t source = source_.at(static_cast<std::size_t>(row - 1));
    if (const auto edit = edits_.find(Key(source, column)); edit != edits_.end()) return edit->second;
    const TableKind* table = TableOf(kind_);
    if (source == 0 || table == nullptr) return {};
    return table->Read(*state_, source, ColumnsOf(kind_).Fields.at(static_cast<std::size_t>(column - 1)));
}

void RecordGrid::SetCell(std::int64_t row, int column, const std::string& text) {
    // Keyed by the row's record, so removing a row above does not move the edit to another row.
    edits_[Key(source_.at(static_cast<std::size_t>(row - 1)), column)] = text;
}

bool RecordGrid::RemoveRow(std::int64_t row) {
    // Refuses the last remaining row and any row out of range.
    if (Rows() <= 1 || row < 1 || row > Rows()) return false;
    source_.erase(source_.begin() + static_cast<std::ptrdiff_t>(row - 1));
    return true;
}

std::string RecordGrid::RecordsText() const {
    // Two or more rows count as records even when blank; a single row counts only if some cell
    // holds text, since an empty table also shows one row.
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
    // A row's texts are all read before any of them is written back.
    std::vector<std::string> row(columns.Fields.size());
    for (std::int64_t i = 1; i <= Rows(); ++i) {
        // Row i reads record i or a later one, so copying in ascending order never reads a
        // record it has already replaced.
        for (int column = 1; column <= Columns(); ++column)
            row[static_cast<std::size_t>(column - 1)] = Cell(i, column);
        // Each grid column writes back to the store field it shows.
        for (std::size_t c = 0; c < row.size(); ++c) {
            std::string& field = table->Write(state, i, columns.Fields[c]);
            field = std::move(row[c]);
            // A password typed into the grid is kept only as its hash.
            if (kind_ == RecordKind::Player && columns.Fields[c] == PasswordField && !field.empty() &&
                !IsPasswordHash(field))
                field = HashPassword(field);
        }
    }
    // The count becomes the row count. E.g. 5 records with 2 rows removed save as records 1..3
    // with a count of 3.
    table->SetCount(state, Rows());
    state.Unsaved.*table->Entry().Unsaved = true;
}

} // namespace gallowsby
