/*
 * Keeps the text typed into password boxes out of the events that screen readers hear.
 * InstallPasswordPrivacy puts FilterUpdate in front of the accessibility update handler and
 * remembers the previous handler. FilterUpdate asks MaskedTextEvent for a masked copy of each
 * event and gives PassOn either that copy or the original. PassOn delivers to the remembered
 * handler, or to Qt's bridge when there was none.
 */
#include "ui/platform/PasswordPrivacy.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

#include <memory>

namespace gallowsby {
namespace {

// The handler that was installed before ours; null when none was.
QAccessible::UpdateHandler nextHandler = nullptr;
bool installed = false;

// Declared ahead because PassOn must reinstall it after handing an event to the bridge.
void FilterUpdate(QAccessibleEvent* event);

// Hands an event on to what would have had it without the filter.
void PassOn(QAccessibleEvent* event) {
    if (nextHandler != nullptr) {
        nextHandler(event);
        return;
    }
    // No handler before ours: the platform's bridge takes events only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    // Reinstalling here keeps the filter in front for every later event; without it, later
    // password text would reach the bridge unmasked.
    QAccessible::installUpdateHandler(&FilterUpdate);
}

// The box's text as it is shown: one mask character for each character, nothing for no echo.
QString Masked(const QLineEdit& box, const QString& text) {
    if (box.echoMode() == QLineEdit::NoEcho) return {};
    const int mask = box.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &box);
    // Text "abc" with mask '*' becomes "***"; the length counts UTF-16 units, as QString::size
    // does.
    return QString(text.size(), QChar(mask));
}

} // namespace

std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent* event) {
    const auto* box = qobject_cast<const QLineEdit*>(event->object());
    // Objects that are not line edits, and boxes in normal echo mode, get nullptr, so their events
    // pass on unchanged.
    if (box == nullptr || box->echoMode() == QLineEdit::Normal) return nullptr;
    QObject* object = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        // This cast is sound only because the type was checked by the case label; each case casts
        // to its own event class.
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        auto masked = std::make_unique<QAccessibleTextInsertEvent>(object, inserted->changePosition(),
                                                                   Masked(*box, inserted->textInserted()));
        // The constructor takes only the position and texts, so the caret is copied separately to
        // keep the reader's cursor where the box has it.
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
    // The masked copy lives until PassOn returns and is then freed; the original event is left
    // untouched.
    if (const auto masked = MaskedTextEvent(event)) {
        PassOn(masked.get());
        return;
    }
    PassOn(event);
}

} // namespace

void InstallPasswordPrivacy() {
    // Without this guard a second call would remember FilterUpdate itself as the next handler, and
    // PassOn would call it endlessly.
    if (installed) return;
    installed = true;
    nextHandler = QAccessible::installUpdateHandler(&FilterUpdate);
}

} // namespace gallowsby
