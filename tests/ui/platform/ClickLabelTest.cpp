/*
 * Tests ClickLabel as a keyboard-, mouse- and screen-reader-usable link, each test building a
 * window whose child widgets are owned through their Qt parent. Return, keypad Enter and Space
 * each emit clicked once, other keys nothing, and a disabled label ignores both keys and a direct
 * Activate() call. A mouse click acts without taking the focus, yet Tab still reaches the label
 * and the focus frame is drawn on it. To accessibility it is a Button named by its text, tooltip
 * or accessible name, with a press action delivered through the event loop. A picture label whose
 * child hotspot can take the focus steps back to an unnamed Pane so the hotspot is announced only
 * once.
 */
#include "ui/platform/ClickLabel.h"
#include "support/ScreenHelpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace gallowsby {
namespace {

// One key scenario; Name becomes the test-name suffix and Clicks is how many clicked emissions one
// press must cause.
struct KeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Clicks;
};

class ClickLabelKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ClickLabelKeyTest, EnterAndSpaceActLikeAClick) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new ClickLabel(QStringLiteral("Create A Player"), &window);
    layout->addWidget(label);
    test::Activate(&window);
    label->setFocus();
    ASSERT_TRUE(label->hasFocus()) << "a link takes the focus";
    QSignalSpy clicks(label, &ClickLabel::clicked);
    // Keypad Enter is sent with KeypadModifier, the way the keypad key arrives, so it is checked
    // apart from the main Return key.
    QTest::keyClick(label, GetParam().Key, GetParam().Modifiers);
    EXPECT_EQ(clicks.count(), GetParam().Clicks);
    // Once disabled, neither the key nor a direct Activate() call may add an emission, so the
    // count must stay at the enabled result.
    label->setEnabled(false);
    QTest::keyClick(label, GetParam().Key, GetParam().Modifiers);
    label->Activate();
    EXPECT_EQ(clicks.count(), GetParam().Clicks) << "an unavailable link does nothing";
}

// The lambda turns each Name into the suffix, giving names such as
// Keys/ClickLabelKeyTest.EnterAndSpaceActLikeAClick/Space.
INSTANTIATE_TEST_SUITE_P(Keys, ClickLabelKeyTest,
                         ::testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, 1},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                           KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                           KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, 0},
                                           KeyCase{"CtrlReturn", Qt::Key_Return, Qt::ControlModifier, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A click acts and leaves the focus in the text box the user was typing in; Tab still reaches
// the link for a keyboard user.
TEST(ClickLabelTest, AClickLeavesTheFocusWhereItWasAndTabReachesTheLink) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* label = new ClickLabel(QStringLiteral("Search"), &window);
    layout->addWidget(box);
    layout->addWidget(label);
    test::Activate(&window);
    box->setFocus();
    QSignalSpy clicks(label, &ClickLabel::clicked);
    // Without a position, QTest clicks the middle of the label.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(box->hasFocus()) << "the click moved the focus to the link";
    // Typing proves the keystrokes really land in the box, not just that hasFocus reports it.
    QTest::keyClicks(box, QStringLiteral("pear"));
    EXPECT_EQ(box->text(), QStringLiteral("pear"));
    // The label is created after the box, so Qt's default tab order puts it next.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(label->hasFocus()) << "Tab reaches the link";
}

TEST(ClickLabelTest, FocusIsDrawn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new ClickLabel(QStringLiteral("Help"), &window);
    auto* other = new ClickLabel(QStringLiteral("About"), &window);
    layout->addWidget(label);
    layout->addWidget(other);
    test::Activate(&window);
    // Focus goes to the other label first so the first grab shows this label unfocused.
    other->setFocus();
    const QImage plain = label->grab().toImage();
    label->setFocus();
    ASSERT_TRUE(label->hasFocus());
    const QImage focused = label->grab().toImage();
    EXPECT_NE(plain, focused) << "the focus shows";
    // The frame is drawn in the text colour along the border.
    const QColor text = label->palette().color(label->foregroundRole());
    // Counts top-row pixels exactly matching the text colour; for a 100-pixel-wide label at least
    // 26 must match.
    int framed = 0;
    for (int x = 0; x < focused.width(); ++x)
        if (focused.pixelColor(x, 0) == text) ++framed;
    EXPECT_GT(framed, focused.width() / 4);
}

TEST(ClickLabelTest, ScreenReadersSeeAButtonTheyCanPress) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* option = new ClickLabel(QStringLiteral("Create A Player"), &window);
    // With no text, only the tooltip can supply the accessible name.
    auto* badge = new ClickLabel(QString(), &window);
    badge->setToolTip(QStringLiteral("About Gallowsby"));
    auto* frame = new QGroupBox(QStringLiteral("Testing"), &window);
    // Nested in a titled group box, so the name must not pick up the box's "Testing" caption.
    auto* framed = new ClickLabel(QStringLiteral("Add Words"), frame);
    layout->addWidget(option);
    layout->addWidget(badge);
    layout->addWidget(frame);
    window.show();

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Create A Player");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(badge)->text(QAccessible::Name), "About Gallowsby")
        << "a picture link is named by its tooltip";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(framed)->text(QAccessible::Name), "Add Words")
        << "named by its caption, not by the frame around it";
    // The same interface object reflects the new accessible name, so it is read fresh on every
    // call.
    option->setAccessibleName(QStringLiteral("New player"));
    EXPECT_EQ(button->text(QAccessible::Name), "New player");

    QAccessibleActionInterface* actions = button->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(option, &ClickLabel::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued; clicked fires only once pending events are processed.
    EXPECT_EQ(clicks.count(), 0) << "acted on after the request returns";
    QApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);

    EXPECT_FALSE(button->state().disabled);
    option->setEnabled(false);
    EXPECT_TRUE(button->state().disabled);
    // A press on a disabled label is still queued and processed, but must emit nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1) << "an unavailable option cannot be pressed";
}

TEST(ClickLabelTest, APictureUnderAHotspotIsAnnouncedOnceAsTheHotspot) {
    // Both the picture and its child hotspot carry the same tooltip, so an announcement from both
    // would repeat "Help".
    ClickLabel picture;
    picture.setToolTip(QStringLiteral("Help"));
    picture.setFocusPolicy(Qt::NoFocus);
    auto* hotspot = new ClickLabel(QString(), &picture);
    hotspot->setToolTip(QStringLiteral("Help"));
    picture.show();

    QAccessibleInterface* backdrop = QAccessible::queryAccessibleInterface(&picture);
    // While the hotspot can take the focus, the picture reports no name and offers no press
    // action.
    EXPECT_EQ(backdrop->role(), QAccessible::Pane);
    EXPECT_EQ(backdrop->text(QAccessible::Name), "");
    EXPECT_FALSE(backdrop->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(hotspot);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Help");

    // Turning the hotspot's focus off changes the backdrop's role and name through the same
    // interface pointer, so both are worked out when asked.
    hotspot->setFocusPolicy(Qt::NoFocus);
    EXPECT_EQ(backdrop->role(), QAccessible::Button) << "without a hotspot to take over, the picture is the button";
    EXPECT_EQ(backdrop->text(QAccessible::Name), "Help");
}

} // namespace
} // namespace gallowsby
