/*
 * Checks that a keyboard user can reach every usable control of each screen with Tab. For each
 * screen case, the test builds the window over a fresh settings folder that holds two roster
 * entries, and activates it. It then collects the visible, enabled controls that are not parts of
 * another control. Finally it presses Tab a bounded number of times and records each widget that
 * takes the focus. Every collected control must be among those focus stops.
 */
#include "support/Doubles.h"
#include "support/EveryScreen.h"
#include "support/ScreenHelpers.h"
#include "support/TempDir.h"
#include "ui/platform/ClickLabel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace gallowsby {
namespace {

bool IsControl(const QWidget* widget) {
    // A ClickLabel counts as a control only when it has no ClickLabel as a direct child. One that
    // does have such a child is not counted itself.
    if (const auto* link = qobject_cast<const ClickLabel*>(widget))
        return link->findChild<const ClickLabel*>(QString(), Qt::FindDirectChildrenOnly) ==
               nullptr; // not a picture under a hotspot
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// The controls a user can see and use: not the parts of another control (a list's scroll bars, a
// drop-down's text box).
QList<QWidget*> UsableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Skips widgets that belong to another top-level window, such as a dialog built inside
        // this one. It also skips hidden or disabled widgets and anything that is not a control.
        if (widget->window() != window || !widget->isVisibleTo(window) || !widget->isEnabled() ||
            !IsControl(widget))
            continue;
        bool part = false;
        // Walks up the parents as far as the window. Any ancestor that is a control makes this
        // widget one of its parts, and the widget is left out.
        for (QWidget* up = widget->parentWidget(); up != window && up != nullptr; up = up->parentWidget())
            part = part || IsControl(up);
        if (!part) controls << widget;
    }
    return controls;
}

// The widgets that take the focus as Tab is pressed again and again, once round.
QSet<QWidget*> TabStops(QWidget* window, int presses) {
    QSet<QWidget*> stops;
    for (int i = 0; i < presses; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // With nothing focused yet, the first Tab goes to the window itself.
        if (focus == nullptr) focus = window;
        QTest::keyClick(focus, Qt::Key_Tab);
        // A set, so a widget reached on several rounds is counted once.
        if (QApplication::focusWidget() != nullptr) stops.insert(QApplication::focusWidget());
    }
    return stops;
}

class TabOrderTest : public ::testing::TestWithParam<test::ScreenCase> {};

// A keyboard user reaches every control of every window with Tab.
TEST_P(TabOrderTest, TabReachesEveryControl) {
    test::TempDir dataHome;
    AppState state;
    InitSettings(state, dataHome.Folder());
    test::AddRosterEntry(state, "ann", "annpass");
    test::AddRosterEntry(state, "bob", "bobpass");
    state.PlayerIndex = 1;
    test::TestServices services;
    const std::unique_ptr<QWidget> window = GetParam().Make(state, services.Bundle);
    test::Activate(window.get());
    const QList<QWidget*> controls = UsableControls(window.get());
    ASSERT_FALSE(controls.isEmpty());
    // Two presses per control plus four leave room for focus stops that are not in the list. For
    // example, 5 controls give 14 presses.
    const QSet<QWidget*> stops = TabStops(window.get(), 2 * static_cast<int>(controls.size()) + 4);
    for (QWidget* control : controls)
        EXPECT_TRUE(stops.contains(control))
            << GetParam().Name << ": Tab never reaches " << control->metaObject()->className() << " "
            << control->objectName().toStdString();
}

// Each screen case from EveryScreen(false) becomes its own test instance, named by ScreenName.
INSTANTIATE_TEST_SUITE_P(Screens, TabOrderTest, ::testing::ValuesIn(test::EveryScreen(false)),
                         test::ScreenName);

} // namespace
} // namespace gallowsby
