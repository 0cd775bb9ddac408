// The class at a glance, for the administrator: every player, retired ones too, with games,
// results and last day played, sortable by each column, and saved as a CSV file on request.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace gallowsby {

struct AppState;
struct Services;
class ClassReportModel;

class frmClassReport : public QDialog {
    Q_OBJECT

public:
    frmClassReport(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void cmdSaveCsv_Click();

    QTableView* msfClass;
    QLabel* lblPlayers;
    QPushButton* cmdSaveCsv;
    QPushButton* cmdClose;

    // Asks where to write the CSV file: a path (native bytes), or nothing when the user cancels.
    // The save-file dialog, unless a test answers here instead.
    std::function<std::optional<std::string>()> AskCsvPath;

    ClassReportModel* Model() const { return model_; }
    QSortFilterProxyModel* Sorted() const { return sorted_; }

private:
    AppState& state_;
    Services& services_;
    ClassReportModel* model_;
    QSortFilterProxyModel* sorted_;
};

} // namespace gallowsby
