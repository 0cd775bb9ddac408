/*
 * Show gives the window and each child with its own pointer the wait pointer, remembering each
 * child's pointer; Hide restores them.
 */
#include "ui/platform/BusyPointer.h"

namespace gallowsby {

void BusyPointer::Show() {
    window_.setCursor(Qt::WaitCursor);
    // A second Show must not record the wait pointers it set as the ones to give back.
    if (shown_) return;
    shown_ = true;
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        if (!control->testAttribute(Qt::WA_SetCursor)) continue;
        own_.emplace_back(control, control->cursor());
        control->setCursor(Qt::WaitCursor);
    }
}

void BusyPointer::Hide() {
    window_.unsetCursor();
    for (auto& [control, cursor] : own_) {
        // QPointer is null for a control deleted meanwhile, which is skipped.
        if (control) control->setCursor(cursor);
    }
    own_.clear();
    shown_ = false;
}

} // namespace gallowsby
