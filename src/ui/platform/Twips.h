// Positions given in twips: 1440 twips are one inch, which is the screen's logical DPI in pixels.
#pragma once

class QFont;
class QWidget;

namespace gallowsby {

// Pixels of a length in twips, in widget's window: scaled with the desktop's font where that window
// asked for it (ScaleTwipsWithFont).
int Twips(int twips, const QWidget* widget = nullptr);

// A window whose captions follow the desktop's font grows with it: its twips are scaled by the
// font's size over the size its layout was drawn for (9 pt), never below 1, so a larger font is
// never cut off and every control keeps its place relative to the rest. Call before placing any.
void ScaleTwipsWithFont(QWidget* window);
// The share by which the window's twips grow with its font: 1 where it did not ask for it.
double TwipsScaleOf(const QWidget* window);

// On a screen with fewer logical pixels than 1280x720 (a 1280x720 screen that the desktop scales
// by 125 or 150 %), every window, twips, fixed font and the desktop's font shrink by the same share,
// so that each window fits it as it fits 1280x720 at 100 %. 1 on a larger screen.
double ScreenFit();
// Takes the share from the primary screen and gives the application the desktop's font shrunk by
// it. Call once the application exists, before any window is made.
void FitProgramToScreen(const QFont& desktopFont);
// The desktop's font as FitProgramToScreen took it, not shrunk: the one the desktop itself draws
// with (a window's title bar), which does not shrink with the program's windows.
QFont DesktopFont();
// A size in pixels that the windows were drawn for at 100 %, shrunk as the screen needs.
int Fitted(int pixels);
// A fixed font size in points, shrunk as the screen needs.
double FittedPoints(double points);

} // namespace gallowsby

namespace gallowsby {

// Places a widget at a position given in twips (left, top, width, height).
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);

} // namespace gallowsby
