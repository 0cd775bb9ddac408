// Controls made and filled the one way every screen does it; a label is a child of `parent`
// carrying its object name.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QFont;
class QLabel;
class QWidget;

namespace gallowsby {

class ClickLabel;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = QString());
// The same, placed in twips (left, top, width, height).
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height);
// A centred label in the given font, for the captions of the splash and progress screens.
QLabel* MakeCentredLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font);
// Fonts of the two families the screens use, in points (fractions allowed), bold or not.
QFont Arial(double points, bool bold = false);
QFont Verdana(double points, bool bold = false);

// A label that acts on a click, under the pointing-hand pointer.
ClickLabel* MakeLink(QWidget* parent, const QString& name, const QString& text);

// Replaces a drop-down's entries by `items` (Latin-1) and selects the first.
void FillComboBox(QComboBox* box, const std::vector<std::string>& items);

} // namespace gallowsby
