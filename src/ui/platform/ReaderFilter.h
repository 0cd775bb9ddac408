// What screen readers are told, filtered in one place in front of the accessibility bridge:
// - Typed passwords never reach them. Qt's line edit reports every inserted, removed or replaced
//   piece of text in the clear, also in password mode, and a reader speaks it; the filter hands
//   those reports on with the box's mask instead.
// - Parts of a picture made of widgets (the board's cells) can be hidden: readers see neither the
//   parts nor their changes, only the picture's own name. Nor do they hear a window being built.
// - Keyboard shortcuts work while a reader listens to keys (Qt's bridge re-posts key presses past
//   the shortcut map).
#pragma once

#include <QAccessible>

#include <memory>

class QAccessibleEvent;
class QObject;
class QWidget;

namespace gallowsby {

// Installs the filter in front of whatever handles accessibility updates now (the platform's bridge,
// or an update handler installed earlier), and the shortcut relay on the application. Installing it
// again does nothing.
void InstallReaderFilter();

// The event as the filter hands it on when it comes from a password box: a text event whose text is
// replaced by the box's mask (nothing for a box without echo). nullptr where the event can go as it is.
std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent* event);

// Leaves `widget` out of what readers see: its parent lists it no more and its events are dropped.
// Call it before anything asks for the parent's accessible interface (before the parent's name,
// description or text is set): readers take the parent as it is then.
void HideFromReaders(QWidget* widget);
bool HiddenFromReaders(const QObject* object);

} // namespace gallowsby
