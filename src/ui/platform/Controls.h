// Controls made and filled the one way every screen does it; a label is a child of `parent`
// carrying its object name. Labels show their text as plain text: names, words and categories come
// from the stores or from typing, and must never be read as markup (a "<img src=...>" name would
// make Qt open that file).
#pragma once

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QFont;
class QFormLayout;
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

// Replaces a drop-down's entries by `items` (the program's code page) and selects the first. The
// box is made wide enough for a prompt ("<Select Player>", in the player's language) whole.
void FillComboBox(QComboBox* box, const std::vector<std::string>& items);

// The width a closed drop-down needs to show this item whole, in its font and style.
int ComboBoxWidthFor(const QComboBox* box, const QString& text);
// Keeps the drop-down at least that wide, whatever its layout leaves it.
void ShowWhole(QComboBox* box, const QString& text);

// A player list takes the width of a long name rather than of its longest entry: measuring a full
// roster's 999 names each time the window is laid out costs more than the rest of the window.
void SizeForNames(QComboBox* box);

// The chosen item's own text (FillComboBox keeps it as the item's data), or the text shown for an
// item added without one.
QString ChosenItem(const QComboBox* box);

// A drop-down as screen readers need it under Qt 6.4, whose accessibility bridge offers no
// selection interface: the entry chosen while it has the focus (arrow keys on the closed list) is
// said at once, and a reader's toggle action on an entry of the closed list chooses that entry.
void MakeChoiceSpoken(QComboBox* box);

// A form row: a plain caption, the label of `field` for assistive tools, beside the field.
void AddFormRow(QFormLayout* form, const QString& caption, QWidget* field);

// Sets a tooltip that shows `text` as it is. Qt reads a tooltip as markup when it looks like
// markup; such a text is escaped. The accessible description, which would fall back to the
// tooltip, is the text itself.
void SetPlainToolTip(QWidget* widget, const QString& text);

// Escape leaves the screen open: a dialog without a Cancel, or one holding edits not yet saved,
// closes only through its own buttons, its close box or Ctrl+W.
void KeepOpenOnEscape(QDialog* screen);

} // namespace gallowsby
