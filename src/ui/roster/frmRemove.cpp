/*
 * A dialog that retires an active player, given a password that CheckRetire checks (the tooltip
 * asks for the player's or the admin's). cmdDelete_Click turns the check into either a failure,
 * shown with the focus on the box it names, or a roster index; an index of 0 is sent on as an
 * error shutdown. After a Yes to the confirmation it retires the player and saves. done goes
 * through Form_Unload, which leaves CallerTag alone when it names the error shutdown and otherwise
 * resets it and tells the main screen its settings changed.
 */
#include "ui/roster/frmRemove.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/roster/Passwords.h"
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

frmRemove::frmRemove(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmRemove"));
    setWindowTitle(tr(" Retire A Player"));
    SetScreenColors(this, ColorButtonFace);
    auto* form = new QFormLayout(this);
    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(QStringLiteral("cboPlayer"));
    MakeChoiceSpoken(cboPlayer);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setToolTip(tr("Enter password of player or admin password"));
    AddFormRow(form, tr("Retire Player"), cboPlayer);
    AddFormRow(form, tr("Password"), txtPassword);

    cmdDelete = new QPushButton(tr("Retire"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setDefault(true);
    cmdClear = new QPushButton(tr("Clear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setAutoDefault(false);
    lblHelp = AddHelpRow(form, this, {cmdDelete, cmdClear});
    KeepOpenOnEscape(this);

    connect(cmdDelete, &QPushButton::clicked, this, &frmRemove::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmRemove::cmdClear_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmRemove::lblHelp_Click);
    setMinimumWidth(Fitted(360));
}

void frmRemove::Form_Load() {
    FillComboBox(cboPlayer, ActivePlayerItems(state_));
}

void frmRemove::cmdDelete_Click() {
    // The chosen name and the typed password are both converted with ToPage before the check.
    const RetireCheck check = CheckRetire(state_, ToPage(ChosenItem(cboPlayer)), ToPage(txtPassword->text()));
    if (check.Failure) {
        // Only a failure naming the player list focuses it; any other puts the focus in the
        // password box, and nullptr means there is no again box to empty.
        ShowCheckFailure(services_, *check.Failure,
                         check.Failure->Focus == RosterBox::Player ? static_cast<QWidget*>(cboPlayer)
                                                                   : txtPassword,
                         nullptr);
        return;
    }
    // An index of 0 without a failure is no player to retire: the dialog asks for the error
    // shutdown and goes no further.
    if (check.Index == 0) {
        Q_EMIT RequestErrorShutdown();
        return;
    }
    const std::int16_t index = check.Index;
    // Any answer but Yes leaves the roster untouched and puts the focus back on the player list.
    if (services_.Msg.Show(Translated("Roster", "Are you sure you would like to delete this player?"),
                           Translated("Roster", "Delete?"), MsgIcon::Question,
                           MsgButtons::YesNo) != MsgAnswer::Yes) {
        cboPlayer->setFocus();
        return;
    }
    // Retired in state first, then saved; the confirmation shows only when the save returns true.
    RetirePlayer(state_, index);
    if (!SaveChangedStores(state_, services_)) return; // a store error ended the program
    services_.Msg.Show(
        Translated("Roster", "Player has been deleted. A delete is translated as an early RETIREMENT!"),
        Translated("Roster", "Player Deleted!"), MsgIcon::Information);
    state_.CallerTag = CallerTags::frmMain;
    accept();
}

void frmRemove::cmdClear_Click() {
    // Only the password is emptied; the chosen player stays selected.
    txtPassword->clear();
}

void frmRemove::lblHelp_Click() {
    state_.CallerTag = CallerTags::HelpFromRemove;
    Q_EMIT RequestHelp();
}

void frmRemove::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmRemove::Form_Unload() {
    if (state_.CallerTag == CallerTags::frmShutdownError) return; // leaving through the error shutdown
    state_.CallerTag = CallerTags::frmMain;
    // Sent on every close but the error shutdown, whether a player was retired or not, so the main
    // screen rereads its list.
    Q_EMIT MainSettingsChanged();
}

} // namespace gallowsby
