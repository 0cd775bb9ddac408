// Replaces a player's password after the old one is proven.
#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace gallowsby {

struct AppState;
struct Services;
class ClickLabel;

class frmPassword : public QDialog {
    Q_OBJECT

public:
    frmPassword(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void cmdSave_Click();
    void lblHelp_Click();

    QComboBox* cboPlayer;
    std::array<QLineEdit*, 3> txtPassword{}; // 0 old, 1 new, 2 new again
    QPushButton* cmdSave;
    ClickLabel* lblHelp;

    void done(int result) override;

Q_SIGNALS:
    // The help window is wanted over this screen; CallerTag names the help page.
    void RequestHelp();

private:
    AppState& state_;
    Services& services_;
};

} // namespace gallowsby
