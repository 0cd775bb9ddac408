/*
 * Shows the class report as a flat table. SetRows replaces all rows at once with a model reset.
 * The data method serves the formatted text from Shown under DisplayRole and raw values from
 * SortValue under SortRole. When a column has no raw value, it falls back to the shown text.
 * Number columns are aligned right and the others left.
 */
#include "ui/stats/ClassReportModel.h"

#include "core/text/Translation.h"
#include "ui/platform/PageText.h"

#include <utility>

namespace gallowsby {

ClassReportModel::ClassReportModel(QObject* parent) : QAbstractTableModel(parent) {}

int ClassReportModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: no item has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ClassReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

void ClassReportModel::SetRows(std::vector<ClassRow> rows, NumberStyle style, std::string dateSeparator) {
    // A reset rather than per-row signals, because the whole set is replaced; the proxy and the
    // view re-read everything.
    beginResetModel();
    rows_ = std::move(rows);
    style_ = style;
    dateSeparator_ = std::move(dateSeparator);
    endResetModel();
}

QVariant ClassReportModel::Shown(const ClassRow& row, int column) const {
    // Counts go through FormatGrouped, so 12345 is shown with the thousands separator of `style_`.
    const auto count = [this](std::int64_t value) {
        return FromPage(FormatGrouped(static_cast<double>(value), style_));
    };
    switch (column) {
    case Player:
        return FromPage(row.Player);
    case Status:
        return row.Retired ? tr("Retired") : tr("Active");
    case Completed:
        return count(row.Completed);
    case Quit:
        return count(row.Quit);
    case Wins:
        return count(row.Wins);
    case Losses:
        return count(row.Losses);
    case ShareWon:
        // A player with no share gets a blank cell; otherwise the share is shown with one decimal
        // place.
        return row.ShareWon ? FromPage(FormatNumber(*row.ShareWon, 1, 1, false, style_)) : QString();
    case Best:
        return row.Best.empty() ? QString() : FromPage(ShownCategory(row.Best));
    case Worst:
        return row.Worst.empty() ? QString() : FromPage(ShownCategory(row.Worst));
    case LastPlayed:
        return row.LastPlayed ? FromPage(FormatDate(*row.LastPlayed, dateSeparator_, false)) : QString();
    default:
        return {};
    }
}

// Only the count, share and date columns return a raw value. Player, Status, Best and Worst return
// an invalid variant, so data falls back to their displayed text.
QVariant ClassReportModel::SortValue(const ClassRow& row, int column) {
    switch (column) {
    case Completed:
        return static_cast<qlonglong>(row.Completed);
    case Quit:
        return static_cast<qlonglong>(row.Quit);
    case Wins:
        return static_cast<qlonglong>(row.Wins);
    case Losses:
        return static_cast<qlonglong>(row.Losses);
    case ShareWon:
        return row.ShareWon.value_or(-1.0); // no finished game sorts below 0 %
    case LastPlayed:
        return row.LastPlayed ? DateKey(*row.LastPlayed) : 0; // never played sorts first
    default:
        return {};
    }
}

QVariant ClassReportModel::data(const QModelIndex& index, int role) const {
    // Rejects rows and columns out of range before rows_ is indexed.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const ClassRow& row = rows_[static_cast<std::size_t>(index.row())];
    // The range relies on the enum order: Completed, Quit, Wins, Losses and ShareWon lie between
    // its ends. Reordering the enum changes which columns align right.
    const bool number = index.column() >= Completed && index.column() <= ShareWon;
    switch (role) {
    case Qt::DisplayRole:
        return Shown(row, index.column());
    case SortRole: {
        QVariant value = SortValue(row, index.column());
        return value.isValid() ? value : Shown(row, index.column());
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ClassReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and roles other than display fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Player:
        return tr("Player");
    case Status:
        return tr("Status");
    case Completed:
        return tr("Completed");
    case Quit:
        return tr("Quit");
    case Wins:
        return tr("Wins");
    case Losses:
        return tr("Losses");
    case ShareWon:
        return tr("Won %");
    case Best:
        return tr("Best at");
    case Worst:
        return tr("Worst at");
    case LastPlayed:
        return tr("Last played");
    default:
        return {};
    }
}

} // namespace gallowsby
