// A second home for the four stores: a server that several computers share. With one attached to
// AppState::Shared, a start reads the tables from it instead of the files, every change is sent to
// it as one transaction (SaveChangedStores), and the screens that must show what other computers
// did re-read it first (RefreshShared).
#pragma once

#include <stdexcept>
#include <string>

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

class SharedStore {
public:
    virtual ~SharedStore() = default;
    // Which server, for messages: never a password.
    virtual std::string Where() const = 0;
    // Reads what the server holds now into the tables of the stores with no unsaved change.
    // Throws ServerFault.
    virtual void Refresh(AppState& state) = 0;
    // Sends the changes of the stores AppState::Unsaved names as one transaction.
    virtual SendOutcome Send(AppState& state) = 0;
};

} // namespace gallowsby
