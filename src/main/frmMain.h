// The main screen: the hub every other screen returns to.
#pragma once

#include <QWidget>

namespace gallowsby {

struct AppState;
struct Services;
class Navigator;

class frmMain : public QWidget {
public:
    frmMain(AppState& state, Services& services, Navigator& navigator, QWidget* parent = nullptr);

    void Form_Load();
    void UpdatefrmMainSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    void ErrorExit();

    AppState& state_;
    Services& services_;
    Navigator& navigator_;
};

} // namespace gallowsby
