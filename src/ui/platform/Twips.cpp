#include "ui/platform/Twips.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace gallowsby {

namespace {

constexpr const char* ScaleProperty = "gallowsbyTwipsScale";
constexpr double LayoutPoints = 9.0; // the font size the twips of the windows were drawn for
constexpr double LeastWidth = 1280.0, LeastHeight = 720.0; // the smallest screen every window fits at 100 %

double screenFit = 1.0;
// Small fonts do not shrink in step with their size (hinting keeps their strokes whole): they
// shrink a little more than the layout, so that a caption that fits at 100 % fits when shrunk.
constexpr double FontSlack = 0.95;

double FontFit() {
    return screenFit < 1.0 ? screenFit * FontSlack : 1.0;
}

} // namespace

double ScreenFit() {
    return screenFit;
}

void FitProgramToScreen(const QFont& desktopFont) {
    screenFit = 1.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // In pixels of 96 dpi, the size the windows were drawn for: a desktop scales either the
        // pixels (fewer logical ones) or the dots per inch (twips and points take more of them).
        const double perInch = std::max(96.0, screen->logicalDotsPerInchX()) / 96.0;
        const QSize size = screen->geometry().size();
        screenFit = std::min({1.0, size.width() / perInch / LeastWidth, size.height() / perInch / LeastHeight});
    }
    QFont font = desktopFont;
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * FontFit());
    QApplication::setFont(font);
}

QFont DesktopFont() {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() / FontFit());
    return font;
}

int Fitted(int pixels) {
    return static_cast<int>(std::lround(pixels * screenFit));
}

double FittedPoints(double points) {
    return points * FontFit();
}

double TwipsScaleOf(const QWidget* window) {
    const QVariant asked = window->window()->property(ScaleProperty);
    return asked.isValid() ? asked.toDouble() : 1.0;
}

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
    return static_cast<int>(std::lround(twips * scale * screenFit * dpi / 1440.0));
}

void ScaleTwipsWithFont(QWidget* window) {
    const double points = window->font().pointSizeF();
    // The font has shrunk with the screen already (FitProgramToScreen): so has the layout's 9 pt.
    const double layoutPoints = LayoutPoints * FontFit();
    window->setProperty(ScaleProperty, points > layoutPoints ? points / layoutPoints : 1.0);
}

} // namespace gallowsby

namespace gallowsby {

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips(left, widget), Twips(top, widget), Twips(width, widget), Twips(height, widget));
}

} // namespace gallowsby
