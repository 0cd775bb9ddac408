#include "ui/platform/Colors.h"

#include <QPalette>
#include <QWidget>

namespace gallowsby {

QColor ColorFromNumber(long number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

long NumberFromColor(const QColor& color) {
    return static_cast<long>(color.blue()) * 65536 + static_cast<long>(color.green()) * 256 + color.red();
}

void SetForeColor(QWidget* widget, long number) {
    QPalette palette = widget->palette();
    const QColor color = ColorFromNumber(number);
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    widget->setPalette(palette);
}

long ForeColorOf(const QWidget* widget) {
    return NumberFromColor(widget->palette().color(QPalette::Active, QPalette::WindowText));
}

void SetBackColor(QWidget* widget, long number) {
    QPalette palette = widget->palette();
    const QColor color = ColorFromNumber(number);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

long BackColorOf(const QWidget* widget) {
    return NumberFromColor(widget->palette().color(QPalette::Active, QPalette::Window));
}

} // namespace gallowsby
