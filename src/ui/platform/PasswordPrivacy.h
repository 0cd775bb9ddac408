// Keeps typed passwords off the accessibility bus. Qt's line edit reports every inserted, removed
// or replaced piece of text to assistive technologies in the clear, also in password mode, and a
// screen reader speaks it. The filter rewrites those reports of password boxes to their mask.
#pragma once

#include <memory>

class QAccessibleEvent;

namespace gallowsby {

// The event as the filter hands it on when it comes from a password box: a text event whose text is
// replaced by the box's mask (nothing for a box without echo). nullptr where the event can go as it is.
std::unique_ptr<QAccessibleEvent> MaskedTextEvent(QAccessibleEvent* event);

// Installs the filter in front of whatever handles accessibility updates now (the platform's bridge,
// or an update handler installed earlier). Installing it again does nothing.
void InstallPasswordPrivacy();

} // namespace gallowsby
