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

// Without a window manager a shown window may never be activated.
constexpr int ShownWaitMs = 500;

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
    if (!window()->isVisible()) {
        pending_ = text;
        return;
    }
    pending_.clear();
    hide();
    setAccessibleName(text);
    show();
}

void Announcer::SayPending() {
    if (!pending_.isEmpty() && window()->isVisible()) Say(std::exchange(pending_, QString()));
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && !pending_.isEmpty()) {
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &Announcer::SayPending);
        else if (event->type() == QEvent::Show)
            QTimer::singleShot(ShownWaitMs, this, &Announcer::SayPending);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gallowsby
