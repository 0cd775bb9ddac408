// The busy pointer over a whole window: the window's own and that of every control in it that
// shows a pointer of its own (the pointing hand of a link), each given back when the work is done.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace gallowsby {

class BusyPointer {
public:
    explicit BusyPointer(QWidget& window) : window_(window) {}

    void Show();
    void Hide(); // the default pointer again, also when none was shown

private:
    QWidget& window_;
    std::vector<std::pair<QPointer<QWidget>, QCursor>> own_;
    bool shown_ = false;
};

} // namespace gallowsby
