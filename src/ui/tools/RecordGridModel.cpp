/*
 * Shows a RecordGrid as a flat Qt table. Qt counts rows and columns from 0 while the grid counts
 * from 1, so every call into grid_ adds one. Build resets the whole model, SetCell signals one
 * changed cell, RemoveRow signals one removed row, and cell reads take the shared tables lock.
 */
#include "ui/tools/RecordGridModel.h"

#include "core/store/SharedStore.h"
#include "ui/platform/PageText.h"

namespace gallowsby {

RecordGridModel::RecordGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int RecordGridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a child level, which a flat table lacks, so it has no rows.
    return parent.isValid() ? 0 : static_cast<int>(grid_.Rows());
}

int RecordGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.Columns();
}

QVariant RecordGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const std::shared_lock reading(TablesLock()); // server work may be filling the table
    // Qt's cell (0, 0) reads the grid's cell (1, 1).
    return FromPage(grid_.Cell(index.row() + 1, index.column() + 1));
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1: section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    const auto& captions = ColumnsOf(grid_.Kind()).Captions;
    // A column without a caption gets an empty header.
    if (section < 0 || section >= static_cast<int>(captions.size())) return {};
    return FromPage(captions[static_cast<std::size_t>(section)]);
}

void RecordGridModel::Build(const AppState& state, RecordKind kind) {
    beginResetModel();
    grid_.Build(state, kind);
    endResetModel();
}

void RecordGridModel::SetCell(int row, int column, const std::string& text) {
    grid_.SetCell(row + 1, column + 1, text);
    const QModelIndex cell = index(row, column);
    Q_EMIT dataChanged(cell, cell);
}

bool RecordGridModel::RemoveRow(int row) {
    // The last row is kept: with Rows() at 1 this refuses, as it does an index outside the table.
    if (grid_.Rows() <= 1 || row < 0 || row >= rowCount()) return false;
    beginRemoveRows(QModelIndex(), row, row);
    grid_.RemoveRow(row + 1);
    endRemoveRows();
    return true;
}

} // namespace gallowsby
