// Opens and replaces the principal screens. Exactly one of splash, main screen, game window,
// word list editor or progress screen is open at a time; each opener sets CallerTag first.
#pragma once

#include <QPointer>

class QWidget;

namespace gallowsby {

struct AppState;
struct Services;
class frmMain;
class frmShutdown;
class frmSplash;
class frmCommonText;
class frmGame;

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

    // The help window beside the main screen: loaded once, brought to the front while open.
    frmCommonText* ShowHelp();
    // The help window over a roster screen, modal.
    void ShowHelpModal(QWidget* parent);
    void ShowAbout(QWidget* parent);
    // Replaces the main screen by the game window, or the word list editor.
    void ShowGame();
    void ShowAddWords();
    // Modal over the main screen.
    void ShowStats(QWidget* parent);
    void ShowRecordTool(QWidget* parent);

    frmMain* Main() const;
    frmGame* Game() const;
    frmShutdown* Shutdown() const;

private:
    AppState& state_;
    Services& services_;
    QPointer<frmMain> main_;
    QPointer<frmShutdown> shutdown_;
    QPointer<frmCommonText> help_;
    QPointer<frmGame> game_;
};

} // namespace gallowsby
