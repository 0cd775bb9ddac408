// A read-only table of texts under a row of column headings, for figures that a screen reader
// reads as a table (the progress window's charts in numbers). The columns after the first hold
// numbers and are aligned right.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace gallowsby {

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TextTableModel(QStringList headings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces every row; a row shorter than the headings leaves its last cells empty.
    void SetRows(QList<QStringList> rows);

private:
    QStringList headings_;
    QList<QStringList> rows_;
};

} // namespace gallowsby
