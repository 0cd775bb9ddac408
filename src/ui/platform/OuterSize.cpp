#include "ui/platform/OuterSize.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>

namespace gallowsby {

namespace {

// The frame the window manager reports for a shown window; none before it is framed.
QMargins OwnFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || !window->isVisible()) return {};
    return handle->frameMargins();
}

// Resizes its window once more when the window manager has framed it in another frame than the one
// it was sized in, then leaves.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget* window, const QSize& outer, const QMargins& frame)
        : QObject(window), window_(window), outer_(outer), frame_(frame) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || done_) return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        const QMargins frame = OwnFrame(window_);
        if (frame.isNull()) return false; // not framed yet
        done_ = true;
        window_->removeEventFilter(this);
        deleteLater();
        if (frame != frame_) window_->resize(InsideOf(outer_, frame));
        return false;
    }

private:
    QWidget* window_;
    QSize outer_;
    QMargins frame_;
    bool done_ = false;
};

} // namespace

QMargins FrameOf(const QWidget* window) {
    if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
    // The active window first: the one the user opened this one from.
    QWidgetList others = QApplication::topLevelWidgets();
    if (QWidget* active = QApplication::activeWindow()) others.prepend(active);
    for (const QWidget* other : others) {
        if (other == window) continue;
        if (const QMargins frame = OwnFrame(other); !frame.isNull()) return frame;
    }
    return {};
}

QSize InsideOf(const QSize& outer, const QMargins& frame) {
    return {outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom()};
}

void ResizeOuter(QWidget* window, const QSize& outer) {
    const QMargins frame = FrameOf(window);
    window->resize(InsideOf(outer, frame));
    if (OwnFrame(window).isNull()) new OuterSizeKeeper(window, outer, frame);
}

} // namespace gallowsby
