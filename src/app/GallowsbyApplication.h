// The QApplication of the program, with the last guard against errors: an exception that
// escapes an event handler takes the error shutdown instead of ending the process.
#pragma once

#include <QApplication>

#include <functional>

namespace gallowsby {

class GallowsbyApplication : public QApplication {
public:
    GallowsbyApplication(int& argc, char** argv);

    void SetErrorHandler(std::function<void()> handler) { errorHandler_ = std::move(handler); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void()> errorHandler_;
};

} // namespace gallowsby
