// Positions given in twips: 1440 twips are one inch, which is the screen's logical DPI in pixels.
#pragma once

class QWidget;

namespace gallowsby {

int Twips(int twips, const QWidget* widget = nullptr);

} // namespace gallowsby

namespace gallowsby {

// Places a widget at a position given in twips (left, top, width, height).
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);

} // namespace gallowsby
