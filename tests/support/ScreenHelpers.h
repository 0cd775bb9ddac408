// Small helpers of the screen tests.
#pragma once

#include "core/roster/Passwords.h"
#include "core/store/AppState.h"

#include <QApplication>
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

inline void AddRosterEntry(AppState& state, const std::string& name, const std::string& password,
                           const std::string& status = "ACTIVE") {
    const auto index = static_cast<std::int16_t>(state.PlayerCount + 1);
    state.PlayerTable[index] = {name, "1/1/2026", HashPassword(password), status, "Newbie"};
    state.PlayerCount = index;
}

} // namespace gallowsby::test
