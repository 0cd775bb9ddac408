// The catalogues built into the program: each language translates the screens, the rules' texts
// and Qt's own buttons, and English comes back exactly.
#include "core/game/ScorePanel.h"
#include "core/text/Translation.h"
#include "support/ScreenFixture.h"
#include "ui/platform/Language.h"
#include "ui/roster/frmAdd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace gallowsby::test {
namespace {

class LanguageTest : public ScreenFixture {
protected:
    ~LanguageTest() override { InstallLanguage(QStringLiteral("en")); }

    static QString AddTitle(AppState& state, Services& services) {
        const frmAdd screen(state, services);
        return screen.windowTitle();
    }
};

TEST_F(LanguageTest, EachLanguageTranslatesScreensRulesAndQtsButtons) {
    for (const QString& code : {QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es")}) {
        SCOPED_TRACE(code.toStdString());
        InstallLanguage(code);
        const QString title = AddTitle(state, services.Bundle);
        EXPECT_FALSE(title.isEmpty());
        EXPECT_NE(title, QStringLiteral(" Add A Player"));
        EXPECT_TRUE(title.startsWith(QLatin1Char(' '))) << "the leading blank stays";
        EXPECT_NE(Translated("Scores", "Saves: "), "Saves: ");
        EXPECT_NE(ShownCategory("PLACE"), "PLACE");
        EXPECT_EQ(ShownCategory("MY OWN"), "MY OWN") << "a category of the list's own is shown as it is";
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
    InstallLanguage(QStringLiteral("en"));
    EXPECT_EQ(AddTitle(state, services.Bundle), QStringLiteral(" Add A Player"));
    EXPECT_EQ(Translated("Scores", "Saves: "), "Saves: ");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(LanguageTest, RulesTextsFitTheCodePageAndKeepTheirValues) {
    InstallLanguage(QStringLiteral("de"));
    // Composed in the rules: the number stays where the translation puts it, and the text is the
    // program's code page (ß is one byte there).
    const std::string averages = Translated("Scores", "Avg WordLength: ");
    EXPECT_EQ(averages.find('\xC3'), std::string::npos) << "no UTF-8 in page text: " << averages;
    EXPECT_EQ(FillIn("%2 / %1", {"a", "b"}), "b / a");
}

TEST_F(LanguageTest, TheSettingChoosesTheLanguage) {
    QSettings settings(QStringLiteral("Gallowsby"), QStringLiteral("Gallowsby"));
    settings.setValue(QStringLiteral("Language"), QStringLiteral("es"));
    settings.sync();
    EXPECT_EQ(ProgramLanguage(), QStringLiteral("es"));
    settings.setValue(QStringLiteral("Language"), QStringLiteral("xx")); // not one the program speaks
    settings.sync();
    EXPECT_TRUE(ProgramLanguages().contains(ProgramLanguage()));
    EXPECT_NE(ProgramLanguage(), QStringLiteral("xx"));
    settings.remove(QStringLiteral("Language"));
}

} // namespace
} // namespace gallowsby::test
