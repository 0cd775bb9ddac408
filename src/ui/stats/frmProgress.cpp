/*
 * Shows one player's progress on two tabs, each with a chart beside a table of the same figures.
 * The constructor builds both pages and two TextTableModel instances. Form_Load refreshes the
 * stores and computes the progress with ProgressOf. It then fills the weekly stacked bars and the
 * per-category shares and adds a note about unread games or about having no games. PaintCharts
 * colours the charts from the window palette, and changeEvent calls it again when the palette or
 * the font changes.
 */
#include "ui/stats/frmProgress.h"

#include "core/services/Services.h"
#include "core/stats/Progress.h"
#include "core/store/AppState.h"
#include "core/store/Formats.h"
#include "core/store/Stores.h"
#include "core/text/Translation.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/stats/TextTableModel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gallowsby {
namespace {

// Bar colours that stand out on a light and on a dark background alike (3:1 and more on both).
const QColor WonColor(46, 139, 87);
const QColor LostColor(214, 69, 65);
const QColor QuitColor(128, 128, 128);
const QColor ShareColor(52, 120, 198);

// Animation is off, so a redrawn chart appears at once in its final state. The view takes
// ownership of the chart.
QChartView* MakeChartView(QWidget* parent, const char* name) {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(380, 280);
    return view;
}

// The table is as wide as its contents and stretches only in height, leaving the spare width to
// the chart.
QTableView* MakeTable(QWidget* parent, const char* name, TextTableModel* model) {
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return table;
}

// The border has the same colour as the fill, so the stacked segments show no outline of another
// colour.
QBarSet* MakeBarSet(const QString& label, const QColor& color) {
    auto* set = new QBarSet(label);
    set->setColor(color);
    set->setBorderColor(color);
    return set;
}

// Replaces a chart's series and axes.
void ClearChart(QChart* chart) {
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// A step of 1, 2 or 5 times a power of ten that divides 0..top into at most five steps.
double NiceStep(double top) {
    // For example, top 23 gives step 5, top 100 gives step 20, and top 30 gives 10. The last comes
    // from the fallback, because 30/5 is 6, which is more than 5.
    double power = 1;
    while (power * 10 <= top / 5)
        power *= 10;
    for (const double factor : {1.0, 2.0, 5.0})
        if (top / (factor * power) <= 5) return factor * power;
    return 10 * power;
}

void AddAxes(QChart* chart, QAbstractSeries* series, const QStringList& labels, double top) {
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    auto* y = new QValueAxis;
    const double step = NiceStep(top);
    // With top 23 and step 5 this gives ceil(4.6) = 5 steps, a range of 0..25 and 6 ticks, each on
    // a whole number for the "%d" labels.
    const double steps = std::ceil(top / step);
    y->setRange(0, steps * step);
    y->setTickCount(static_cast<int>(steps) + 1); // whole numbers at every tick
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    // With more than six bars, the labels are turned upright so they do not overlap.
    if (labels.size() > 6) x->setLabelsAngle(-90);
}

} // namespace

frmProgress::frmProgress(AppState& state, Services& services, std::string player, QWidget* parent)
    : QDialog(parent), state_(state), services_(services), player_(std::move(player)) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Progress"));

    lblPlayer = MakeLabel(this, QStringLiteral("lblPlayer"), FromPage(player_));
    QFont bold = lblPlayer->font();
    bold.setBold(true);
    lblPlayer->setFont(bold);

    // The headings fix each table's columns. The models are owned by the dialog and are shared
    // with the tables built below.
    weeks_ = new TextTableModel({tr("Week of"), tr("Won"), tr("Lost"), tr("Quit")}, this);
    categories_ = new TextTableModel({tr("Category"), tr("Won"), tr("Games"), tr("Share won")}, this);

    tabProgress = new QTabWidget(this);
    tabProgress->setObjectName(QStringLiteral("tabProgress"));
    // Builds one tab: a chart that takes the spare width, next to its table. Both carry the tab
    // title as their accessible name.
    const auto page = [this](QChartView*& chart, const char* chartName, QTableView*& table, const char* tableName,
                             TextTableModel* model, const QString& title) {
        auto* page = new QWidget(tabProgress);
        auto* row = new QHBoxLayout(page);
        chart = MakeChartView(page, chartName);
        table = MakeTable(page, tableName, model);
        chart->setAccessibleName(title);
        table->setAccessibleName(title);
        row->addWidget(chart, 1);
        row->addWidget(table);
        tabProgress->addTab(page, title);
    };
    page(chtWeeks, "chtWeeks", grdWeeks, "grdWeeks", weeks_, tr("Games by week"));
    page(chtCategories, "chtCategories", grdCategories, "grdCategories", categories_, tr("Share won per category"));

    lblNote = MakeLabel(this, QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    // The note stays hidden until Form_Load has something to say.
    lblNote->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPlayer);
    layout->addWidget(tabProgress, 1);
    layout->addWidget(lblNote);
    layout->addWidget(buttons);
}

void frmProgress::Form_Load() {
    RefreshStores(state_); // games played on other computers count too
    const PlayerProgress progress = ProgressOf(state_, player_, services_.Clock.DateSeparator());
    ShowWeeks(progress);
    ShowCategories(progress);
    PaintCharts();
    // Unread games take priority in the note. The "no games" text appears only when there are no
    // weeks and nothing is unread.
    if (progress.Unread > 0)
        lblNote->setText(tr("Games with no readable date or result, not counted by week: %1")
                             .arg(FromPage(FormatGrouped(static_cast<double>(progress.Unread),
                                                         StyleOf(services_.Clock)))));
    else if (progress.Weeks.empty())
        lblNote->setText(tr("No games played yet."));
    lblNote->setVisible(progress.Unread > 0 || progress.Weeks.empty());
}

