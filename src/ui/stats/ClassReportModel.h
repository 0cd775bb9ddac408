// The class at a glance as a table model: one row per player, the figures shown with the locale's
// separators, and under SortRole the values themselves, so that numbers sort as numbers and dates
// as dates behind a QSortFilterProxyModel.
#pragma once

#include "core/stats/ClassReport.h"
#include "core/store/Formats.h"

#include <QAbstractTableModel>

#include <vector>

namespace gallowsby {

class ClassReportModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Player,
        Status,
        Completed,
        Quit,
        Wins,
        Losses,
        ShareWon,
        Best,
        Worst,
        LastPlayed,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit ClassReportModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes the rows; numbers are shown in `style`, dates "m/d/yy" joined by `dateSeparator`.
    void SetRows(std::vector<ClassRow> rows, NumberStyle style, std::string dateSeparator);
    const std::vector<ClassRow>& Rows() const { return rows_; }

private:
    QVariant Shown(const ClassRow& row, int column) const;
    static QVariant SortValue(const ClassRow& row, int column);

    std::vector<ClassRow> rows_;
    NumberStyle style_;
    std::string dateSeparator_ = "/";
};

} // namespace gallowsby
