// The record layout tool's grid as a table model: the row numbers stand in the vertical header,
// the field captions in the horizontal one.
#pragma once

#include "core/tools/RecordGrid.h"

#include <QAbstractTableModel>

namespace gallowsby {

class RecordGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void Build(const AppState& state, RecordKind kind);
    void SetCell(int row, int column, const std::string& text);
    bool RemoveRow(int row);
    const RecordGrid& Grid() const { return grid_; }

private:
    RecordGrid grid_;
};

} // namespace gallowsby
