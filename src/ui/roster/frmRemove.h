// Retires a player: the entry, games and statistics stay; the player can no longer log in.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace gallowsby {

struct AppState;
struct Services;
class Navigator;
class ClickLabel;

class frmRemove : public QDialog {
    Q_OBJECT

public:
    frmRemove(AppState& state, Services& services, Navigator& navigator, QWidget* parent = nullptr);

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

private:
    void Form_Unload();

    AppState& state_;
    Services& services_;
    Navigator& navigator_;
};

} // namespace gallowsby
