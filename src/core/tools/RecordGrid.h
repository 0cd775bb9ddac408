// The record layout tool's grid: a working copy of one table, one row per record and one column
// per field shown. Rows refer to their table records until edited, so a million words cost a
// million row numbers, not a copy of every text.
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace gallowsby {

enum class RecordKind { None, Game, Player, Stats, Word };

// "PROHMGame", "PROHMPlayerList", "PROHMStats", "PROHMWordList"; anything else is None.
RecordKind KindOf(const std::string& name);
// The drop-down's entries: the placeholder, then the four record types.
const std::vector<std::string>& RecordTypeItems();

// Column captions (columns 1 onward) and the record field behind each.
struct GridColumns {
    std::vector<std::string> Captions;
    std::vector<int> Fields; // 0-based field numbers of the record
};
const GridColumns& ColumnsOf(RecordKind kind);

// Why a cell cannot hold this text, or nothing: a ";" or a line break would break the store
// file, and the scrambled stores lose some characters.
std::optional<std::string> CellTextProblem(RecordKind kind, const std::string& text);
// The same for the cell in grid column `column` (from 1), and a blank last field of the last
// record, which the file could not give back (the file's empty last token is not read); other
// records' blank fields are followed by a separator and read back.
std::optional<std::string> CellTextProblem(RecordKind kind, int column, const std::string& text,
                                           bool lastRecord);

// Sets the count of the kind's table to 0 ("Delete All Records"); records keep their text.
void EmptyTable(AppState& state, RecordKind kind);
// Writes the kind's store to the home, with any other change still unsaved; false when a store error
// ended the program.
bool SaveTable(AppState& state, Services& services, RecordKind kind);
// True when the kind's table holds changes its file does not have (its last write failed).
bool TableUnsaved(const AppState& state, RecordKind kind);

class RecordGrid {
public:
    // Rows for records 1..count; a table with no record, and the placeholder, show one blank row.
    void Build(const AppState& state, RecordKind kind);
    void Clear();

    RecordKind Kind() const { return kind_; }
    std::int64_t Rows() const { return static_cast<std::int64_t>(source_.size()); }
    int Columns() const { return static_cast<int>(ColumnsOf(kind_).Fields.size()); }
    // row and column from 1.
    std::string Cell(std::int64_t row, int column) const;
    void SetCell(std::int64_t row, int column, const std::string& text);
    // False when the row is the only one: a grid keeps one data row.
    bool RemoveRow(std::int64_t row);
    // The "number of records" text: rows, or for a single row "1" or "0" by whether it holds text.
    std::string RecordsText() const;
    // Copies every row into the table's records 1..rows and sets the count. A player's password
    // that is not yet a hash is stored as its hash.
    void SaveTo(AppState& state) const;

private:
    const AppState* state_ = nullptr;
    RecordKind kind_ = RecordKind::None;
    std::vector<std::int64_t> source_; // table record of each row; 0 for the blank row
    std::unordered_map<std::uint64_t, std::string> edits_;
};

} // namespace gallowsby
