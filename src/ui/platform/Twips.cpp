#include "ui/platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace gallowsby {

int Twips(int twips, const QWidget* widget) {
    double dpi = 96.0;
    if (widget != nullptr)
        dpi = widget->logicalDpiX();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = screen->logicalDotsPerInchX();
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

} // namespace gallowsby

namespace gallowsby {

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips(left, widget), Twips(top, widget), Twips(width, widget), Twips(height, widget));
}

} // namespace gallowsby
