/*
 * Shows word-table indexes as their words, reading the text only when a view asks for a row.
 * SetWords swaps the whole list under a model reset; Append adds one row with an insert notice.
 */
#include "ui/words/WordListModel.h"

#include "core/store/AppState.h"
#include "core/store/SharedStore.h"
#include "ui/platform/PageText.h"

namespace gallowsby {

WordListModel::WordListModel(const AppState& state, QObject* parent)
    : QAbstractListModel(parent), state_(state) {}

int WordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(words_.size());
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const std::int64_t word = words_[static_cast<std::size_t>(index.row())];
    const std::shared_lock reading(TablesLock()); // server work may be filling the table
    // An index outside 1..WordCount, such as one left after words were removed, shows as empty
    // text instead of reading past the table.
    if (word < 1 || word > state_.WordCount) return QString();
    return FromPage(state_.WordTable[word].Word);
}

void WordListModel::SetWords(std::vector<std::int64_t> words) {
    beginResetModel();
    words_ = std::move(words);
    endResetModel();
}

void WordListModel::Append(std::int64_t word) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    words_.push_back(word);
    endInsertRows();
}

} // namespace gallowsby
