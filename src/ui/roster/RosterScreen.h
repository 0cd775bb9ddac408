// What the three roster screens share: showing a failed check, the code page guard of the
// text boxes, and the help link.
#pragma once

#include "core/roster/RosterRules.h"

#include <initializer_list>

class QLineEdit;
class QWidget;

namespace gallowsby {

struct Services;

// Shows the failure's message (critical, "Error!"), empties the again box when the check says
// so, then puts the focus in `focus` with its whole text selected.
void ShowCheckFailure(Services& services, const CheckFailure& failure, QWidget* focus, QLineEdit* again);

// Refuses, with a message and the focus on the box, a box holding a character outside the code page.
bool BoxesFitCodePage(Services& services, std::initializer_list<QLineEdit*> boxes);

} // namespace gallowsby
