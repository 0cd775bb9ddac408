#include "ui/platform/ReaderFilter.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>

#include <memory>

namespace gallowsby {
namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
bool installed = false;

constexpr const char* HiddenProperty = "gallowsbyHiddenFromReaders";
constexpr const char* TrimmedProperty = "gallowsbyHidesChildrenFromReaders";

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

} // namespace

std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent* event) {
    const auto* box = qobject_cast<const QLineEdit*>(event->object());
    if (box == nullptr || box->echoMode() == QLineEdit::Normal) return nullptr;
    QObject* object = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        auto masked = std::make_unique<QAccessibleTextInsertEvent>(object, inserted->changePosition(),
                                                                   Masked(*box, inserted->textInserted()));
        masked->setCursorPosition(inserted->cursorPosition());
        return masked;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        auto masked = std::make_unique<QAccessibleTextRemoveEvent>(object, removed->changePosition(),
                                                                   Masked(*box, removed->textRemoved()));
        masked->setCursorPosition(removed->cursorPosition());
        return masked;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        auto masked = std::make_unique<QAccessibleTextUpdateEvent>(object, updated->changePosition(),
                                                                   Masked(*box, updated->textRemoved()),
                                                                   Masked(*box, updated->textInserted()));
        masked->setCursorPosition(updated->cursorPosition());
        return masked;
    }
    default:
        return nullptr;
    }
}

namespace {

void FilterUpdate(QAccessibleEvent* event) {
    // A hidden part's changes are dropped; its end still goes, so that the bridge forgets it.
    if (event->type() != QAccessible::ObjectDestroyed && HiddenFromReaders(event->object())) return;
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
