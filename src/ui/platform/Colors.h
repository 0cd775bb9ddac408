// Colour numbers (blue * 65536 + green * 256 + red) on widgets.
#pragma once

#include "core/store/ColorNumbers.h"

#include <QColor>

class QWidget;

namespace gallowsby {

QColor ColorFromNumber(long number);
long NumberFromColor(const QColor& color);

// Text colour of a label; a disabled label keeps the grey of disabled text.
void SetForeColor(QWidget* widget, long number);
long ForeColorOf(const QWidget* widget);

// Background of a label, text box or combo box.
void SetBackColor(QWidget* widget, long number);
long BackColorOf(const QWidget* widget);

} // namespace gallowsby
