#include "ui/platform/ClickLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace gallowsby {
namespace {

// What a screen reader sees of a click label: a button named by its accessible name, else its
// caption, else its tooltip (the picture hotspots have no caption), that can be pressed.
// A picture that only lies under a focusable hotspot is an unnamed pane, so that the badge is
// announced once, as the hotspot's button.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QAccessible::Role role() const override { return IsBackdrop() ? QAccessible::Pane : QAccessible::Button; }

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const ClickLabel*>(widget());
        if (kind != QAccessible::Name || !label->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        if (IsBackdrop()) return {};
        const QString caption = label->text().trimmed();
        return caption.isEmpty() ? label->toolTip() : caption;
    }

    QStringList actionNames() const override {
        if (IsBackdrop()) return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || IsBackdrop()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Acted on after the request returns: a click may open a modal window, and the tool that
        // asked must not wait for that window to close.
        QPointer<ClickLabel> label = static_cast<ClickLabel*>(widget());
        QTimer::singleShot(0, label, [label] {
            if (label) label->Activate();
        });
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !IsBackdrop()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    bool IsBackdrop() const {
        const QWidget* label = widget();
        if (label->focusPolicy() != Qt::NoFocus) return false;
        const auto* hotspot = label->findChild<const ClickLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return hotspot != nullptr && hotspot->focusPolicy() != Qt::NoFocus;
    }
};

QAccessibleInterface* ClickLabelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    // Installed before the first caption is set: setting it asks for the label's accessible
    // interface, which is made once and kept.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ClickLabelInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setTextFormat(Qt::PlainText); // a caption is never read as markup
    setText(text);
    setMouseTracking(true);
    // Tab reaches it; a click acts without moving the focus, as a link does.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::Activate() {
    if (isEnabled()) Q_EMIT clicked();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Taken here: a click label lying over another must not pass the release on to it.
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved();
    QLabel::mouseMoveEvent(event);
    event->accept(); // handled here: the window beneath must not see a move over its bare surface
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) Activate();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace gallowsby
