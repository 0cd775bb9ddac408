#include "app/GallowsbyApplication.h"

#include "ui/platform/AppIdentity.h"
#include "ui/platform/ReaderFilter.h"
#include "ui/platform/ProgramStyle.h"
#include "ui/platform/Twips.h"

#include <QKeyEvent>
#include <QSessionManager>
#include <QShortcut>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace gallowsby {
namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

GallowsbyApplication::GallowsbyApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Gallowsby"));
    setApplicationVersion(QString::fromLatin1(AppVersion));
    setDesktopFileName(QString::fromLatin1(AppId));
    setWindowIcon(AppIcon());
    InstallProgramStyle();
    InstallReaderFilter();
    FitProgramToScreen(font()); // a screen scaled beyond 1280x720 shrinks the windows to fit
}

bool GallowsbyApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (TakeProgramKey(receiver, event)) return true;
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        if (errorHandler_) errorHandler_();
        return false;
    }
}

void GallowsbyApplication::SetEndHandler(std::function<void()> handler) {
    endHandler_ = std::move(handler);
    if (signalPipe[0] >= 0) return; // watched already
    connect(this, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { RunEndHandler(); });
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        RunEndHandler();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
}

// A key press that no window's own shortcut took reaches its widget here, before any filter of the
// widget (the new player's name box refuses control characters): Ctrl+Q ends the program as the
// desktop's logout does, Ctrl+W closes the window the key was typed in.
bool GallowsbyApplication::TakeProgramKey(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    QWidget* window = static_cast<QWidget*>(receiver)->window();
    // A window's own shortcut for the keys acts as it does (a press posted past the shortcut map
    // reaches it through the reader filter's relay).
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        for (const QKeySequence& sequence : shortcut->keys())
            if (sequence.matches(QKeySequence(keys)) == QKeySequence::ExactMatch) return false;
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Q)) {
        // Queued: the handler closes windows, among them the one whose key press this is.
        QMetaObject::invokeMethod(this, &GallowsbyApplication::RunEndHandler, Qt::QueuedConnection);
        return true;
    }
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_W)) {
        window->close();
        return true;
    }
    return false;
}

void GallowsbyApplication::RunEndHandler() {
    if (endHandler_) endHandler_();
}

} // namespace gallowsby
