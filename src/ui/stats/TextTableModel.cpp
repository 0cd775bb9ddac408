/*
 * Holds rows of ready-made strings under a fixed list of headings; the headings given at
 * construction set the column count. SetRows swaps in the rows with a model reset. data returns
 * the same text for the display role and the accessible role. The first column is aligned left and
 * the rest right, and the vertical header numbers the rows from 1.
 */
#include "ui/stats/TextTableModel.h"

#include <utility>

namespace gallowsby {

TextTableModel::TextTableModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)) {}

int TextTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    // Checks the row against rows_ and the column against the headings, not against the row's own
    // length.
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= headings_.size()) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
    // AccessibleTextRole returns the display text, so a screen reader reads the same cell
    // contents.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const QStringList& row = rows_[index.row()];
    // A row with fewer cells than there are headings yields empty strings in its missing cells.
    return index.column() < row.size() ? row[index.column()] : QString();
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Horizontal) return section < headings_.size() ? headings_[section] : QVariant();
    // Row numbers start at 1: section 0 is labelled 1.
    return section < rows_.size() ? QVariant(section + 1) : QVariant();
}

void TextTableModel::SetRows(QList<QStringList> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

} // namespace gallowsby
