#include "ui/platform/ReaderFilter.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

#include <memory>

namespace gallowsby {
namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
bool installed = false;

constexpr const char* HiddenProperty = "gallowsbyHiddenFromReaders";
constexpr const char* TrimmedProperty = "gallowsbyHidesChildrenFromReaders";

// A window being built: never shown, so no reader has seen it or holds anything of it. (A window
// that was shown and is hidden now still reports, so that readers never keep stale names of it.)
bool InUnshownWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && !widget->window()->testAttribute(Qt::WA_WState_Created);
}

// Hands an event on to what would have had it without the filter.
void PassOn(QAccessibleEvent* event) {
    if (nextHandler != nullptr) {
        nextHandler(event);
        return;
    }
    // No handler before ours: the platform's bridge takes events only while no handler is installed.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

// A widget as readers see it when some of its children are hidden from them: the other children,
// in the order Qt gives them.
class TrimmedWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Shown().size()); }

    QAccessibleInterface* child(int index) const override {
        const QObjectList shown = Shown();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1 : static_cast<int>(Shown().indexOf(child->object()));
    }

private:
    QObjectList Shown() const {
        QObjectList shown;
        for (QObject* object : widget()->children()) {
            const auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && qobject_cast<const QMenu*>(child) == nullptr &&
                !HiddenFromReaders(child))
                shown.append(object);
        }
        return shown;
    }
};

// While a screen reader listens to keys, Qt's bridge holds every key press, asks the reader whether it
// takes it, and then posts it straight to the widget: past the shortcut map, so no QShortcut fires
// (Ctrl+W, Ctrl+Q, Escape in the help window). This relay gives such a posted press to the shortcut
// of its window that it matches.
class ShortcutRelay : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || event->spontaneous() || !target->isWidgetType())
            return QObject::eventFilter(target, event);
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (QShortcut* shortcut : static_cast<QWidget*>(target)->window()->findChildren<QShortcut*>()) {
            if (!shortcut->isEnabled()) continue;
            for (const QKeySequence& keys : shortcut->keys()) {
                if (keys.matches(pressed) == QKeySequence::ExactMatch) {
                    Q_EMIT shortcut->activated();
                    return true;
                }
            }
        }
        return QObject::eventFilter(target, event);
    }
};

QAccessibleInterface* TrimmedInterface(const QString&, QObject* object) {
    if (!object->isWidgetType() || !object->property(TrimmedProperty).toBool()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The roles Qt gives a frame and a plain widget.
    return new TrimmedWidget(widget,
                             qobject_cast<QFrame*>(widget) ? QAccessible::Border : QAccessible::Client);
}

// The box's text as it is shown: one mask character for each character, nothing for no echo.
QString Masked(const QLineEdit& box, const QString& text) {
    if (box.echoMode() == QLineEdit::NoEcho) return {};
    const int mask = box.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &box);
    return QString(text.size(), QChar(mask));
}

// A text event like `event`, at the same place and caret, carrying other texts.
template <class Event, class... Texts>
std::unique_ptr<QAccessibleEvent> Remade(const Event& event, const Texts&... texts) {
    auto made = std::make_unique<Event>(event.object(), event.changePosition(), texts...);
    made->setCursorPosition(event.cursorPosition());
    return made;
}

} // namespace

std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent* event) {
    const auto* box = qobject_cast<const QLineEdit*>(event->object());
    if (box == nullptr || box->echoMode() == QLineEdit::Normal) return nullptr;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto& inserted = static_cast<const QAccessibleTextInsertEvent&>(*event);
        return Remade(inserted, Masked(*box, inserted.textInserted()));
    }
    case QAccessible::TextRemoved: {
        const auto& removed = static_cast<const QAccessibleTextRemoveEvent&>(*event);
        return Remade(removed, Masked(*box, removed.textRemoved()));
    }
    case QAccessible::TextUpdated: {
        const auto& updated = static_cast<const QAccessibleTextUpdateEvent&>(*event);
        return Remade(updated, Masked(*box, updated.textRemoved()), Masked(*box, updated.textInserted()));
    }
    default:
        return nullptr;
    }
}

namespace {

void FilterUpdate(QAccessibleEvent* event) {
    // A hidden part's changes are dropped, and so are those of a window that is being built and
    // not shown yet: a new game window's hundred construction events would flood a screen reader,
    // which then drops what follows. A window showing or hiding and an object's end still go.
    const QAccessible::Event type = event->type();
    const bool showsOrEnds = type == QAccessible::ObjectShow || type == QAccessible::ObjectHide ||
                             type == QAccessible::ObjectDestroyed;
    if (!showsOrEnds && (HiddenFromReaders(event->object()) || InUnshownWindow(event->object()))) return;
    if (const auto masked = MaskedTextEvent(event)) {
        PassOn(masked.get());
        return;
    }
    PassOn(event);
}

} // namespace

void InstallReaderFilter() {
    if (installed) return;
    installed = true;
    nextHandler = QAccessible::installUpdateHandler(&FilterUpdate);
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ShortcutRelay(application));
}

void HideFromReaders(QWidget* widget) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TrimmedInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    widget->setProperty(HiddenProperty, true);
    if (QWidget* parent = widget->parentWidget()) parent->setProperty(TrimmedProperty, true);
}

bool HiddenFromReaders(const QObject* object) {
    return object != nullptr && object->property(HiddenProperty).toBool();
}

} // namespace gallowsby
