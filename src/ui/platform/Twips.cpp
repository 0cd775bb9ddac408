#include "ui/platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace gallowsby {

namespace {

constexpr const char* ScaleProperty = "gallowsbyTwipsScale";
constexpr double LayoutPoints = 9.0; // the font size the twips of the windows were drawn for

} // namespace

int Twips(int twips, const QWidget* widget) {
    double dpi = 96.0;
    double scale = 1.0;
    if (widget != nullptr) {
        dpi = widget->logicalDpiX();
        if (const QVariant asked = widget->window()->property(ScaleProperty); asked.isValid())
            scale = asked.toDouble();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        dpi = screen->logicalDotsPerInchX();
    }
    return static_cast<int>(std::lround(twips * scale * dpi / 1440.0));
}

void ScaleTwipsWithFont(QWidget* window) {
    const double points = window->font().pointSizeF();
    window->setProperty(ScaleProperty, points > LayoutPoints ? points / LayoutPoints : 1.0);
}

} // namespace gallowsby

namespace gallowsby {

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips(left, widget), Twips(top, widget), Twips(width, widget), Twips(height, widget));
}

} // namespace gallowsby
