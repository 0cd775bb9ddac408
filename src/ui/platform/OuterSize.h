// A window's outer size: its size with the frame, title bar and borders that the window manager
// draws around it. Qt sizes a window's inside; where a design gives a window's size in twips, that
// size is the outer one (the help window's layout rule takes the frame off it).
#pragma once

class QMargins;
class QSize;
class QWidget;

namespace gallowsby {

// The frame around `window`: its own once the window manager has framed it; before that, the frame
// of another window of the program that it has framed (it frames the program's windows alike);
// none where nothing frames the windows.
QMargins FrameOf(const QWidget* window);

// The inside of a window whose outer size is `outer`, in this frame.
QSize InsideOf(const QSize& outer, const QMargins& frame);

// Gives the window this outer size: at once in the frame FrameOf knows, and again once the window
// manager has framed the window, if its frame is not the one it was sized in.
void ResizeOuter(QWidget* window, const QSize& outer);

} // namespace gallowsby
