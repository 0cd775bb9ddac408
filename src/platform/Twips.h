// Positions given in twips: 1440 twips are one inch, which is the screen's logical DPI in pixels.
#pragma once

class QWidget;

namespace gallowsby {

int Twips(int twips, const QWidget* widget = nullptr);

} // namespace gallowsby
