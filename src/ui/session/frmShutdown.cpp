/*
 * Shows a boxed column of four labels while the stores are written, and then returns to the main
 * screen or ends the program. The constructor builds the labels and starts the single-shot
 * tmrSave. Form_Load then sets which labels show according to CallerTag. The one tick calls
 * SaveAll and passes each step's caption to ShowStep. A quick save sends the user back to the main
 * screen; a shutdown or error mode reports any lost changes and ends with an exit code. closeEvent
 * refuses every close until saved_ is set, and only the quick-save path sets it.
 */
#include "ui/session/frmShutdown.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/Stores.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Controls.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace gallowsby {
frmShutdown::frmShutdown(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmShutdown"));
    setWindowTitle(QStringLiteral("Gallowsby"));
    SetScreenColors(this, ColorButtonFace);
    // Without a close button, and with closeEvent ignoring early closes, the user cannot dismiss
    // the screen while it saves.
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto* outer = new QVBoxLayout(this);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    outer->addWidget(Shape1);
    auto* inner = new QVBoxLayout(Shape1);
    inner->setContentsMargins(24, 18, 24, 18);
    lblShutdown = MakeCentredLabel(Shape1, QStringLiteral("lblShutdown"),
                                   tr("Gallowsby is shutting down....."), Verdana(14));
    lblNotify = MakeCentredLabel(Shape1, QStringLiteral("lblNotify"),
                                 tr("Please wait until the saving process is complete"), Verdana(10));
    lblError =
        MakeCentredLabel(Shape1, QStringLiteral("lblError"), tr("An Error Has Occurred!!!"), Verdana(12));
    SetForeColor(lblError, ColorDarkRed);
    QFont bold = lblError->font();
    bold.setBold(true);
    lblError->setFont(bold);
    lblSaving = MakeCentredLabel(Shape1, QStringLiteral("lblSaving"), QStringLiteral("Save Display Screen"),
                                 Verdana(10));
    for (QLabel* label : {lblShutdown, lblNotify, lblError, lblSaving})
        inner->addWidget(label);
    setMinimumWidth(Fitted(440));

    tmrSave = new QTimer(this);
    tmrSave->setObjectName(QStringLiteral("tmrSave"));
    tmrSave->setSingleShot(true); // no second tick may start while the first works
    tmrSave->setTimerType(Qt::PreciseTimer);
    tmrSave->setInterval(1000);
    connect(tmrSave, &QTimer::timeout, this, &frmShutdown::tmrSave_Timer);
    tmrSave->start(); // enabled in the design: ticks 1000 ms after the screen loads
}

// An unknown tag returns before the caption is set, so lblSaving keeps "Save Display Screen". In
// error mode lblShutdown keeps its "shutting down" text from the constructor.
void frmShutdown::Form_Load() {
    const std::string& tag = state_.CallerTag;
    if (tag == CallerTags::frmShutdownQuickSave) {
        lblNotify->setVisible(true);
        lblError->setVisible(false);
        lblShutdown->setText(tr("Gallowsby is saving records....."));
    } else if (tag == CallerTags::frmShutdown) {
        lblNotify->setVisible(false);
        lblError->setVisible(false);
        lblShutdown->setText(tr("Gallowsby is shutting down....."));
    } else if (tag == CallerTags::frmShutdownError) {
        lblNotify->setVisible(true);
        lblError->setVisible(true);
    } else {
        return;
    }
    lblSaving->setText(tr("Saving..."));
}

void frmShutdown::ShowStep(const QString& caption) {
    lblSaving->setText(caption);
    lblSaving->repaint(); // visible before the writer starts
}

void frmShutdown::tmrSave_Timer() {
    tmrSave->stop();
    // Paints the caption at once, because the event loop does not run again until SaveAll returns.
    lblSaving->repaint();
    // If SaveAll fails, the screen stays open with saved_ still false: there is no close, no
    // signal and no end.
    if (!state_.Home().SaveAll(state_, services_, [this](const char* caption) { ShowStep(tr(caption)); }))
        return;

    if (state_.CallerTag == CallerTags::frmShutdownQuickSave) {
        // The tag is switched back before the signals are sent, so the main screen loads with
        // frmMain as its caller.
        state_.CallerTag = CallerTags::frmMain;
        Q_EMIT RequestMain();
        Q_EMIT MainSettingsChanged();
        // This must be set before close(), or closeEvent would ignore the close.
        saved_ = true;
        close();
        return;
    }
    // A store the user chose not to retry: said before the end, not found out at the next start.
    const bool lost = state_.Unsaved.Any();
    if (lost)
        services_.Msg.Show(state_.Home().UnsavedChangesLostMessage(state_), Translated("Session", "Error!"),
                           MsgIcon::Critical);
    // An end after lost changes or after an error is a failure to whoever started the program.
    services_.End.EndNow(lost || state_.CallerTag == CallerTags::frmShutdownError ? 1 : 0);
}

// Only the quick-save path sets saved_; the other modes leave through EndNow instead of closing.
void frmShutdown::closeEvent(QCloseEvent* event) {
    if (saved_)
        event->accept();
    else
        event->ignore();
}

} // namespace gallowsby
