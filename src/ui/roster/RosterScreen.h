// What the three roster screens share: showing a failed check, the row of the help link and the
// buttons.
#pragma once

#include "core/roster/RosterRules.h"

#include <initializer_list>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gallowsby {

struct Services;
class ClickLabel;

// Shows the failure's message (critical, "Error!"), empties the again box when the check says
// so, then puts the focus in `focus` with its whole text selected.
void ShowCheckFailure(Services& services, const CheckFailure& failure, QWidget* focus, QLineEdit* again);

// Adds the last row of a roster screen's form: the "Help" link on the left, the buttons on the
// right. Returns the link (the screen's lblHelp).
ClickLabel* AddHelpRow(QFormLayout* form, QWidget* screen, std::initializer_list<QPushButton*> buttons);

} // namespace gallowsby
