#include "app/Navigator.h"
#include "core/store/CallerTags.h"

#include "ui/session/frmShutdown.h"
#include "ui/session/frmSplash.h"
#include "ui/game/frmGame.h"
#include "core/help/HelpText.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCommonText.h"
#include "ui/main/frmMain.h"
#include "core/services/Services.h"
#include "ui/stats/frmStats.h"
#include "core/store/AppState.h"
#include "ui/tools/frmRecordManipulate.h"
#include "ui/words/frmAddWords.h"

#include <QApplication>
#include <QWidget>

namespace gallowsby {
namespace {

// A new principal screen: deleted when it closes, loaded, then shown.
template <class Screen> Screen* LoadAndShow(Screen* screen) {
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->Form_Load();
    screen->show();
    return screen;
}

} // namespace

Navigator::Navigator(AppState& state, Services& services) : state_(state), services_(services) {}

frmMain* Navigator::Main() const {
    return main_;
}

frmShutdown* Navigator::Shutdown() const {
    return shutdown_;
}

frmSplash* Navigator::ShowSplash() {
    return LoadAndShow(new frmSplash(state_, services_, *this));
}

frmMain* Navigator::ShowMain() {
    main_ = new frmMain(state_, services_, *this);
    return LoadAndShow(main_.data());
}

frmShutdown* Navigator::ShowShutdown() {
    shutdown_ = new frmShutdown(state_, services_, *this);
    return LoadAndShow(shutdown_.data());
}

frmCommonText* Navigator::ShowHelp() {
    if (help_) {
        // Already open: not composed again, but the caller's name is handed back all the same, or
        // closing the main screen afterwards would not start the save.
        state_.CallerTag = HelpCallerName(state_.CallerTag);
        help_->raise();
        help_->activateWindow();
        return help_;
    }
    help_ = new frmCommonText(state_);
    return LoadAndShow(help_.data());
}

void Navigator::ShowHelpModal(QWidget* parent) {
    auto* help = new frmCommonText(state_, parent);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setWindowModality(Qt::ApplicationModal);
    help->Form_Load();
    help->show();
}

void Navigator::ShowAbout(QWidget* parent) {
    auto* about = new frmAbout(services_, parent);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

void Navigator::ShowGame() {
    auto* game = new frmGame(state_, services_, *this);
    game->setAttribute(Qt::WA_DeleteOnClose);
    game_ = game;
    game->show();
    game->Form_Load();
}

frmGame* Navigator::Game() const {
    return game_;
}

void Navigator::ShowAddWords() {
    LoadAndShow(new frmAddWords(state_, services_, *this));
}

void Navigator::ShowStats(QWidget* parent) {
    auto* stats = new frmStats(state_, services_, parent);
    stats->setAttribute(Qt::WA_DeleteOnClose);
    stats->Form_Load();
    stats->exec();
}

void Navigator::ShowRecordTool(QWidget* parent) {
    auto* tool = new frmRecordManipulate(state_, services_, *this, parent);
    tool->setAttribute(Qt::WA_DeleteOnClose);
    tool->Form_Load();
    tool->exec();
}

void Navigator::ErrorShutdown() {
    if (shutdown_ && state_.CallerTag == CallerTags::frmShutdownError) {
        // The error shutdown itself failed: nothing more can be saved safely.
        services_.End.EndNow();
        return;
    }
    state_.CallerTag = CallerTags::frmShutdownError;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->hide();
            window->deleteLater();
        }
    }
    ShowShutdown();
}

} // namespace gallowsby
