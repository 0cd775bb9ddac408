// A label that reports clicks and mouse moves, for the link-style labels of the screens.
// Tab gives it the focus, while a click leaves the focus where it was; it draws a dotted frame
// while it has the focus, acts on Enter or Space as on a click, and tells assistive tools that it
// is a button they can press. Its caption is plain text, never markup.
#pragma once

#include <QLabel>

namespace gallowsby {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // Acts as a click does, when the label is enabled.
    void Activate();

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace gallowsby
