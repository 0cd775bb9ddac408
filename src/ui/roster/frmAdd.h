// Creates a player: a name, a password typed twice, and a new active roster entry.
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace gallowsby {

struct AppState;
struct Services;
class Navigator;
class ClickLabel;

class frmAdd : public QDialog {
    Q_OBJECT

public:
    frmAdd(AppState& state, Services& services, Navigator& navigator, QWidget* parent = nullptr);

    // The name box's character filter; false discards the key.
    bool txtPlayer_KeyPress(int code);
    void cmdOK_Click();
    void cmdClear_Click();
    void lblHelp_Click();

    QLineEdit* txtPlayer;
    std::array<QLineEdit*, 3> txtPassword{}; // 1 and 2
    QPushButton* cmdOK;
    QPushButton* cmdClear;
    ClickLabel* lblHelp;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Unload();
    void ShowInvalidCharacter();

    AppState& state_;
    Services& services_;
    Navigator& navigator_;
};

} // namespace gallowsby
