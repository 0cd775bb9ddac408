/*
 * A dialog that creates a player from a name and a password typed twice. Key presses in the name
 * box pass through eventFilter, which discards characters the roster rules refuse, with two beeps
 * and a message. cmdOK_Click runs CheckNewPlayer and sends any failure to ShowCheckFailure with
 * the box to focus; otherwise it adds the player, saves the stores and confirms only once the
 * player is found saved. Every close goes through done, which resets CallerTag to frmMain.
 */
#include "ui/roster/frmAdd.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/roster/RosterRules.h"
#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/Formats.h"
#include "core/store/Stores.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/roster/RosterScreen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace gallowsby {

frmAdd::frmAdd(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(tr(" Add A Player"));
    SetScreenColors(this, ColorButtonFace);
    auto* form = new QFormLayout(this);
    txtPlayer = new QLineEdit(this);
    txtPlayer->setObjectName(QStringLiteral("txtPlayer"));
    // The dialog filters the name box's keys itself, so a refused character never reaches the box.
    txtPlayer->installEventFilter(this);
    AddFormRow(form, tr("New Player"), txtPlayer);
    // Only slots 1 and 2 are filled; slot 0 stays null.
    for (int i = 1; i <= 2; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtPassword%1").arg(i));
        box->setEchoMode(QLineEdit::Password);
        txtPassword[static_cast<std::size_t>(i)] = box;
    }
    AddFormRow(form, tr("Password"), txtPassword[1]);
    AddFormRow(form, tr("Password Again"), txtPassword[2]);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdClear = new QPushButton(tr("Clear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    // Clear never becomes the default button, even when it has the focus, so Enter presses OK
    // rather than wiping the boxes.
    cmdClear->setAutoDefault(false);
    lblHelp = AddHelpRow(form, this, {cmdOK, cmdClear});
    KeepOpenOnEscape(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmAdd::cmdOK_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmAdd::cmdClear_Click);
    connect(lblHelp, &ClickLabel::clicked, this, &frmAdd::lblHelp_Click);
    // Fitted shrinks the width on small screens: at a fit of 0.8 the 360 pixels become 288.
    setMinimumWidth(Fitted(360));
}

bool frmAdd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPlayer && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys that type a character, Escape (27) included, pass the filter. Enter and Tab do their
        // job, and Delete edits as the arrows do: its code 127 is not a typed character.
        const bool typesCharacter = text.size() == 1 && key->key() != Qt::Key_Return &&
                                    key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab &&
                                    key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Delete;
        // Returning true swallows the key; an allowed character, or any key that types none, falls
        // through to QDialog's filter and reaches the box.
        if (typesCharacter && !txtPlayer_KeyPress(text.at(0).unicode())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmAdd::txtPlayer_KeyPress(int code) {
    if (IsAllowedNameCharacter(code)) return true;
    ShowInvalidCharacter();
    return false;
}

void frmAdd::ShowInvalidCharacter() {
    services_.Beeper.Beep();
    services_.Beeper.Beep();
    services_.Msg.Show(InvalidCharacterMessage(), Translated("Roster", "Error!"), MsgIcon::Critical);
}

void frmAdd::cmdOK_Click() {
    const std::string name = ToPage(txtPlayer->text()); // a pasted name passed no key filter
    const std::string password = ToPage(txtPassword[1]->text());

    setCursor(Qt::WaitCursor); // the password check hashes the candidate (once per salt group)
    const auto failure =
        CheckNewPlayer(state_, name, password, ToPage(txtPassword[2]->text()),
                       {true, FitsCodePage(txtPassword[1]->text()), FitsCodePage(txtPassword[2]->text())});
    unsetCursor();
    if (failure) {
        // The first password box is the fallback focus; the failure's Focus moves it to the name
        // or the again box, and the again box is passed so a failure asking for it is emptied.
        QWidget* focus = txtPassword[1];
        if (failure->Focus == RosterBox::Name) focus = txtPlayer;
        if (failure->Focus == RosterBox::AgainPassword) focus = txtPassword[2];
        ShowCheckFailure(services_, *failure, focus, txtPassword[2]);
        return;
    }
    // The join date is today's, formatted with the clock's separator; the player is added to state
    // before the save.
    AddPlayer(state_, name, password,
              FormatDate(services_.Clock.Today(), services_.Clock.DateSeparator(), true));
    // On disk before the player's first game can be. A save that failed has said so; the player
    // is told he was added only once he is on the roster's file.
    if (!SaveChangedStores(state_, services_)) return; // a store error ended the program
    if (PlayerIsSaved(state_, name, password))
        services_.Msg.Show(PlayerAddedMessage(), Translated("Roster", "New Player Added, GO PLAY!"),
                           MsgIcon::Information);
    // Sent once the save returned true, even when the confirmation did not appear.
    Q_EMIT MainSettingsChanged();
    state_.CallerTag = CallerTags::frmMain;
    accept();
}

void frmAdd::cmdClear_Click() {
    // All three boxes are emptied and the focus goes back to the name.
    txtPlayer->clear();
    txtPassword[1]->clear();
    txtPassword[2]->clear();
    txtPlayer->setFocus();
}

void frmAdd::lblHelp_Click() {
    // Set before the signal so whoever shows help reads the right page.
    state_.CallerTag = CallerTags::HelpFromAdd;
    Q_EMIT RequestHelp();
}

void frmAdd::done(int result) {
    // done is the exit for accept, reject and close alike, so the tag is reset however the dialog
    // ends.
    Form_Unload();
    QDialog::done(result);
}

void frmAdd::Form_Unload() {
    state_.CallerTag = CallerTags::frmMain;
}

} // namespace gallowsby
