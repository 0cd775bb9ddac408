#include "app/Navigator.h"

#include "app/frmShutdown.h"
#include "app/frmSplash.h"
#include "main/frmMain.h"
#include "platform/Services.h"
#include "store/AppState.h"

#include <QApplication>
#include <QWidget>

namespace gallowsby {

Navigator::Navigator(AppState& state, Services& services) : state_(state), services_(services) {}

frmMain* Navigator::Main() const {
    return main_;
}

frmShutdown* Navigator::Shutdown() const {
    return shutdown_;
}

frmSplash* Navigator::ShowSplash() {
    auto* splash = new frmSplash(state_, services_, *this);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Form_Load();
    splash->show();
    return splash;
}

frmMain* Navigator::ShowMain() {
    auto* screen = new frmMain(state_, services_, *this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    main_ = screen;
    screen->Form_Load();
    screen->show();
    return screen;
}

frmShutdown* Navigator::ShowShutdown() {
    auto* screen = new frmShutdown(state_, services_, *this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    shutdown_ = screen;
    screen->Form_Load();
    screen->show();
    return screen;
}

void Navigator::ErrorShutdown() {
    if (shutdown_ && state_.CallerTag == "frmShutdown-Error") {
        // The error shutdown itself failed: nothing more can be saved safely.
        services_.End.EndNow();
        return;
    }
    state_.CallerTag = "frmShutdown-Error";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->hide();
            window->deleteLater();
        }
    }
    ShowShutdown();
}

} // namespace gallowsby
