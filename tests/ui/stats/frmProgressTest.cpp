/*
 * Checks the progress window for one player: a weekly table and stacked bar chart built from the
 * game table, and a per-category table and chart built from the statistics record. SetUp gives ann
 * five dated games and a PLACE record, gives bob one game, and sets the clock's date separator to
 * a point. Open builds the window, attaches fatal QAbstractItemModelTesters to both models before
 * Form_Load, and hands the window back. Other tests cap the chart to the latest weeks, check chart
 * colours against light and dark palettes, and open the window from the statistics screen.
 */
#include "ui/stats/frmProgress.h"
#include "core/store/Formats.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"
#include "ui/stats/TextTableModel.h"
#include "ui/stats/frmStats.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <memory>

namespace gallowsby {
namespace {

// The texts of a table model, row by row.
QList<QStringList> Rows(const QAbstractItemModel* model) {
    QList<QStringList> rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c)
            row << model->index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

// The Monday `week` weeks after Monday 1/5/26.
CalendarDate WeekOf(int week) {
    using namespace std::chrono;
    // Adds 7 days per week, so WeekOf(14) is 1/5/26 plus 98 days, which is 4/13/26.
    const year_month_day day{sys_days{year{2026} / January / 5} + days{7 * week}};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        // Turns a 0-1 channel into linear light, then weights red, green and blue into relative
        // luminance.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white, since (1 + 0.05) / (0 +
    // 0.05) is 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ProgressWindowTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        state.PlayerTable[1] = {"ann", "", "", "ACTIVE", ""};
        state.PlayerTable[2] = {"bob", "", "", "ACTIVE", ""};
        state.PlayerCount = 2;
        InitStatsRecord(state, 1);
        StatsRecord& ann = state.StatsTable[1];
        ann.Player = "ann";
        ann.Sum_PlacesGame = "3";
        ann.Win_PlacesGame = "2";
        ann.Loss_PlacesGame = "1";
        state.StatsCount = 1;
        // 3.3 and 3.4 fall in the week of Monday 3.2.26, and 3.10 and the quit game on 3.11 fall
        // in the week of 3.9.26; 3.40.26 is no date, and bob's game is not ann's.
        const char* games[][3] = {{"3.3.26", "W", "ann"},   {"3.4.26", "L", "ann"},  {"3.10.26", "W", "ann"},
                                  {"3.11.26", "quit", "ann"}, {"3.40.26", "W", "ann"}, {"3.3.26", "W", "bob"}};
        for (const auto& g : games)
            state.GameTable[++state.GameCount] = {g[0], "word", g[2], g[1]};
        services.Clock.Separator = "."; // the games were recorded under a locale that writes points
    }

