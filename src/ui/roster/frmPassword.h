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
class Navigator;
class ClickLabel;

class frmPassword : public QDialog {
    Q_OBJECT

public:
    frmPassword(AppState& state, Services& services, Navigator& navigator, QWidget* parent = nullptr);

    void Form_Load();
    void cmdSave_Click();
    void lblHelp_Click();

    QComboBox* cboPlayer;
    std::array<QLineEdit*, 3> txtPassword{}; // 0 old, 1 new, 2 new again
    QPushButton* cmdSave;
    ClickLabel* lblHelp;

    void done(int result) override;

private:
    AppState& state_;
    Services& services_;
    Navigator& navigator_;
};

} // namespace gallowsby
