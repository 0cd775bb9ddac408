/*
 * Converts colour numbers to QColor and back, and sets widget palettes from them. SetForeColor
 * stores its number in a widget property. SetBackColor rewrites every text role, so it reads that
 * property to keep the fore colour, using black where none was set. In every palette set here, the
 * disabled text is grey whatever the text colour.
 */
#include "ui/platform/Colors.h"

#include <array>

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace gallowsby {
namespace {

// Where a widget keeps the fore colour set on it, so that a later back colour keeps it too.
constexpr const char* ForeColorProperty = "gallowsbyForeColor";

// All three groups are set, so that no state falls back to the theme's colours.
constexpr std::array<QPalette::ColorGroup, 3> AllGroups{QPalette::Active, QPalette::Inactive,
                                                        QPalette::Disabled};

// Made once, on first use, and shared by every palette.
const QColor& DisabledText() {
    static const QColor grey = ColorFromNumber(ColorGrey);
    return grey;
}

// The text colour goes to the active and inactive groups only; the disabled group always gets
// grey.
void SetTextRoles(QPalette& palette, const QColor& text) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, DisabledText());
    }
}

} // namespace

// Example: 0x0080FF gives red 0xFF (255), green 0x80 (128), blue 0; bits above the low 24 are
// dropped.
QColor ColorFromNumber(long number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

// The inverse of ColorFromNumber: QColor(255, 128, 0) gives 0 * 65536 + 128 * 256 + 255 = 33023,
// which is 0x0080FF.
long NumberFromColor(const QColor& color) {
    return static_cast<long>(color.blue()) * 65536 + static_cast<long>(color.green()) * 256 + color.red();
}

void SetScreenColors(QWidget* screen, long back) {
    const QColor backColor = ColorFromNumber(back);
    QPalette palette(backColor); // derives the shades of frames and bevels from the back colour
    for (const auto group : AllGroups) {
        palette.setColor(group, QPalette::Window, backColor);
        palette.setColor(group, QPalette::Button, backColor);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        palette.setColor(group, QPalette::Highlight, QColor(0, 84, 166));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, ColorFromNumber(ColorBlue));
        palette.setColor(group, QPalette::PlaceholderText, QColor(110, 110, 110));
        palette.setColor(group, QPalette::BrightText, Qt::white);
    }
    // Done after the loop, so the text roles, disabled grey included, come from SetTextRoles.
    SetTextRoles(palette, Qt::black);
    screen->setAutoFillBackground(true);
    screen->setPalette(palette);
}

void SetForeColor(QWidget* widget, long number) {
    QPalette palette = widget->palette();
    const QColor color = ColorFromNumber(number);
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledText());
    // Kept so that a later SetBackColor, which resets the text roles, reapplies this colour.
    widget->setProperty(ForeColorProperty, QVariant::fromValue(number));
    widget->setPalette(palette);
}

// Reads the active text colour, so on a widget never given one this is the number of whatever
// colour its palette holds.
long ForeColorOf(const QWidget* widget) {
    return NumberFromColor(widget->palette().color(QPalette::Active, QPalette::WindowText));
}

void SetBackColor(QWidget* widget, long number) {
    QPalette palette = widget->palette();
    const QColor color = ColorFromNumber(number);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        for (const auto group : AllGroups)
            palette.setColor(group, role, color);
    const QVariant fore = widget->property(ForeColorProperty);
    // Without a stored fore colour the text becomes black, even if the palette held another
    // colour.
    SetTextRoles(palette, fore.isValid() ? ColorFromNumber(fore.toLongLong()) : QColor(Qt::black));
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

long BackColorOf(const QWidget* widget) {
    return NumberFromColor(widget->palette().color(QPalette::Active, QPalette::Window));
}

} // namespace gallowsby
