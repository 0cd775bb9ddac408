// Names screen readers say for controls that have no caption of their own, in the player's
// language: callers mark them with QT_TRANSLATE_NOOP("AccessibleNames", ...).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace gallowsby {

inline void SetAccessibleNames(std::initializer_list<std::pair<QWidget*, const char*>> names) {
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QCoreApplication::translate("AccessibleNames", name));
}

} // namespace gallowsby