void frmProgress::ShowWeeks(const PlayerProgress& progress) {
    const NumberStyle style = StyleOf(services_.Clock);
    const std::string separator = services_.Clock.DateSeparator();
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(progress.Weeks.size()));
    // The table lists every week, while the chart shows only the last ChartedWeeks of them.
    for (const WeekGames& week : progress.Weeks)
        rows.append({FromPage(FormatDate(week.Monday, separator, false)),
                     FromPage(FormatGrouped(static_cast<double>(week.Won), style)),
                     FromPage(FormatGrouped(static_cast<double>(week.Lost), style)),
                     FromPage(FormatGrouped(static_cast<double>(week.Quit), style))});

    QChart* chart = chtWeeks->chart();
    ClearChart(chart);
    chart->setTitle(tr("Games by week"));
    auto* won = MakeBarSet(tr("Won"), WonColor);
    auto* lost = MakeBarSet(tr("Lost"), LostColor);
    auto* quit = MakeBarSet(tr("Quit"), QuitColor);
    QStringList labels;
    // Starting at 1 keeps the axis at 0..1 when there are no weeks or every week is zero.
    double top = 1;
    // With 20 weeks the chart starts at index 20 − ChartedWeeks; with no more weeks than
    // ChartedWeeks it starts at 0.
    const std::size_t first = progress.Weeks.size() > ChartedWeeks ? progress.Weeks.size() - ChartedWeeks : 0;
    for (std::size_t i = first; i < progress.Weeks.size(); ++i) {
        const WeekGames& week = progress.Weeks[i];
        *won << static_cast<qreal>(week.Won);
        *lost << static_cast<qreal>(week.Lost);
        *quit << static_cast<qreal>(week.Quit);
        // The year only where it changes (or the short label is taken): room for twelve weeks.
        const bool newYear = i == first || week.Monday.Year != progress.Weeks[i - 1].Monday.Year;
        const QString shortLabel = FromPage(std::to_string(week.Monday.Month) + separator +
                                            std::to_string(week.Monday.Day));
        // `rows` has one entry per week at the same index as Weeks. A bar that needs the year
        // therefore borrows that week's full date from the table. A repeated short label does the
        // same, so no two bars share a label.
        labels << (newYear || labels.contains(shortLabel) ? rows[static_cast<qsizetype>(i)][0] : shortLabel);
        // The axis must fit the tallest stack, so the three counts are added together.
        top = std::max(top, static_cast<double>(week.Won + week.Lost + week.Quit));
    }
    auto* series = new QStackedBarSeries;
    series->append({won, lost, quit});
    chart->addSeries(series);
    AddAxes(chart, series, labels, top);
    weeks_->SetRows(std::move(rows));
}

void frmProgress::ShowCategories(const PlayerProgress& progress) {
    const NumberStyle style = StyleOf(services_.Clock);
    QList<QStringList> rows;
    QStringList labels;
    auto* share = MakeBarSet(tr("Share won"), ShareColor);
    for (const CategoryShare& category : progress.Categories) {
        const QString name = FromPage(ShownCategory(std::string(category.Category)));
        labels << name;
        *share << category.Share.value_or(0);
        rows.append({name, FromPage(FormatGrouped(category.Won, style)), FromPage(FormatGrouped(category.Played, style)),
                     category.Share ? FromPage(FormatNumber(*category.Share, 1, 1, false, style)) + QLatin1Char('%')
                                    : QString()});
    }
    QChart* chart = chtCategories->chart();
    ClearChart(chart);
    chart->setTitle(tr("Share won per category"));
    // A single bar set needs no legend.
    chart->legend()->hide();
    auto* series = new QBarSeries;
    series->append(share);
    chart->addSeries(series);
    // A fixed top of 100 gives NiceStep 20, so the axis runs 0..100 with six ticks.
    AddAxes(chart, series, labels, 100);
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
        static_cast<QValueAxis*>(axis)->setLabelFormat(QStringLiteral("%d%%"));
    categories_->SetRows(std::move(rows));
}

void frmProgress::PaintCharts() {
    if (!chtWeeks || !chtCategories) return; // a change while the window is still being made
    const QPalette& colors = palette();
    const QColor back = colors.color(QPalette::Window);
    const QColor text = colors.color(QPalette::WindowText);
    QColor grid = text;
    // An alpha of 60 out of 255 makes the grid lines a faint tint of the text colour.
    grid.setAlpha(60);
    for (QChartView* view : {chtWeeks, chtCategories}) {
        QChart* chart = view->chart();
        view->setBackgroundBrush(back);
        chart->setBackgroundBrush(back);
        chart->setBackgroundPen(Qt::NoPen);
        chart->setTitleBrush(text);
        // The chart fonts follow the dialog's font, which is why a FontChange repaints the charts.
        QFont title = font();
        title.setBold(true);
        chart->setTitleFont(title);
        chart->legend()->setLabelColor(text);
        chart->legend()->setFont(font());
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsBrush(text);
            axis->setLabelsFont(font());
            axis->setLinePenColor(text);
            axis->setGridLineColor(grid);
        }
    }
}

void frmProgress::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Repaints after a switch between light and dark palettes, or after a font change, so the
    // charts keep matching the window.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) PaintCharts();
}

} // namespace gallowsby
