/*
 * Shows a plain main window that loads its settings only when the caller tag names it, and that
 * hands over to the shutdown screen when it closes.
 */
#include "main/frmMain.h"

#include "app/Navigator.h"
#include "store/AppState.h"

#include <QCloseEvent>

namespace gallowsby {

frmMain::frmMain(AppState& state, Services& services, Navigator& navigator, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), navigator_(navigator) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral(" Gallowsby 2003 Version"));
    resize(640, 480);
}

void frmMain::Form_Load() {
    if (state_.CallerTag == "frmMain") UpdatefrmMainSettings();
}

void frmMain::UpdatefrmMainSettings() {}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload() {
    // ErrorExit changes the tag before it calls close(), so this method then returns here and the
    // shutdown screen is not shown a second time.
    if (state_.CallerTag != "frmMain") return;
    state_.CallerTag = "frmShutdown";
    navigator_.ShowShutdown();
}

void frmMain::ErrorExit() {
    state_.CallerTag = "frmShutdown-Error";
    navigator_.ShowShutdown();
    close();
}

} // namespace gallowsby
