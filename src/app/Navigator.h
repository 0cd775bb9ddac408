// Opens and replaces the principal screens. Exactly one of splash, main screen, game window,
// word list editor or progress screen is open at a time; each opener sets CallerTag first.
#pragma once

#include <QPointer>

namespace gallowsby {

struct AppState;
struct Services;
class frmMain;
class frmShutdown;
class frmSplash;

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

    frmMain* Main() const;
    frmShutdown* Shutdown() const;

private:
    AppState& state_;
    Services& services_;
    QPointer<frmMain> main_;
    QPointer<frmShutdown> shutdown_;
};

} // namespace gallowsby
