// The word list editor's word listing: a list of word indexes shown as their words, so a million
// words list in a moment.
#pragma once

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace gallowsby {

struct AppState;

class WordListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit WordListModel(const AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void SetWords(std::vector<std::int64_t> words);
    void Clear() { SetWords({}); }
    void Append(std::int64_t word);

private:
    const AppState& state_;
    std::vector<std::int64_t> words_;
};

} // namespace gallowsby
