/*
 * Deletes one word from the 1-based table by shifting each later record down one place.
 */
#include "words/WordList.h"

namespace gallowsby {

void RemoveWordAt(AppState& state, std::int64_t index) {
    if (index < 1 || index > state.WordCount) throw RunTimeError("no such word");
    for (std::int64_t i = index; i < state.WordCount; ++i) state.WordTable[i] = std::move(state.WordTable[i + 1]);
    --state.WordCount;
}

} // namespace gallowsby
