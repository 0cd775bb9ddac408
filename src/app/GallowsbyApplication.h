// The QApplication of the program, with the last guard against errors: an exception that
// escapes an event handler takes the error shutdown instead of ending the process. Signals that
// ask the program to end, and the desktop's logout, run the normal save.
#pragma once

#include <QApplication>

#include <functional>

namespace gallowsby {

class GallowsbyApplication : public QApplication {
public:
    GallowsbyApplication(int& argc, char** argv);

    void SetErrorHandler(std::function<void()> handler) { errorHandler_ = std::move(handler); }
    // SIGTERM, SIGHUP, SIGINT and the desktop's logout call handler on the GUI thread (the signal
    // handler only writes a byte to a pipe that a socket notifier watches).
    void SetEndHandler(std::function<void()> handler);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool TakeProgramKey(QObject* receiver, QEvent* event);
    void RunEndHandler();

    std::function<void()> errorHandler_;
    std::function<void()> endHandler_;
};

} // namespace gallowsby
