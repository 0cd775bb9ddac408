#include "ui/help/frmAbout.h"
#include "core/store/CallerTags.h"
#include "ui/help/frmCommonText.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Twips.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace gallowsby {
namespace {

class HelpScreenTest : public test::ScreenFixture {};

TEST_F(HelpScreenTest, LoadComposesSizesAndHandsBack) {
    state.CallerTag = CallerTags::HelpFromPassword;
    frmCommonText help(state);
    help.Form_Load();
    help.show();
    EXPECT_EQ(help.windowTitle(), "Gallowsby Help");
    EXPECT_EQ(state.CallerTag, CallerTags::frmPassword);
    EXPECT_EQ(help.width(), Twips(10770, &help));
    EXPECT_EQ(help.height(), Twips(8145, &help));
    EXPECT_TRUE(help.txtMessage->isReadOnly());
    EXPECT_TRUE(help.txtMessage->toPlainText().startsWith("\n\n\nPassword Change\n"));
    EXPECT_TRUE(help.txtMessage->toPlainText().endsWith("same password.\n\n\n"));
}

TEST_F(HelpScreenTest, ShrinkingSpringsBackAndTheBoxFollows) {
    state.CallerTag = CallerTags::HelpFromMain;
    frmCommonText help(state);
    help.Form_Load();
    help.show();
    help.resize(Twips(900, &help), Twips(700, &help));
    EXPECT_GE(help.width(), Twips(2000, &help));
    EXPECT_GE(help.height(), Twips(2000, &help));
    help.resize(Twips(6000, &help), Twips(5000, &help));
    // The window's frame and title bar lie outside its inside size: the box fills all of the inside
    // below the menu bar, with no strip left over.
    const int menuHeight = help.menuBar->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(help.txtMessage->geometry(), QRect(0, menuHeight, help.width(), help.height() - menuHeight));
}

TEST_F(HelpScreenTest, MenuBarHoldsFileAndEditSwitchedOff) {
    state.CallerTag = CallerTags::HelpFromMain;
    frmCommonText help(state);
    help.Form_Load();
    help.show();
    ASSERT_TRUE(help.menuBar->isVisible());
    const QList<QAction*> menus = help.menuBar->actions();
    ASSERT_EQ(menus.size(), 2);
    const std::vector<std::pair<QMenu*, QStringList>> expected{{help.mnuFile, {"Open", "Save", "Close"}},
                                                               {help.mnuEdit, {"Select All"}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [menu, items] = expected[i];
        EXPECT_EQ(menus[static_cast<qsizetype>(i)]->menu(), menu);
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
    frmAbout about(sv);
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Gallowsby 2003 Version");
    EXPECT_EQ(about.Label1->text(), "Gallowsby 2003");
    EXPECT_TRUE(about.Label1->font().underline());
    EXPECT_EQ(about.lblWebsite->geometry(),
              QRect(Twips(240, &about), Twips(4320, &about), Twips(2535, &about), Twips(255, &about)));
    about.lblWebsite_Click();
    about.lblWebsite_Click();
    EXPECT_EQ(services.WebPage.Urls.size(), 2u);
    services.WebPage.Succeeds = false;
    about.lblWebsite_Click();
    ASSERT_EQ(services.Msg.Calls.size(), 1u);
    EXPECT_EQ(services.Msg.Calls[0].Text, "Invalid URL address!");
    EXPECT_TRUE(about.isVisible());
}

TEST_F(HelpScreenTest, EscapeClosesTheHelp) {
    state.CallerTag = CallerTags::HelpFromMain;
    auto* help = new frmCommonText(state);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->Form_Load();
    test::Activate(help);
    QTest::keyClick(help->txtMessage, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpScreenTest, EnterInTheAboutWindowOpensNothingUnlessTheLinkHasTheFocus) {
    frmAbout about(sv);
    test::Activate(&about);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(services.WebPage.Urls.empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about.lblWebsite);
    QTest::keyClick(about.lblWebsite, Qt::Key_Space);
    EXPECT_EQ(services.WebPage.Urls.size(), 1u);
}

} // namespace
} // namespace gallowsby