    std::unique_ptr<frmProgress> Open(const std::string& player) {
        auto window = std::make_unique<frmProgress>(state, sv, player);
        // The testers are made before Form_Load so that the load's model changes are checked too.
        weeksTester = std::make_unique<QAbstractItemModelTester>(
            window->Weeks(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        categoriesTester = std::make_unique<QAbstractItemModelTester>(
            window->Categories(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        window->Form_Load();
        return window;
    }

    std::unique_ptr<QAbstractItemModelTester> weeksTester, categoriesTester;
};

TEST_F(ProgressWindowTest, WeeksAndSharesInTablesAndCharts) {
    const auto window = Open("ann");
    EXPECT_EQ(window->windowTitle(), "Progress");
    EXPECT_EQ(window->lblPlayer->text(), "ann");
    EXPECT_EQ(window->grdWeeks->model(), window->Weeks());
    EXPECT_EQ(window->Weeks()->headerData(0, Qt::Horizontal).toString(), "Week of");
    // Each row is a week followed by counts: 3.3 W and 3.4 L give 1, 1, 0, and 3.10 W and 3.11
    // quit give 1, 0, 1.
    EXPECT_EQ(Rows(window->Weeks()), (QList<QStringList>{{"3.2.26", "1", "1", "0"}, {"3.9.26", "1", "0", "1"}}));
    EXPECT_FALSE(window->lblNote->isHidden());
    // The 3.40.26 game is the one game that cannot be placed in a week.
    EXPECT_EQ(window->lblNote->text(), "Games with no readable date or result, not counted by week: 1");

    const QList<QStringList> categories = Rows(window->Categories());
    ASSERT_EQ(categories.size(), 5);
    // The PLACE share is 2 won of 3, which is 66.7%.
    EXPECT_EQ(categories[0], (QStringList{"PLACE", "2", "3", "66.7%"}));
    EXPECT_EQ(categories[1], (QStringList{"THING", "0", "0", ""})) << "no game, no share";

    const auto* series = qobject_cast<QStackedBarSeries*>(window->chtWeeks->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 3);
    EXPECT_EQ(series->barSets()[0]->label(), "Won");
    // Bar set 2 in the second week holds the 3.11 quit game.
    EXPECT_EQ(series->barSets()[2]->at(1), 1.0) << "the second week's quit game";
    const auto axes = window->chtWeeks->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(static_cast<QBarCategoryAxis*>(axes[0])->categories(), (QStringList{"3.2.26", "3.9"}))
        << "the year where it changes";
}

TEST_F(ProgressWindowTest, NoGamesYet) {
    const auto window = Open("bob");
    // Clearing the game table and loading again rebuilds both models from nothing.
    state.GameCount = 0;
    window->Form_Load();
    EXPECT_EQ(window->Weeks()->rowCount(), 0);
    EXPECT_EQ(window->lblNote->text(), "No games played yet.");
    const QList<QStringList> categories = Rows(window->Categories());
    ASSERT_EQ(categories.size(), 5) << "bob has no statistics record";
    for (const QStringList& row : categories)
        EXPECT_EQ(row.value(3), "") << row.value(0).toStdString();
}

TEST_F(ProgressWindowTest, ChartShowsTheLatestWeeksAndTheTableAll) {
    // Replaces SetUp's games with one win on each Monday, three weeks more than the chart holds.
    state.GameCount = 0;
    for (int week = 0; week < frmProgress::ChartedWeeks + 3; ++week) // Mondays from 1/5/26 on
        state.GameTable[++state.GameCount] = {FormatDate(WeekOf(week), ".", false), "word", "ann", "W"};
    const auto window = Open("ann");
    EXPECT_EQ(window->Weeks()->rowCount(), frmProgress::ChartedWeeks + 3);
    EXPECT_TRUE(window->lblNote->isHidden());
    auto* axis = static_cast<QBarCategoryAxis*>(window->chtWeeks->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->count(), frmProgress::ChartedWeeks);
    // The chart drops the oldest three weeks, so its first label is table row 3's week; the last
    // label, 4.13, carries no year.
    EXPECT_EQ(axis->categories().constFirst(), window->Weeks()->index(3, 0).data());
    EXPECT_EQ(axis->categories().constLast(), "4.13");
}

TEST_F(ProgressWindowTest, ChartsFollowALightOrDarkPalette) {
    const auto window = Open("ann");
    // Tries one dark and one light palette, and for each both charts must take the window colour
    // as their background.
    for (const auto& [back, text] : {std::pair{QColor(32, 32, 32), QColor(230, 230, 230)},
                                     std::pair{QColor(240, 240, 240), QColor(Qt::black)}}) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, text);
        window->setPalette(palette);
        for (QChartView* view : {window->chtWeeks, window->chtCategories}) {
            const QChart* chart = view->chart();
            EXPECT_EQ(chart->backgroundBrush().color(), back) << view->objectName().toStdString();
            // 4.5 and 3.0 are the WCAG minimum ratios for text and for graphics.
            EXPECT_GE(Contrast(chart->titleBrush().color(), back), 4.5);
            for (const QAbstractAxis* axis : chart->axes())
                EXPECT_GE(Contrast(axis->labelsBrush().color(), back), 4.5);
            // The cast expects every series in both charts to be a bar series.
            for (const QAbstractSeries* series : chart->series())
                for (QBarSet* set : static_cast<const QAbstractBarSeries*>(series)->barSets())
                    EXPECT_GE(Contrast(set->color(), back), 3.0) << set->label().toStdString();
        }
    }
}

TEST_F(ProgressWindowTest, StatsWindowOpensTheChosenPlayersProgress) {
    frmStats stats(state, sv);
    navigator.Connect(stats);
    stats.Form_Load();
    EXPECT_FALSE(stats.cmdProgress->isEnabled()) << "<Select Player>";
    stats.cboPlayer->setCurrentText("ann");
    stats.cboPlayer_Click();
    ASSERT_TRUE(stats.cmdProgress->isEnabled());

    QString shownFor;
    // The click opens frmProgress modally and blocks, so a zero timer reads the shown player and
    // rejects the dialog to let the click return; the check keeps it from rejecting stats itself.
    QTimer::singleShot(0, &stats, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* progress = qobject_cast<frmProgress*>(modal)) shownFor = progress->lblPlayer->text();
        if (modal != &stats && modal) modal->reject();
    });
    stats.cmdProgress->click();
    EXPECT_EQ(shownFor, "ann");
}

} // namespace
} // namespace gallowsby
