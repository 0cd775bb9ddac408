// A label that reports clicks and mouse moves, for the link-style labels of the screens.
#pragma once

#include <QLabel>

namespace gallowsby {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace gallowsby
