// Creates a player: a name, a password typed twice, and a new active roster entry.
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace gallowsby {

struct AppState;
struct Services;
class ClickLabel;

class frmAdd : public QDialog {
    Q_OBJECT

public:
    frmAdd(AppState& state, Services& services, QWidget* parent = nullptr);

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

Q_SIGNALS:
    // The help window is wanted over this screen; CallerTag names the help page.
    void RequestHelp();
    // A player was added: the main screen's list and options are out of date.
    void MainSettingsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Unload();
    void ShowInvalidCharacter();

    AppState& state_;
    Services& services_;
};

} // namespace gallowsby
