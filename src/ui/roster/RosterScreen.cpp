#include "ui/roster/RosterScreen.h"

#include "ui/platform/Latin1.h"
#include "core/services/Services.h"

#include <QComboBox>
#include <QLineEdit>

namespace gallowsby {

void ShowCheckFailure(Services& services, const CheckFailure& failure, QWidget* focus, QLineEdit* again) {
    if (!failure.Message.empty()) services.Msg.Show(failure.Message, "Error!", MsgIcon::Critical);
    if (failure.ClearAgain && again != nullptr) again->clear();
    focus->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(focus)) box->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
}

bool BoxesFitCodePage(Services& services, std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        if (!FitsCodePage(box->text())) {
            services.Msg.Show("Please use only Western European characters here.", "Error!",
                              MsgIcon::Critical);
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

} // namespace gallowsby
