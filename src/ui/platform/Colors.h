// Colour numbers (blue * 65536 + green * 256 + red) on widgets.
//
// A screen's colours never mix with the desktop's theme: wherever a back colour is set, the text
// colours of every state (active, inactive, disabled) are set with it, so that a dark theme's white
// text never lands on a white box.
#pragma once

#include "core/store/ColorNumbers.h"

#include <QColor>

class QWidget;

namespace gallowsby {

QColor ColorFromNumber(long number);
long NumberFromColor(const QColor& color);

// The back colour of the screens that the program leaves to the system (a light button face).
constexpr long ColorButtonFace = 0xF0F0F0;

// A whole screen in its own light colours: `back` behind everything, white boxes and lists, black
// text, grey (128, 128, 128) for what is disabled. Child windows (message boxes) keep the theme.
void SetScreenColors(QWidget* screen, long back);

// Text colour of a label; a disabled label is drawn in grey (128, 128, 128).
void SetForeColor(QWidget* widget, long number);
long ForeColorOf(const QWidget* widget);

// Background of a label, text box or combo box, in every state, with the text colour that goes on
// it: the widget's own fore colour where one was set, black otherwise.
void SetBackColor(QWidget* widget, long number);
long BackColorOf(const QWidget* widget);

} // namespace gallowsby
