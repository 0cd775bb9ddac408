// Replacing the word list with a text file the user picks.
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"

namespace gallowsby {

enum class ImportOutcome {
    Reloaded,   // cancelled or blank: the current word file was read again
    Unreadable, // not a word list the program takes (unreadable, letters outside the page): unchanged
    NotWritten, // the new word file could not be written (the user was told): unchanged
    Replaced,   // the word file was replaced and read; the program must close to save
    Ended       // a store error ended the program
};

ImportOutcome ImportWordFile(AppState& state, Services& services);

} // namespace gallowsby
