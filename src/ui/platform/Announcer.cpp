/*
 * Speaks texts to screen readers through a hidden one-pixel widget that assistive tools see as a
 * notification. Say either shows the text at once, by renaming the widget and showing it again, or
 * keeps it in pending_. The filter on the top window times its shows in shown_, and a single-shot
 * timer then passes the waiting text to SayPending, which checks the window again before handing
 * it back to Say.
 */
#include "ui/platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace gallowsby {
namespace {

QAccessibleInterface* AnnouncerInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

constexpr qint64 ShownWaitMs = 500;

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&AnnouncerInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // readers take only a shown object as showing; it paints nothing
    hide();
    window()->installEventFilter(this);
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty()) return;
    if (!window()->isVisible() || !shown_.isValid()) {
        pending_ = text; // said once the window shows
        return;
    }
    // Example: the window was shown 200 ms ago, so the text waits and a timer fires in 300 ms. A
    // second text in that time replaces the first, and each later timer finds pending_ empty and
    // does nothing.
    if (const qint64 shownFor = shown_.elapsed(); shownFor < ShownWaitMs) {
        pending_ = text;
        QTimer::singleShot(static_cast<int>(ShownWaitMs - shownFor), Qt::PreciseTimer, this,
                           &Announcer::SayPending);
        return;
    }
    pending_.clear();
    // Hiding first makes the notification appear anew, so even a repeated text is read again.
    hide();
    setAccessibleName(text);
    show();
}

void Announcer::SayPending() {
    if (!pending_.isEmpty() && window()->isVisible() && shown_.isValid() && shown_.elapsed() >= ShownWaitMs)
        Say(std::exchange(pending_, QString()));
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Show) {
        shown_.start();
        if (!pending_.isEmpty())
            QTimer::singleShot(static_cast<int>(ShownWaitMs), Qt::PreciseTimer, this, &Announcer::SayPending);
    } else if (watched == window() && event->type() == QEvent::Hide) {
        // Once the window hides, later texts wait for its next Show.
        shown_.invalidate();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gallowsby
