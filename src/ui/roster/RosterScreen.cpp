#include "ui/roster/RosterScreen.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace gallowsby {

void ShowCheckFailure(Services& services, const CheckFailure& failure, QWidget* focus, QLineEdit* again) {
    if (!failure.Message.empty())
        services.Msg.Show(failure.Message, Translated("Roster", "Error!"), MsgIcon::Critical);
    if (failure.ClearAgain && again != nullptr) again->clear();
    focus->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(focus)) box->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
}

ClickLabel* AddHelpRow(QFormLayout* form, QWidget* screen, std::initializer_list<QPushButton*> buttons) {
    ClickLabel* help =
        MakeLink(screen, QStringLiteral("lblHelp"), QCoreApplication::translate("Roster", "Help"));
    SetForeColor(help, ColorBlue);
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    form->addRow(row);
    return help;
}

namespace {

class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepOpenOnEscape(QDialog* screen) {
    screen->installEventFilter(new EscapeFilter(screen));
}

} // namespace gallowsby
