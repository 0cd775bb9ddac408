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
#include <QGuiApplication>
#include <QLabel>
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

// The width and height a caption needs inside its control, or an empty size for none.
QSize NeededSize(const QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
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
        QString text = widget->property("text").toString();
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

class TextFitTest : public ::testing::TestWithParam<test::ScreenCase> {
protected:
    ~TextFitTest() override {
        InstallLanguage(QStringLiteral("en"));
        QApplication::setFont(programFont_);
    }
    const QFont programFont_ = QApplication::font();
    // The desktop's font, before the program shrank it for a small screen.
    const QFont defaultFont_ = [this] {
        QFont font = programFont_;
        font.setPointSizeF(font.pointSizeF() / ScreenFit());
        return font;
    }();
};

TEST_P(TextFitTest, EveryCaptionFitsInEveryLanguageAndSize) {
    for (const QString& language : ProgramLanguages()) {
        InstallLanguage(language);
        for (const int points : {9, 11, 14}) {
            QFont font = defaultFont_;
            font.setPointSize(points);
            FitProgramToScreen(font); // the desktop's font, as the program takes it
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
        }
    }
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
