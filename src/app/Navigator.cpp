#include "app/Navigator.h"

#include "core/help/HelpText.h"
#include "core/main/MainRules.h"
#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/CallerTags.h"
#include "ui/game/frmGame.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCommonText.h"
#include "ui/main/frmMain.h"
#include "ui/roster/frmAdd.h"
#include "ui/roster/frmPassword.h"
#include "ui/roster/frmRemove.h"
#include "ui/session/frmShutdown.h"
#include "ui/session/frmSplash.h"
#include "ui/stats/frmProgress.h"
#include "ui/stats/frmStats.h"
#include "ui/tools/frmRecordManipulate.h"
#include "ui/stats/frmClassReport.h"
#include "ui/words/frmAddWords.h"

#include <QApplication>
#include <QEvent>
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

// A modal screen deleted when it closes, loaded first where it has a load handler.
template <class Screen> void RunModal(Screen* screen) {
    screen->setAttribute(Qt::WA_DeleteOnClose);
    if constexpr (requires { screen->Form_Load(); }) screen->Form_Load();
    screen->exec();
}

// Keeps a window's last place on the screen (its frame's top left) while it moves and as it hides.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, std::optional<QPoint>& place) : QObject(window), place_(place) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = static_cast<QWidget*>(watched);
        if ((event->type() == QEvent::Move && window->isVisible()) || event->type() == QEvent::Hide)
            place_ = window->pos();
        return QObject::eventFilter(watched, event);
    }

private:
    std::optional<QPoint>& place_;
};

