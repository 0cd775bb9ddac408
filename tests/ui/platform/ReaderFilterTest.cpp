/*
 * Tests the helpers that stand between the widgets and Qt's accessibility bridge.
 * `MaskedTextEvent` is checked on line-edit text events in each echo mode: it either returns
 * nothing, so the original event goes on, or returns a copy with the same type, object and caret
 * whose texts are masked. `HideFromReaders` is checked through the accessible children a parent
 * reports. The relay that `InstallReaderFilter` sets up is checked on key presses sent straight to
 * a widget, which must still reach the window's shortcut.
 */
#include "ui/platform/ReaderFilter.h"
#include "ui/platform/ProgramStyle.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace gallowsby {
namespace {

// The pieces of text a text event hands to the accessibility bridge.
std::vector<QString> TextsOf(QAccessibleEvent& event) {
    // A text update gives the removed text and then the inserted one; any other event gives
    // nothing, so it adds nothing to the report.
    switch (event.type()) {
    case QAccessible::TextInserted:
        return {static_cast<QAccessibleTextInsertEvent&>(event).textInserted()};
    case QAccessible::TextRemoved:
        return {static_cast<QAccessibleTextRemoveEvent&>(event).textRemoved()};
    case QAccessible::TextUpdated: {
        const auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
        return {updated.textRemoved(), updated.textInserted()};
    }
    default:
        return {};
    }
}

// Masked tells whether `MaskedTextEvent` must return a replacement; Reported is every text handed
// on, in event order.
struct EchoCase {
    const char* Name;
    QLineEdit::EchoMode Mode;
    bool Masked;
    std::vector<QString> Reported; // for inserting "ab", removing "b", replacing "a" by "xyz"
};

class PasswordPrivacyTest : public ::testing::TestWithParam<EchoCase> {};

// The events a line edit sends as its text changes, as the filter hands them on.
TEST_P(PasswordPrivacyTest, TextEventsCarryWhatTheBoxShows) {
    InstallProgramStyle();
    QLineEdit box;
    box.setEchoMode(GetParam().Mode);
    QAccessibleTextInsertEvent insert(&box, 0, QStringLiteral("ab"));
    QAccessibleTextRemoveEvent remove(&box, 1, QStringLiteral("b"));
    QAccessibleTextUpdateEvent update(&box, 0, QStringLiteral("a"), QStringLiteral("xyz"));
    // The caret is set only on the insert event, so the check after the loop can show that the
    // masked copy keeps it.
    insert.setCursorPosition(2);

    std::vector<QString> reported;
    for (QAccessibleEvent* event : std::initializer_list<QAccessibleEvent*>{&insert, &remove, &update}) {
        // A null result means the original event goes on unchanged. Either way, what goes on must
        // keep the event's type and its line edit.
        const std::unique_ptr<QAccessibleEvent> masked = MaskedTextEvent(event);
        EXPECT_EQ(masked != nullptr, GetParam().Masked);
        QAccessibleEvent& handedOn = masked ? *masked : *event;
        EXPECT_EQ(handedOn.type(), event->type());
        EXPECT_EQ(handedOn.object(), &box);
        for (const QString& text : TextsOf(handedOn))
            reported.push_back(text);
    }
    // For example Password reports "**" for "ab", "*" for "b", and "*" and "***" for "a" and
    // "xyz": one star per character, so lengths stay. NoEcho reports empty texts, so even the
    // length is hidden.
    EXPECT_EQ(reported, GetParam().Reported);
    if (const auto masked = MaskedTextEvent(&insert)) {
        EXPECT_EQ(static_cast<QAccessibleTextInsertEvent&>(*masked).cursorPosition(), 2) << "the caret stays";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EchoModes, PasswordPrivacyTest,
    ::testing::Values(EchoCase{"Normal", QLineEdit::Normal, false, {"ab", "b", "a", "xyz"}},
                      EchoCase{"Password", QLineEdit::Password, true, {"**", "*", "*", "***"}},
                      EchoCase{
                          "PasswordEchoOnEdit", QLineEdit::PasswordEchoOnEdit, true, {"**", "*", "*", "***"}},
                      EchoCase{"NoEcho", QLineEdit::NoEcho, true, {"", "", "", ""}}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.Name); });

// Even with a password box, a focus event is not masked, and neither is a text event from an
// object that is not a line edit.
TEST(PasswordPrivacyTest, OtherEventsAndOtherObjectsGoAsTheyAre) {
    QLineEdit box;
    box.setEchoMode(QLineEdit::Password);
    QAccessibleEvent focus(&box, QAccessible::Focus);
    EXPECT_EQ(MaskedTextEvent(&focus), nullptr);
    QObject plain;
    QAccessibleTextInsertEvent elsewhere(&plain, 0, QStringLiteral("ab"));
    EXPECT_EQ(MaskedTextEvent(&elsewhere), nullptr);
}

// The middle of three labels is hidden. The frame then reports two children, numbered again so
// that last is at index 1. Asking past the end gives null, and the hidden label has no index.
TEST(HideFromReadersTest, AParentListsOnlyTheChildrenNotHidden) {
    QFrame frame;
    QLabel first(QStringLiteral("first"), &frame);
    QLabel part(QStringLiteral("part"), &frame);
    QLabel last(QStringLiteral("last"), &frame);
    HideFromReaders(&part);
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(&frame);
    EXPECT_EQ(parent->role(), QAccessible::Border) << "a frame keeps its role";
    ASSERT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->child(0)->object(), &first);
    EXPECT_EQ(parent->child(1)->object(), &last);
    EXPECT_EQ(parent->child(2), nullptr);
    EXPECT_EQ(parent->indexOfChild(QAccessible::queryAccessibleInterface(&last)), 1);
    EXPECT_EQ(parent->indexOfChild(QAccessible::queryAccessibleInterface(&part)), -1);
    EXPECT_TRUE(HiddenFromReaders(&part));
    EXPECT_FALSE(HiddenFromReaders(&last));
}

// Qt's accessibility bridge posts the key presses a screen reader let through straight to the widget,
// not spontaneous and past the shortcut map: the relay still fires the window's shortcut.
TEST(ShortcutRelayTest, AKeyPressPostedPastTheShortcutMapFiresItsShortcut) {
    // Keys are sent with sendEvent to the line edit, as the bridge posts them, so only the relay
    // can pass them on to the window's Close shortcut.
    InstallReaderFilter();
    QWidget window;
    QLineEdit box(&window);
    auto* shortcut = new QShortcut(QKeySequence::Close, &window);
    QSignalSpy fired(shortcut, &QShortcut::activated);
    const auto post = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&box, &press);
    };
    post(Qt::Key_W, Qt::ControlModifier, QStringLiteral("\x17"));
    EXPECT_EQ(fired.count(), 1);
    // A key with no shortcut is typed into the box, and the shortcut count stays at one.
    post(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(box.text(), "x") << "other keys reach the widget";
    EXPECT_EQ(fired.count(), 1);
    // With the shortcut disabled, the same press must not fire it again.
    shortcut->setEnabled(false);
    post(Qt::Key_W, Qt::ControlModifier, QStringLiteral("\x17"));
    EXPECT_EQ(fired.count(), 1) << "a shortcut that is off stays off";
}

} // namespace
} // namespace gallowsby
