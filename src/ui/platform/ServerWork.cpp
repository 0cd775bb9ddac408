/*
 * Runs server work on a thread of its own while the window's thread waits in a local event loop
 * that holds back user input, and routes the core's log messages to Qt logging categories.
 * RunOffWindowThread wraps the work in a QThread, catches any exception into an exception_ptr
 * shared with the caller, and waits until the thread's finished signal quits the loop. A
 * single-shot timer sets the busy cursor only if the work outlasts BusyAfterMs.
 * InstallServerWorkAndLog hands both functions to the core.
 */
#include "ui/platform/ServerWork.h"

#include "core/services/Log.h"
#include "core/store/SharedStore.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>
#include <string>

namespace gallowsby {
namespace {

// Each area logs under its own category, so Qt's logging rules can switch one area's warnings on
// or off by name.
Q_LOGGING_CATEGORY(StoreLog, "gallowsby.store")
Q_LOGGING_CATEGORY(ServerLog, "gallowsby.server")
Q_LOGGING_CATEGORY(SoundLog, "gallowsby.sound")
Q_LOGGING_CATEGORY(ReaderLog, "gallowsby.reader")

void ToQtLog(LogArea area, std::string_view message) {
    // The text is decoded as UTF-8 with its explicit length, so a view that is not null-terminated
    // is read only up to its size.
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    switch (area) {
    case LogArea::Store:
        qCWarning(StoreLog).noquote() << text;
        break;
    case LogArea::Server:
        qCWarning(ServerLog).noquote() << text;
        break;
    case LogArea::Sound:
        qCWarning(SoundLog).noquote() << text;
        break;
    case LogArea::ScreenReader:
        qCWarning(ReaderLog).noquote() << text;
        break;
    }
}

// After this long the busy pointer shows: a refresh that answers at once does not flicker it.
constexpr int BusyAfterMs = 150;

} // namespace

void RunOffWindowThread(const std::function<void()>& work) {
    auto* application = QCoreApplication::instance();
    // Without an application, or off the window's thread, there is no window loop to keep running,
    // so the work runs inline and its exceptions pass straight through.
    if (application == nullptr || QThread::currentThread() != application->thread()) {
        work();
        return;
    }
    std::exception_ptr failure;
    // The exception is caught on the worker because one escaping a thread's function ends the
    // program; work and failure live on this frame, which is not left before worker->wait()
    // returns.
    const std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    // Queued, so the quit arrives through this thread's event queue; a thread that finishes before
    // loop.exec() starts still quits the loop once it runs.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    bool busy = false;
    QTimer pointer;
    pointer.setSingleShot(true);
    // The cursor is set only under a QGuiApplication, and busy records it so it is restored
    // exactly once.
    QObject::connect(&pointer, &QTimer::timeout, &pointer, [&busy] {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
            busy = true;
        }
    });
    pointer.start(BusyAfterMs);
    worker->start();
    // Painting, timers and screen readers go on; keys and clicks wait for the work's end.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted just before the thread ends, so wait() lets it stop fully before the
    // unique_ptr deletes it.
    worker->wait();
    pointer.stop();
    if (busy) QGuiApplication::restoreOverrideCursor();
    // The work's exception is rethrown on the caller's thread only after the cursor is restored.
    if (failure) std::rethrow_exception(failure);
}

void InstallServerWorkAndLog() {
    InstallServerWorkRunner(RunOffWindowThread);
    InstallLogSink(ToQtLog);
}

} // namespace gallowsby
