/*
 * A dialog that changes an active player's password after the old one is checked. Form_Load fills
 * the player list from the active roster. cmdSave_Click converts the chosen name and the three
 * boxes, checks them with CheckPasswordChange and moves the focus to the box a failure names;
 * otherwise it stores the new password, saves the stores, reports success and closes. done resets
 * CallerTag to frmMain on every close.
 */
#include "ui/roster/frmPassword.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/roster/RosterRules.h"
#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/Stores.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/roster/RosterScreen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace gallowsby {
namespace {

// Label and tooltip per password box, in the order old, new, new again; QT_TRANSLATE_NOOP only
// marks them for extraction, and tr() translates them at run time under the same
// gallowsby::frmPassword context.
struct BoxText {
    const char* Label;
    const char* Tooltip;
};
constexpr std::array<BoxText, 3> Boxes{
    {{QT_TRANSLATE_NOOP("gallowsby::frmPassword", "Old"),
      QT_TRANSLATE_NOOP("gallowsby::frmPassword", "Old Password")},
     {QT_TRANSLATE_NOOP("gallowsby::frmPassword", "New"),
      QT_TRANSLATE_NOOP("gallowsby::frmPassword", "New Password")},
     {QT_TRANSLATE_NOOP("gallowsby::frmPassword", "New Again"),
      QT_TRANSLATE_NOOP("gallowsby::frmPassword", "Type New Password again to verify")}}};

} // namespace

frmPassword::frmPassword(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(tr(" Change Password"));
    SetScreenColors(this, ColorButtonFace);
    auto* form = new QFormLayout(this);
    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(QStringLiteral("cboPlayer"));
    MakeChoiceSpoken(cboPlayer);
    AddFormRow(form, tr("Player"), cboPlayer);
    // Index i names the same box in Boxes and in txtPassword, so this order is the order the
    // check's arguments use.
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtPassword%1").arg(i));
        box->setEchoMode(QLineEdit::Password);
        box->setToolTip(tr(Boxes[i].Tooltip));
        txtPassword[i] = box;
        AddFormRow(form, tr(Boxes[i].Label), box);
    }
    cmdSave = new QPushButton(tr("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    lblHelp = AddHelpRow(form, this, {cmdSave});
    KeepOpenOnEscape(this);
    connect(cmdSave, &QPushButton::clicked, this, &frmPassword::cmdSave_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmPassword::lblHelp_Click);
    setMinimumWidth(Fitted(360));
}

void frmPassword::Form_Load() {
    // Only active players are offered, so a retired player's password cannot be changed here.
    FillComboBox(cboPlayer, ActivePlayerItems(state_));
}

void frmPassword::cmdSave_Click() {
    // The chosen name and the new password are converted with ToPage once and reused for both the
    // check and the store.
    const std::string name = ToPage(ChosenItem(cboPlayer));
    const std::string password = ToPage(txtPassword[1]->text());
    setCursor(Qt::WaitCursor); // the password check hashes the candidate (once per salt group)
    // Each fit is taken from the box's text before ToPage converts it.
    const PasswordBoxesFit fit{FitsCodePage(txtPassword[0]->text()), FitsCodePage(txtPassword[1]->text()),
                               FitsCodePage(txtPassword[2]->text())};
    const auto failure = CheckPasswordChange(state_, name, ToPage(txtPassword[0]->text()), password,
                                             ToPage(txtPassword[2]->text()), fit);
    unsetCursor();
    if (failure) {
        // The player list is the fallback focus; a failure naming one of the three boxes moves it
        // there, and only the new-again box may be emptied.
        QWidget* focus = cboPlayer;
        if (failure->Focus == RosterBox::OldPassword) focus = txtPassword[0];
        if (failure->Focus == RosterBox::NewPassword) focus = txtPassword[1];
        if (failure->Focus == RosterBox::AgainPassword) focus = txtPassword[2];
        ShowCheckFailure(services_, *failure, focus, txtPassword[2]);
        return;
    }
    if (!StorePassword(state_, name, password)) return; // no such player: nothing to store
    if (!SaveChangedStores(state_, services_)) return;  // a store error ended the program
    services_.Msg.Show(Translated("Roster", "Your password has been updated!"),
                       Translated("Roster", "Password Change Complete!"), MsgIcon::Information);
    state_.CallerTag = CallerTags::frmMain;
    accept();
}

void frmPassword::lblHelp_Click() {
    // Set before the signal so whoever shows help reads the right page.
    state_.CallerTag = CallerTags::HelpFromPassword;
    Q_EMIT RequestHelp();
}

void frmPassword::done(int result) {
    // Runs for accept, reject and close alike, so the tag is reset however the dialog ends.
    state_.CallerTag = CallerTags::frmMain;
    QDialog::done(result);
}

} // namespace gallowsby
