// Says a short text to screen readers at once, wherever their focus is: a notification that has no
// pixels and appears anew with each text (Orca reads a notification when it appears). A text for a
// window that is not shown, or shown less than half a second ago, waits until then: a reader busy
// with a window that opens would drop it.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

namespace gallowsby {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    // The last text said or waiting to be said.
    QString LastText() const { return pending_.isEmpty() ? accessibleName() : pending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayPending();

    QString pending_;
    QElapsedTimer shown_; // since the window was last shown
};

} // namespace gallowsby
