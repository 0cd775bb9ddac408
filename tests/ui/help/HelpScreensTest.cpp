/*
 * Drives the help and about windows through the shared screen fixture, whose state, sv and fake
 * services each test reads back. A help window is built from a caller tag: Form_Load composes the
 * text that tag selects and rewrites the tag to the screen it came from, then show frames the
 * window. Sizes are checked in twips, converted to pixels for each window, against the outer frame
 * the offscreen platform adds. The about window's link is used by direct call and by keyboard,
 * while the fake web-page service records each address opened and the fake message service records
 * any failure text.
 */
#include "ui/help/frmAbout.h"
#include "core/store/CallerTags.h"
#include "ui/help/frmCommonText.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/OuterSize.h"
#include "ui/platform/Twips.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <string>

namespace gallowsby {
namespace {

// Adds no members; the tests use the fixture's state, sv and services directly.
class HelpScreenTest : public test::ScreenFixture {};

TEST_F(HelpScreenTest, LoadComposesAndHandsBack) {
    // The tag selects the password-change text; after Form_Load it has been rewritten to the
    // password screen's own tag, as the check below shows.
    state.CallerTag = CallerTags::HelpFromPassword;
    frmCommonText help(state);
    help.Form_Load();
    help.show();
    EXPECT_EQ(help.windowTitle(), "Gallowsby Help");
    EXPECT_EQ(state.CallerTag, CallerTags::frmPassword);
    EXPECT_TRUE(help.txtMessage->isReadOnly());
    // The text is padded with three blank lines at each end, so checking both ends catches a
    // change to the padding as well as to the first and last lines.
    EXPECT_TRUE(help.txtMessage->toPlainText().startsWith("\n\n\nPassword Change\n"));
    EXPECT_TRUE(help.txtMessage->toPlainText().endsWith("same password.\n\n\n"));
}

// The layout's 10770 x 8145 twips are the window's outer size, its frame and title bar included (the
// offscreen platform frames a window with 2 pixels on each side). Where the program has a framed
// window open, the help is sized in its frame at once; where none, again once it is framed itself.
struct OuterSizeCase {
    // Becomes the test's suffix through the name generator below.
    const char* Name;
    // Whether a framed window is already open before the help is loaded.
    bool OpenerShown;
};

class HelpOuterSizeTest : public test::ScreenFixture, public ::testing::WithParamInterface<OuterSizeCase> {};

TEST_P(HelpOuterSizeTest, TheWindowWithItsFrameHasThePartsSize) {
    // A bare top-level window whose only role is to give the platform a frame whose margins can be
    // measured.
    QWidget opener;
    if (GetParam().OpenerShown) {
        opener.resize(300, 200);
        test::Activate(&opener);
        // Without real margins here, the check before show would compare against a size with
        // nothing taken off.
        ASSERT_FALSE(opener.windowHandle()->frameMargins().isNull());
    }
    state.CallerTag = CallerTags::HelpFromMain;
    frmCommonText help(state);
    help.Form_Load();
    // The layout's outer size converted to pixels for this window's screen, e.g. Twips(10770,
    // &help) for the width.
    const QSize outer(Twips(10770, &help), Twips(8145, &help));
    if (GetParam().OpenerShown) {
        // Before it is shown, the help can only take the opener's margins, so its inside size is
        // the outer size minus those.
        EXPECT_EQ(help.size(), InsideOf(outer, opener.windowHandle()->frameMargins()));
    }
    help.show();
    EXPECT_FALSE(help.windowHandle()->frameMargins().isNull());
    // Once shown and framed, the outer size matches exactly and the inside is the outer size minus
    // its own margins.
    EXPECT_EQ(help.frameGeometry().size(), outer);
    EXPECT_EQ(help.size(), InsideOf(outer, help.windowHandle()->frameMargins()));
}

// Instances are named from each case's Name, so output reads as NoWindowFramedYet or OpenerFramed.
INSTANTIATE_TEST_SUITE_P(Help, HelpOuterSizeTest,
                         ::testing::Values(OuterSizeCase{"NoWindowFramedYet", false},
                                           OuterSizeCase{"OpenerFramed", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpScreenTest, ShrinkingSpringsBackAndTheBoxFollows) {
    state.CallerTag = CallerTags::HelpFromMain;
    frmCommonText help(state);
    help.Form_Load();
    help.show();
    // 900 x 700 twips is below the smallest allowed size, so the window springs back rather than
    // keeping it.
    help.resize(Twips(900, &help), Twips(700, &help));
    // 2000 twips either way, frame included.
    EXPECT_EQ(help.frameGeometry().size(), QSize(Twips(2000, &help), Twips(2000, &help)));
    // A size above the minimum, so the text box's layout can be checked at an ordinary size.
    help.resize(Twips(6000, &help), Twips(5000, &help));
    // The window's frame and title bar lie outside its inside size: the box fills all of the inside
    // below the menu bar, with no strip left over.
    const int menuHeight = help.menuBar->height();
    EXPECT_GT(menuHeight, 0);
    // The box starts at the menu bar's bottom edge and runs the full width down to the bottom of
    // the inside.
    EXPECT_EQ(help.txtMessage->geometry(), QRect(0, menuHeight, help.width(), help.height() - menuHeight));
}

TEST_F(HelpScreenTest, MenuBarHoldsFileAndEditSwitchedOff) {
    state.CallerTag = CallerTags::HelpFromMain;
    frmCommonText help(state);
    help.Form_Load();
    help.show();
    ASSERT_TRUE(help.menuBar->isVisible());
    const QList<QAction*> menus = help.menuBar->actions();
    // Exactly two menus; the loop below also checks their order.
    ASSERT_EQ(menus.size(), 2);
    const std::vector<std::pair<QMenu*, QStringList>> expected{{help.mnuFile, {"Open", "Save", "Close"}},
                                                               {help.mnuEdit, {"Select All"}}};
    // Each entry is paired with the menu-bar action at the same index, so File must come before
    // Edit.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [menu, items] = expected[i];
        EXPECT_EQ(menus[static_cast<qsizetype>(i)]->menu(), menu);
        // The whole menu is disabled; its title is streamed so that a failure names the menu.
        EXPECT_FALSE(menu->isEnabled()) << menu->title().toStdString();
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        EXPECT_EQ(texts, items);
    }
    EXPECT_EQ(help.mnuFile->title(), "File");
    EXPECT_EQ(help.mnuEdit->title(), "Edit");
}

TEST_F(HelpScreenTest, AboutLinkOpensThePageOrSaysItCannot) {
    // The about window is built from sv, not from the state the help uses.
    frmAbout about(sv);
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Gallowsby 2003 Version");
    EXPECT_EQ(about.Label1->text(), "Gallowsby 2003");
    EXPECT_TRUE(about.Label1->font().underline());
    // The link's box in twips: left 240, top 4320, width 2535, height 255.
    EXPECT_EQ(about.lblWebsite->geometry(),
              QRect(Twips(240, &about), Twips(4320, &about), Twips(2535, &about), Twips(255, &about)));
    // Two clicks record two addresses, so repeated clicks are not merged.
    about.lblWebsite_Click();
    about.lblWebsite_Click();
    EXPECT_EQ(services.WebPage.Urls.size(), 2u);
    // Once the fake fails, the next click shows one message and the about window stays open.
    services.WebPage.Succeeds = false;
    about.lblWebsite_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Invalid URL address!");
    EXPECT_TRUE(about.isVisible());
}

TEST_F(HelpScreenTest, EscapeClosesTheHelp) {
    state.CallerTag = CallerTags::HelpFromMain;
    // Created on the heap and deleted on close, because Escape is expected to close it.
    auto* help = new frmCommonText(state);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->Form_Load();
    test::Activate(help);
    // Escape goes to the focused text box, so it has to reach the window's closing from a child
    // widget.
    QTest::keyClick(help->txtMessage, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpScreenTest, EnterInTheAboutWindowOpensNothingUnlessTheLinkHasTheFocus) {
    frmAbout about(sv);
    test::Activate(&about);
    // Return goes to whatever widget has focus on activation; that is not the link, so no page
    // opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(services.WebPage.Urls.empty());
    // One Tab moves the focus onto the link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about.lblWebsite);
    // Space on the focused link opens the page, as a click does.
    QTest::keyClick(about.lblWebsite, Qt::Key_Space);
    EXPECT_EQ(services.WebPage.Urls.size(), 1u);
}

} // namespace
} // namespace gallowsby
