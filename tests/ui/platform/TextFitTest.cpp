// Every caption of every window fits its control in each language the program speaks, at the
// desktop font sizes people use: nothing is cut off, and every window fits a 1280x720 screen.
#include "core/store/Stores.h"
#include "support/Doubles.h"
#include "support/EveryScreen.h"
#include "support/ScreenHelpers.h"
#include "support/TempDir.h"
#include "ui/platform/Language.h"
#include "ui/platform/Twips.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>

namespace gallowsby {
namespace {

// The widest item of a drop-down, as the closed box shows it.
QString WidestItem(const QComboBox* box) {
    const QFontMetrics metrics(box->font());
    QString widest;
    for (int i = 0; i < box->count(); ++i)
        if (metrics.horizontalAdvance(box->itemText(i)) > metrics.horizontalAdvance(widest))
            widest = box->itemText(i);
    return widest;
}

// The width and height a caption needs inside its control, or an empty size for none.
QSize NeededSize(const QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        if (box->count() == 0 || box->isEditable()) return {};
        // The closed box shows its item in the field beside the arrow, a pixel in from either side.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        return {metrics.horizontalAdvance(WidestItem(box)) + 2 + box->width() - field.width(),
                metrics.height()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A picture is shown whole (the main screen's badges).
        if (const QPixmap picture = label->pixmap(); !picture.isNull())
            return picture.deviceIndependentSize().toSize();
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return {};
        if (label->wordWrap())
            return {0, label->heightForWidth(label->width())};
        const QSize text = metrics.size(0, label->text());
        const QMargins margins = label->contentsMargins();
        const int indent = label->margin() * 2;
        return {text.width() + margins.left() + margins.right() + indent,
                text.height() + margins.top() + margins.bottom() + indent};
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        const QStyle* style = box->style();
        return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                    metrics.horizontalAdvance(box->text()),
                metrics.height()};
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget); box != nullptr && !box->isEditable()) {
        // The widest entry, with the frame and the arrow that the style draws around it.
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
        if (widest == 0) return {};
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QSize needed = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                            QSize(widest, metrics.height()), box);
        return {needed.width(), metrics.height()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty()) return {};
        // The frame's margin on either side, as the style draws it.
        const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return {metrics.horizontalAdvance(button->text()) + frame, metrics.height()};
    }
    return {};
}

// The captions of window that do not fit their controls, each with what it needs.
std::vector<std::string> CutCaptions(QWidget* window) {
    std::vector<std::string> cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) continue;
        const QSize needed = NeededSize(widget);
        if (needed.isEmpty() && needed.height() == 0) continue;
        if (needed.width() <= widget->width() && needed.height() <= widget->height()) continue;
        const auto* box = qobject_cast<const QComboBox*>(widget);
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QString text = box != nullptr ? WidestItem(box)
                             : label != nullptr && !label->pixmap().isNull()
                                 ? QStringLiteral("(picture)")
                                 : widget->property("text").toString();
        cut.push_back(widget->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                      std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
                      std::to_string(widget->width()) + "x" + std::to_string(widget->height()));
    }
    return cut;
}

// Statistics with the widest figures a player reaches: every counter in six digits, a long word
// played and won, so the windows show their longest captions.
void AddLongFigures(AppState& state) {
    state.StatsCount = 1;
    InitStatsRecord(state, 1);
    StatsRecord& stats = state.StatsTable[1];
    stats.Player = state.PlayerTable[1].Name;
    for (int field = 2; field < FieldCount<StatsRecord>; ++field)
        FieldOf(stats, field) = "888888";
    state.StatsIndex = 1;
    for (int i = 0; i < 3; ++i)
        state.GameTable[++state.GameCount] = {"1/1/2026", "extraordinarily", stats.Player,
                                              i == 0 ? "L" : "W"};
}

// Tries the program's languages at the desktop font sizes people use, and gives back the language
// and the program's font after.
class FitTest : public ::testing::Test {
protected:
    ~FitTest() override {
        InstallLanguage(QStringLiteral("en"));
        QApplication::setFont(programFont_);
    }

