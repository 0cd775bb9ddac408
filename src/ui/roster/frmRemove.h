// Retires a player: the entry, games and statistics stay; the player can no longer log in.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace gallowsby {

struct AppState;
struct Services;
class ClickLabel;

class frmRemove : public QDialog {
    Q_OBJECT

public:
    frmRemove(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void cmdDelete_Click();
    void cmdClear_Click();
    void lblHelp_Click();

    QComboBox* cboPlayer;
    QLineEdit* txtPassword;
    QPushButton* cmdDelete;
    QPushButton* cmdClear;
    ClickLabel* lblHelp;

    void done(int result) override;

Q_SIGNALS:
    // The help window is wanted over this screen; CallerTag names the help page.
    void RequestHelp();
    // The chosen player is not on the roster: the program leaves through the error shutdown.
    void RequestErrorShutdown();
    // Sent whenever the screen closes other than through the error shutdown.
    void MainSettingsChanged();

private:
    void Form_Unload();

    AppState& state_;
    Services& services_;
};

} // namespace gallowsby
