// The progress screen. Its mode comes from CallerTag when it loads:
//   "frmShutdown-QuickSave"  save the four stores, then a fresh main screen
//   "frmShutdown"            save the four stores, then end the program
//   "frmShutdown-Error"      show the error notice, save, then end the program
// One tick of tmrSave, 1000 ms after loading, does the saving with each step's caption on screen.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace gallowsby {

struct AppState;
struct Services;

class frmShutdown : public QWidget {
    Q_OBJECT

public:
    frmShutdown(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void tmrSave_Timer();

    QLabel* lblShutdown;
    QLabel* lblNotify;
    QLabel* lblError;
    QLabel* lblSaving;
    QFrame* Shape1;
    QTimer* tmrSave;

Q_SIGNALS:
    // After a quick save: a fresh main screen, then its settings refreshed.
    void RequestMain();
    void MainSettingsChanged();

protected:
    // The screen stays until its save is done: closing it early would end without saving.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowStep(const QString& caption);

    AppState& state_;
    Services& services_;
    bool saved_ = false;
};

} // namespace gallowsby
