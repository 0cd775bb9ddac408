// Names screen readers say for controls that have no caption of their own.
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace gallowsby {

inline void SetAccessibleNames(std::initializer_list<std::pair<QWidget*, const char*>> names) {
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QString::fromLatin1(name));
}

} // namespace gallowsby
