// The only code that opens screens. One of splash, main screen, game window, word list editor or
// progress screen is open at a time, but for the progress screen of an over-long first word, which
// stays above the main screen the game brings back. Screens never open one another: each reports
// through its result or a signal (sent with CallerTag already set), and the navigator, connected
// to every screen it makes, opens what follows and refreshes the main screen when a screen says its
// settings changed. Signals are direct, so each step runs at the point the screen sends it.
#pragma once

#include <QPoint>
#include <QPointer>

#include <optional>
#include <string>

class QWidget;

namespace gallowsby {

struct AppState;
struct Services;
class frmAddWords;
class frmAdd;
class frmCommonText;
class frmGame;
class frmMain;
class frmPassword;
class frmRecordManipulate;
class frmRemove;
class frmShutdown;
class frmSplash;
class frmStats;

class Navigator {
public:
    Navigator(AppState& state, Services& services);
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    frmSplash* ShowSplash();
    // Creates the main screen, runs its load handler and shows it.
    frmMain* ShowMain();
    // Creates the progress screen in the mode CallerTag names and shows it.
    frmShutdown* ShowShutdown();
    // The last guard: an error that escaped a handler. Every open screen is dropped without its
    // close handler and the progress screen saves all stores in its error mode.
    void ErrorShutdown();
    // A signal (SIGTERM, SIGHUP, SIGINT) or the desktop's logout: an open game records what its
    // close box records (an unfinished game as quit), then the normal save of the four stores at
    // once, then the end. Before the stores are loaded it ends without writing.
    void SaveAndEnd();

    // The help window beside the main screen: loaded once, brought to the front while open.
    frmCommonText* ShowHelp();
    // The help window over a roster screen, modal.
    void ShowHelpModal(QWidget* parent);
    void ShowAbout(QWidget* parent);
    // Replaces the main screen by the game window, or the word list editor.
    void ShowGame();
    void ShowAddWords();
    // Modal over the main screen: statistics or a roster screen, by its MainOption.
    void ShowModalScreen(int option, QWidget* parent);
    void ShowStats(QWidget* parent);
    // The progress window of one player (the name as the stores hold it), modal over its opener.
    void ShowProgress(const std::string& player, QWidget* parent);
    void ShowRecordTool(QWidget* parent);
    void ShowClassReport(QWidget* parent);
    // Refreshes the main screen, when one is open.
    void UpdateMain();

    // Connects a screen's signals to the navigator. The Show functions connect the screens they
    // make; a screen made elsewhere (a test's) is connected with these.
    void Connect(frmSplash& screen);
    void Connect(frmMain& screen);
    void Connect(frmShutdown& screen);
    void Connect(frmGame& screen);
    void Connect(frmAddWords& screen);
    void Connect(frmAdd& screen);
    void Connect(frmRemove& screen);
    void Connect(frmPassword& screen);
    void Connect(frmRecordManipulate& screen);
    void Connect(frmStats& screen);

    frmMain* Main() const;
    frmGame* Game() const;
    frmShutdown* Shutdown() const;

private:
    // Hides every open window and deletes it later, without its close handler.
    static void DropOpenScreens();

    AppState& state_;
    Services& services_;
    QPointer<frmMain> main_;
    QPointer<frmShutdown> shutdown_;
    QPointer<frmCommonText> help_;
    QPointer<frmGame> game_;
    std::optional<QPoint> mainPlace_; // where the last main screen was
};

} // namespace gallowsby
