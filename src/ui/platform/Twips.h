// Positions given in twips: 1440 twips are one inch, which is the screen's logical DPI in pixels.
#pragma once

class QWidget;

namespace gallowsby {

// Pixels of a length in twips, in widget's window: scaled with the desktop's font where that window
// asked for it (ScaleTwipsWithFont).
int Twips(int twips, const QWidget* widget = nullptr);

// A window whose captions follow the desktop's font grows with it: its twips are scaled by the
// font's size over the size its layout was drawn for (9 pt), never below 1, so a larger font is
// never cut off and every control keeps its place relative to the rest. Call before placing any.
void ScaleTwipsWithFont(QWidget* window);

} // namespace gallowsby

namespace gallowsby {

// Places a widget at a position given in twips (left, top, width, height).
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);

} // namespace gallowsby
