// The progress window of one player: the games by week (won, lost, quit) and the share won in
// each category, as charts and, for screen readers, as tables of the same numbers.
//
//   Form_Load -> ProgressOf (core) -> the tables' models -> the charts, coloured from the palette
#pragma once

#include <QDialog>

#include <string>

class QChart;
class QChartView;
class QLabel;
class QTabWidget;
class QTableView;

namespace gallowsby {

struct AppState;
struct PlayerProgress;
struct Services;
class TextTableModel;

class frmProgress : public QDialog {
    Q_OBJECT

public:
    // `player` as the stores hold the name (the program's code page).
    frmProgress(AppState& state, Services& services, std::string player, QWidget* parent = nullptr);

    void Form_Load();

    QLabel* lblPlayer;
    QTabWidget* tabProgress;
    QChartView* chtWeeks = nullptr;
    QTableView* grdWeeks;
    QChartView* chtCategories = nullptr;
    QTableView* grdCategories;
    QLabel* lblNote;

    TextTableModel* Weeks() const { return weeks_; }
    TextTableModel* Categories() const { return categories_; }

    // The most recent weeks the chart shows; the table lists every week.
    static constexpr int ChartedWeeks = 12;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowWeeks(const PlayerProgress& progress);
    void ShowCategories(const PlayerProgress& progress);
    // Background, texts and grid of both charts in the window's palette, so that a dark desktop
    // theme gives a dark chart with light text.
    void PaintCharts();

    AppState& state_;
    Services& services_;
    std::string player_;
    TextTableModel* weeks_;
    TextTableModel* categories_;
};

} // namespace gallowsby
