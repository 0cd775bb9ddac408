// Where the four stores live: the data folder's files, or a server that several computers share.
// The program chooses the home once, where it is wired (AppState::SetHome); the screens, the rules
// and the record tool go through this interface and never ask which home it is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gallowsby {

struct AppState;
struct Services;
class PasswordKeeper;

// What a change of the word list came to.
enum class StoreResult {
    Done,
    NotDone, // the user was told why; the stores are as they were
    Ended,   // a store error ended the program
};

class StoreHome {
public:
    virtual ~StoreHome() = default;

    // Which home, for messages: the data folder, or which server (never a password).
    virtual std::string Where(const AppState& state) const = 0;

    // The start's read of the four stores, with no unsaved change left. False, after the message,
    // when they could not be read: the program ends, and nothing may be written over them.
    virtual bool Load(AppState& state, Services& services) = 0;

    // Reads what other computers did since into the tables that have no unsaved change, so a screen
    // shows it; true when a table was read again. A home that cannot be read now is left for the
    // next save to report.
    virtual bool Refresh(AppState& state) = 0;

    // Writes the stores AppState::Unsaved names, so the home keeps describing one state; the flags
    // say afterwards what is still unsaved (the user was told why). False only when a store error
    // ended the program.
    virtual bool SaveChanged(AppState& state, Services& services) = 0;

    // The progress screen's save before the program ends: step(caption) says, in English, what is
    // being written before it is. False only when a store error ended the program.
    virtual bool SaveAll(AppState& state, Services& services,
                         const std::function<void(const char* caption)>& step) = 0;

    // Makes the four tables of state this home's whole content (a copy from another home). False,
    // after the message, when they were not all written. A server that holds records already
    // refuses (ServerFault).
    virtual bool TakeAll(AppState& state, Services& services) = 0;

    // Reads the word list again, as it is in the home (a cancelled word import).
    virtual bool ReloadWords(AppState& state, Services& services) = 0;

    // Replaces the word list with AppState::WordText, a list that reads without a store error, and
    // reads it into the table.
    virtual StoreResult ReplaceWords(AppState& state, Services& services) = 0;

    // What the progress screen says before the program ends with stores still unsaved: where they
    // are, and that this session's changes to them will be lost.
    virtual std::string UnsavedChangesLostMessage(const AppState& state) const = 0;

    // From how many games on only retiring a player is offered: the limit of a game file; a home
    // with no such limit returns more than a full game table.
    virtual std::int64_t RetireOnlyFrom() const = 0;

    // Where the home keeps the passwords from this copy; none: the tables hold them.
    virtual PasswordKeeper* Passwords() { return nullptr; }

    // Why this copy may not change the word list or edit the records directly (a pupil's connection
    // to a classroom: only the teacher's may); nothing when it may.
    virtual std::optional<std::string> ListChangesRefused() const { return std::nullopt; }
};

// The data folder's files, below AppState::AppFolder (the paths InitSettings set).
StoreHome& FileHome();
// The store files of folder (ending with the path separator): a copy's source or target.
std::unique_ptr<StoreHome> FolderHome(const std::string& folder);

} // namespace gallowsby
