// Changes to the word list that keep its order.
#pragma once

#include "store/AppState.h"

namespace gallowsby {

// Removes word `index`: every later record moves down one place and WordCount drops by one.
void RemoveWordAt(AppState& state, std::int64_t index);

} // namespace gallowsby
