/*
 * Helpers for the roster dialogs: reporting a failed roster check back to the user, and building
 * the form's bottom row of help link and buttons.
 */
#include "ui/roster/RosterScreen.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace gallowsby {

void ShowCheckFailure(Services& services, const CheckFailure& failure, QWidget* focus, QLineEdit* again) {
    // A failure flagged to beep sounds two beeps before any message.
    if (failure.Beep) {
        services.Beeper.Beep();
        services.Beeper.Beep();
    }
    if (!failure.Message.empty())
        services.Msg.Show(failure.Message, Translated("Roster", "Error!"), MsgIcon::Critical);
    if (failure.ClearAgain && again != nullptr) again->clear();
    // The text is selected so the next keystroke replaces it; an editable combo box is reached
    // through its line edit.
    focus->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(focus)) box->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
}

ClickLabel* AddHelpRow(QFormLayout* form, QWidget* screen, std::initializer_list<QPushButton*> buttons) {
    ClickLabel* help =
        MakeLink(screen, QStringLiteral("lblHelp"), QCoreApplication::translate("Roster", "Help"));
    SetForeColor(help, ColorBlue);
    // The stretch pushes the buttons to the right edge; addRow takes the layout into the form.
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    form->addRow(row);
    return help;
}

} // namespace gallowsby
