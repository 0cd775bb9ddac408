// A second start on a data folder hands over to the copy that runs there: the running copy
// listens on a local socket in the user's runtime folder, named after the data folder, and brings
// its frontmost window to the front when a later copy knocks. A knock is one short line: a client
// that sends a longer one, or stays silent for a few seconds, is dropped.
#pragma once

#include <QObject>
#include <QString>

#include <string>

class QLocalServer;

namespace gallowsby {

// The socket path of a data folder's running copy.
QString RunningCopySocket(const std::string& folder);

// In the copy that holds the data folder's lock: answers the knocks of later copies.
class RunningCopyServer : public QObject {
public:
    explicit RunningCopyServer(const std::string& folder, QObject* parent = nullptr);
    bool Listening() const;

private:
    void Answer();

    QLocalServer* server_;
};

// In a later copy: asks the running copy to show its window; true when it did.
bool AskRunningCopyToShow(const std::string& folder);

// The window a returning user wants to see: a modal dialog first, else the active window, else
// the last visible window of the program.
QWidget* FrontmostWindow();

} // namespace gallowsby
