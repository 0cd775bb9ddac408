// Small helpers of the screen tests.
#pragma once

#include "core/roster/Passwords.h"
#include "core/store/AppState.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace gallowsby::test {

// Shows the window and makes it the active one, so that focus can move inside it.
inline void Activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QApplication::processEvents();
}

// True once a window is hidden or gone: a closed window that deletes itself on close may already
// be freed when the event loop has run since.
inline bool IsClosed(const QPointer<QWidget>& window) { return window.isNull() || !window->isVisible(); }

inline void AddRosterEntry(AppState& state, const std::string& name, const std::string& password,
                           const std::string& status = "ACTIVE") {
    const auto index = static_cast<std::int16_t>(state.PlayerCount + 1);
    state.PlayerTable[index] = {name, "1/1/2026", HashPassword(password), status, "Newbie"};
    state.PlayerCount = index;
}

} // namespace gallowsby::test
