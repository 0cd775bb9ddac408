// The start-up window: makes the settings and the data folder, then after 1200 ms loads the four
// stores behind the busy pointer and hands over to the main screen.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace gallowsby {

struct AppState;
struct Services;

class frmSplash : public QWidget {
    Q_OBJECT

public:
    frmSplash(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void Timer1_Timer();

    QLabel* lblTitle;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QFrame* Shape1;
    QTimer* Timer1;

Q_SIGNALS:
    // The stores are loaded and CallerTag is set: the main screen takes over.
    void RequestMain();

private:
    void ReportError();

    AppState& state_;
    Services& services_;
};

} // namespace gallowsby
