// What a home of the stores that several computers share (a server) has beside StoreHome: its
// faults, what became of a change sent to it, the keeper of the passwords, and the runner that
// keeps the windows painting while it works.
#pragma once

#include <functional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

struct AppState;

// The server could not be reached or read; what() says which server and why.
class ServerFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class SendStatus {
    Sent,    // committed; the flags are cleared
    Refused, // a rule that spans computers refused it (a name another computer just took, ...)
    Lost,    // the connection failed: nothing was written, the flags stay set for a retry
};

struct SendOutcome {
    SendStatus Status = SendStatus::Sent;
    std::string Message; // for Refused and Lost: what to tell the user
};

// A server that keeps the passwords from this copy (a pupil's connection reads none): the checks
// that need them are asked of it. Each throws ServerFault when the server cannot answer.
class PasswordKeeper {
public:
    virtual ~PasswordKeeper() = default;
    // True when typed is the password of the player named name; the proof is kept for what that
    // player's copy sends next (games, a retirement, a new password).
    virtual bool Verify(const std::string& name, std::string_view typed) = 0;
    // True when any player, retired ones too, holds typed.
    virtual bool Taken(std::string_view typed) = 0;
    // The roster salt for a new password's hash; empty while the roster has no hash.
    virtual std::vector<unsigned char> RosterSalt() = 0;
};

// Server work away from the window's thread: the program installs a runner that keeps its windows
// painting and answering while the work runs; without one (tests, the command line) the work runs
// at once on the calling thread. An exception of the work reaches the caller.
// While it runs, the window's thread only paints and answers screen readers; where that reads the
// tables (a list's rows), it holds TablesLock() shared, and server work holds it alone for the
// moment it writes them.
using ServerWorkRunner = void (*)(const std::function<void()>& work);
void InstallServerWorkRunner(ServerWorkRunner runner);
void RunServerWork(const std::function<void()>& work);
std::shared_mutex& TablesLock();

} // namespace gallowsby
