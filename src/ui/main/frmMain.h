// The main screen, the hub every other screen returns to. It opens nothing itself: each choice
// that leads to another screen is a signal the navigator acts on at once.
//
//   click on an option -> SelectedOption, hourglass, tmrInternetDelay (random 1..5 s)
//   tick               -> tmrInternetDelay_Timer: login + game, roster screens, statistics,
//                         word file import, quick save
//   UpdatefrmMainSettings: player list, option availability, game memory, word version
#pragma once

#include "ui/platform/BusyPointer.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace gallowsby {

struct AppState;
struct Services;
class ClickLabel;

class frmMain : public QWidget {
    Q_OBJECT

public:
    frmMain(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void UpdatefrmMainSettings();

    // Handlers, named as the design names them.
    void lblOption_Click(int index);
    void tmrInternetDelay_Timer();
    void Form_MouseMove();
    void lblOption_MouseMove(int index);
    void lblAbout_MouseMove();
    void lblHelp_MouseMove();
    void pctAbout_MouseMove();
    void pctHelp_MouseMove();
    void lblHelp_Click();
    void pctHelp_Click();
    void lblAbout_Click();
    void pctAbout_Click();
    void lblDownload_Click();
    void lblT_Click();
    void lblAddWords_Click();
    void lblRecord_Click();
    void lblClass_Click();
    void txtTesting_Change();

    QComboBox* cboPlayer;
    QLineEdit* txtPassword;
    std::array<ClickLabel*, 8> lblOption{}; // 1..7
    QLabel* lblGameMemory;
    QLabel* lblWordVersion;
    QTimer* tmrInternetDelay;
    ClickLabel* lblHelp;
    ClickLabel* pctHelp;
    ClickLabel* lblAbout;
    ClickLabel* pctAbout;
    ClickLabel* lblDownload;
    ClickLabel* lblT;
    QLineEdit* txtTesting;
    QGroupBox* fraTest;
    ClickLabel* lblAddWords;
    ClickLabel* lblRecord;
    ClickLabel* lblClass;

    double SelectedOption = 0;

Q_SIGNALS:
    // Each is sent with CallerTag already set for the screen that follows.
    void RequestGame();
    void RequestShutdown();
    void RequestHelp();
    void RequestAbout();
    void RequestAddWords();
    void RequestRecordTool();
    void RequestClassReport();
    // Statistics and the three roster screens, modal over this one; `option` is a MainOption.
    void RequestModalScreen(int option);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildOptions();
    void BuildOptionLinks();
    void BuildBadges(QHBoxLayout* footer);
    void BuildTestingFrame(QHBoxLayout* footer);
    QGridLayout* BuildLogin();
    QVBoxLayout* BuildLoginBox(QGridLayout* login);
    QHBoxLayout* BuildGauges();
    void BuildFooter();
    void StartOptionDelay();
    void DoLogin();
    void RefreshPlayerList();
    void DoWordImport();
    void ShowHelp();
    void Form_Unload();
    void ErrorExit();
    bool Busy() const;
    void SetLoginGroupBack(long color);
    void ResetOptionColors(int from, int except);

    AppState& state_;
    Services& services_;
    BusyPointer busyPointer_{*this};
};

} // namespace gallowsby