    // Runs body(language, points) in each language the program speaks at each size of the desktop's
    // font, the font taken as the program takes it.
    void ForEachLanguageAndSize(const std::function<void(const QString&, int)>& body) const {
        for (const QString& language : ProgramLanguages()) {
            InstallLanguage(language);
            for (const int points : {9, 11, 14}) {
                QFont font = defaultFont_;
                font.setPointSize(points);
                FitProgramToScreen(font);
                body(language, points);
            }
        }
    }

private:
    const QFont programFont_ = QApplication::font();
    // The desktop's font, before the program shrank it for a small screen.
    const QFont defaultFont_ = [this] {
        QFont font = programFont_;
        font.setPointSizeF(font.pointSizeF() / ScreenFit());
        return font;
    }();
};

class TextFitTest : public FitTest, public ::testing::WithParamInterface<test::ScreenCase> {};

TEST_P(TextFitTest, EveryCaptionFitsInEveryLanguageAndSize) {
    ForEachLanguageAndSize([this](const QString& language, int points) {
        test::TempDir dataHome;
        AppState state;
        InitSettings(state, dataHome.Folder());
        test::AddRosterEntry(state, "ann", "annpass");
        state.PlayerIndex = 1;
        state.WordTable[++state.WordCount] = {"\xE9t\xE9 \xE0 No\xEBl", "PHRASE"};
        AddLongFigures(state);
        test::TestServices services;
        const std::unique_ptr<QWidget> window = GetParam().Make(state, services.Bundle);
        test::Activate(window.get());
        // The screen less a title bar and a panel: 1280x720 (1920x1080 at 150 %) less 60 pixels,
        // and as many logical pixels less where the desktop scales that screen by 125 or 150 %.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSize room(screen.width(), screen.height() * (720 - 60) / 720);
        EXPECT_TRUE(window->width() <= room.width() && window->height() <= room.height())
            << GetParam().Name << " in " << language.toStdString() << " at " << points << " pt is "
            << window->width() << "x" << window->height();
        for (const std::string& cut : CutCaptions(window.get()))
            ADD_FAILURE() << GetParam().Name << " in " << language.toStdString() << " at " << points
                          << " pt: " << cut;
    });
}

using AboutFitTest = FitTest;

// The about window's title is whole in its title bar, which the desktop draws in its own font, not
// shrunk with the program's (bold on many desktops), beside the window's icon and its three buttons,
// each about a line of that font wide; its heading is not smaller than the text below it.
TEST_F(AboutFitTest, TitleWholeAndHeadingNotSmallerThanItsText) {
    ForEachLanguageAndSize([](const QString& language, int points) {
        test::TestServices services;
        frmAbout about(services.Bundle);
        test::Activate(&about);
        const std::string where = language.toStdString() + " at " + std::to_string(points) + " pt";
        QFont bold = DesktopFont();
        bold.setBold(true);
        const QFontMetrics title(bold);
        EXPECT_GE(about.width(), title.horizontalAdvance(about.windowTitle()) + 4 * title.height())
            << "\"" << about.windowTitle().toStdString() << "\" in " << where;
        EXPECT_GE(QFontMetricsF(about.Label1->font()).capHeight(),
                  QFontMetricsF(about.Label6->font()).capHeight())
            << where;
    });
}

// Every window loaded, the progress screens, and a game whose list uses every letter of the page
// beyond A..Z.
std::vector<test::ScreenCase> TextFitScreens() {
    std::vector<test::ScreenCase> screens = test::EveryScreen(true);
    screens.push_back(test::Case<frmSplash>("Splash", true));
    screens.push_back(test::Case<frmShutdown>("Progress", true));
    screens.push_back(
        {"GameWithEveryLetter", [](AppState& state, Services& services) -> std::unique_ptr<QWidget> {
             std::string word;
             for (int code = 0xC0; code <= 0xFF; ++code)
                 if (code != 0xD7 && code != 0xF7) word += static_cast<char>(code);
             word += "\x8A\x8C\x8E";
             state.WordTable[++state.WordCount] = {word, "THING"};
             auto game = std::make_unique<frmGame>(state, services);
             test::Load(*game, state);
             return game;
         }});
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest, ::testing::ValuesIn(TextFitScreens()), test::ScreenName);

} // namespace
} // namespace gallowsby
