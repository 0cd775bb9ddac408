// The four store files. Each file is one line: every field of records 1..count, each followed by
// ";" but the last, then CR LF. The player and statistics files are scrambled character by
// character. Readers also accept the fields spread over several lines.
//
// Every procedure traps its own errors (a table overflow, a line with too many tokens, a
// character that cannot be scrambled): it shows the store's message and ends the program at once.
// They return false only in that case, which a test double of IProgramEnd lets a caller see.
// Only a missing file is an empty store: a file that cannot be read (no permission, a folder, a
// FIFO) ends the program with the store's message, the file and the reason, before anything is
// written. A save whose text would not read back to the same number of records keeps the old file.
// A file whose bytes are not whole records (a NUL byte and what follows it, fields that do not
// complete a record, a statistics counter that is no whole number in range) is read as far as it
// goes: the user is told what was skipped, the file as it was is kept as "<name>.damaged-<date>"
// (never overwritten), and a damaged counter reads 0.
//
// A writer leaves its store's flag in AppState::Unsaved set when the file was not written (the
// text would not read back, or the write failed and the user chose Cancel), and clears it when it
// was; a reader clears it.
#pragma once

#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/StoreTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gallowsby {

// Scrambling: plain code minus the offset when writing, raw code plus the offset when reading.
// Reading drops LF, CR, space, NUL and TAB first. The offset is chosen so that letters, digits
// and every punctuation mark the program writes itself survive a save and a load; of the
// printable characters only the apostrophe does not.
inline constexpr int ScrambleOffset = 7;

// Throws RunTimeError when a character would fall outside 0..255.
std::string Scramble(std::string_view plain);
std::string Unscramble(std::string_view raw);
// True when the character survives a save and a load of a scrambled store.
bool SurvivesScrambling(char c);

// Writes the store's file from its table, or reads its table from its file (a word file that is
// not there yet reads the shipped list, AppState::StarterWordText, when there is one).
bool SaveStoreFile(AppState& state, Services& services, StoreKind kind);
bool LoadStoreFile(AppState& state, Services& services, StoreKind kind);
// Fills the word table from AppState::WordText (named `source` in a store error) instead of the file.
bool LoadWordText(AppState& state, Services& services, const std::string& source);

// The journal of a save of several stores at once, in the data folder (ending with "/").
std::string JournalIn(const std::string& appFolder);
// Completes a save of several stores that a crash interrupted, then removes its journal; run at the
// start, before anything is read and before the temporary files are removed. Returns how many files
// it renamed.
int CompleteInterruptedStoreSave(const std::string& appFolder);

// Shows a store error and ends the program; false for the caller to stop on.
bool EndOnStoreError(Services& services, const std::string& message);

// Writes every store that AppState::Unsaved names to the state's home (StoreHome::SaveChanged), with
// the messages of any save (a failed write offers Retry). Used after every change: a finished or quit
// game, a roster change, a word list edit. False only when a store error ended the program.
bool SaveChangedStores(AppState& state, Services& services);

// Reads what other computers did into the tables that have no unsaved change, so a screen shows it
// (StoreHome::Refresh); true when a table was read again.
bool RefreshStores(AppState& state);

// True when this copy may not change the word list or edit the records directly (a pupil's
// connection to a classroom server): the user is told why, any such change in the tables is dropped
// and they read what the home holds.
bool ListChangesRefusedHere(AppState& state, Services& services);

// Reads the four stores from one home into state and makes them the whole content of another (a
// FolderHome points state at its own folder). False, after the message, when it did not happen.
bool CopyStores(StoreHome& from, StoreHome& to, AppState& state, Services& services);

// True when text, read as a word file, would load without a store error.
bool WordTextIsReadable(const std::string& text);

// Gives statistics record `position` its starting values: Player and HostNumber empty, every
// blank counter "0"; counters that hold a value keep it.
void InitStatsRecord(AppState& state, std::int64_t position);

} // namespace gallowsby