// A screen made by the navigator, with its signals connected.
template <class Screen> Screen* Connected(Navigator& navigator, Screen* screen) {
    navigator.Connect(*screen);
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

frmGame* Navigator::Game() const {
    return game_;
}

void Navigator::Connect(frmSplash& screen) {
    QObject::connect(&screen, &frmSplash::RequestMain, &screen, [this] { ShowMain(); });
}

void Navigator::Connect(frmMain& screen) {
    QWidget* parent = &screen;
    QObject::connect(&screen, &frmMain::RequestGame, parent, [this] { ShowGame(); });
    QObject::connect(&screen, &frmMain::RequestShutdown, parent, [this] { ShowShutdown(); });
    QObject::connect(&screen, &frmMain::RequestHelp, parent, [this] { ShowHelp(); });
    QObject::connect(&screen, &frmMain::RequestAbout, parent, [this, parent] { ShowAbout(parent); });
    QObject::connect(&screen, &frmMain::RequestAddWords, parent, [this] { ShowAddWords(); });
    QObject::connect(&screen, &frmMain::RequestRecordTool, parent,
                     [this, parent] { ShowRecordTool(parent); });
    QObject::connect(&screen, &frmMain::RequestClassReport, parent,
                     [this, parent] { ShowClassReport(parent); });
    QObject::connect(&screen, &frmMain::RequestModalScreen, parent,
                     [this, parent](int option) { ShowModalScreen(option, parent); });
}

void Navigator::Connect(frmShutdown& screen) {
    QObject::connect(&screen, &frmShutdown::RequestMain, &screen, [this] { ShowMain(); });
    QObject::connect(&screen, &frmShutdown::MainSettingsChanged, &screen, [this] { UpdateMain(); });
}

void Navigator::Connect(frmGame& screen) {
    QObject::connect(&screen, &frmGame::RequestShutdown, &screen, [this] { ShowShutdown(); });
    QObject::connect(&screen, &frmGame::RequestMain, &screen, [this] { ShowMain(); });
    QObject::connect(&screen, &frmGame::MainSettingsChanged, &screen, [this] { UpdateMain(); });
}

void Navigator::Connect(frmAddWords& screen) {
    QObject::connect(&screen, &frmAddWords::RequestShutdown, &screen, [this] { ShowShutdown(); });
}

void Navigator::Connect(frmAdd& screen) {
    QObject::connect(&screen, &frmAdd::RequestHelp, &screen, [this, &screen] { ShowHelpModal(&screen); });
    QObject::connect(&screen, &frmAdd::MainSettingsChanged, &screen, [this] { UpdateMain(); });
}

void Navigator::Connect(frmRemove& screen) {
    QObject::connect(&screen, &frmRemove::RequestHelp, &screen, [this, &screen] { ShowHelpModal(&screen); });
    QObject::connect(&screen, &frmRemove::RequestErrorShutdown, &screen, [this] { ErrorShutdown(); });
    QObject::connect(&screen, &frmRemove::MainSettingsChanged, &screen, [this] { UpdateMain(); });
}

void Navigator::Connect(frmPassword& screen) {
    QObject::connect(&screen, &frmPassword::RequestHelp, &screen,
                     [this, &screen] { ShowHelpModal(&screen); });
}

void Navigator::Connect(frmRecordManipulate& screen) {
    QObject::connect(&screen, &frmRecordManipulate::MainSettingsChanged, &screen, [this] { UpdateMain(); });
}

void Navigator::Connect(frmStats& screen) {
    QObject::connect(&screen, &frmStats::RequestProgress, &screen,
                     [this, &screen](const std::string& player) { ShowProgress(player, &screen); });
}

void Navigator::UpdateMain() {
    if (main_) main_->UpdatefrmMainSettings();
}

frmSplash* Navigator::ShowSplash() {
    return LoadAndShow(Connected(*this, new frmSplash(state_, services_)));
}

frmMain* Navigator::ShowMain() {
    main_ = Connected(*this, new frmMain(state_, services_));
    // Each main screen is a new window: it comes back where the last one was, not wherever the
    // window manager would place a new one.
    if (mainPlace_) main_->move(*mainPlace_);
    new PlaceKeeper(main_, mainPlace_);
    LoadAndShow(main_.data());
    // A progress screen still at work (a game that ended in the error shutdown brings the main
    // screen back) stays in sight above it.
    if (shutdown_ && shutdown_->isVisible()) shutdown_->raise();
    return main_;
}

frmShutdown* Navigator::ShowShutdown() {
    shutdown_ = Connected(*this, new frmShutdown(state_, services_));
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
    RunModal(new frmAbout(services_, parent));
}

void Navigator::ShowGame() {
    auto* game = Connected(*this, new frmGame(state_, services_));
    game->setAttribute(Qt::WA_DeleteOnClose);
    game_ = game;
    game->show();
    game->Form_Load();
}

void Navigator::ShowAddWords() {
    LoadAndShow(Connected(*this, new frmAddWords(state_, services_)));
}

void Navigator::ShowModalScreen(int option, QWidget* parent) {
    switch (option) {
    case MainOption::PlayerStats:
        ShowStats(parent);
        break;
    case MainOption::CreatePlayer:
        RunModal(Connected(*this, new frmAdd(state_, services_, parent)));
        break;
    case MainOption::RetirePlayer:
        RunModal(Connected(*this, new frmRemove(state_, services_, parent)));
        break;
    case MainOption::PasswordChange:
        RunModal(Connected(*this, new frmPassword(state_, services_, parent)));
        break;
    default:
        break;
    }
}

void Navigator::ShowStats(QWidget* parent) {
    RunModal(Connected(*this, new frmStats(state_, services_, parent)));
}

void Navigator::ShowProgress(const std::string& player, QWidget* parent) {
    RunModal(new frmProgress(state_, services_, player, parent));
}

void Navigator::ShowRecordTool(QWidget* parent) {
    RunModal(Connected(*this, new frmRecordManipulate(state_, services_, parent)));
}

void Navigator::ShowClassReport(QWidget* parent) {
    RunModal(new frmClassReport(state_, services_, parent));
}

void Navigator::DropOpenScreens() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->hide();
            window->deleteLater();
        }
    }
}

void Navigator::ErrorShutdown() {
    if (shutdown_ && state_.CallerTag == CallerTags::frmShutdownError) {
        // The error shutdown itself failed: nothing more can be saved safely.
        services_.End.EndNow(1);
        return;
    }
    state_.CallerTag = CallerTags::frmShutdownError;
    DropOpenScreens();
    ShowShutdown();
}

void Navigator::SaveAndEnd() {
    if (shutdown_) {
        // A save is under way: it now ends the program instead of going back to the main screen.
        if (state_.CallerTag == CallerTags::frmShutdownQuickSave) state_.CallerTag = CallerTags::frmShutdown;
        return;
    }
    if (state_.CallerTag.empty() || state_.CallerTag == CallerTags::frmSplash) {
        // The stores are not loaded yet: saving now would write empty files over the user's.
        services_.End.EndNow(0);
        return;
    }
    // A game in progress ends as its close box ends it: a quit record and a cancelled game.
    if (game_) game_->RecordLeaving();
    state_.CallerTag = CallerTags::frmShutdown;
    DropOpenScreens();
    ShowShutdown()->tmrSave_Timer(); // at once: the session may not wait for the usual delay
}

} // namespace gallowsby
