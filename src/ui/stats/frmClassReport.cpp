/*
 * Lists every player in a sortable table and can write the list as a CSV file. The constructor
 * places ClassReportModel behind a QSortFilterProxyModel that sorts on SortRole, and sets
 * AskCsvPath to a save-file dialog. Form_Load refreshes the stores, fills the model and sizes the
 * columns. cmdSaveCsv_Click asks for a path and lets ClassReportPathRefused veto it. It then
 * copies the rows in the order the proxy shows them, writes the CSV and confirms the save.
 */
#include "ui/stats/frmClassReport.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "core/stats/ClassReport.h"
#include "core/store/AppState.h"
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/platform/Twips.h"
#include "ui/stats/ClassReportModel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace gallowsby {

frmClassReport::frmClassReport(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmClassReport"));
    setWindowTitle(tr("The Class at a Glance"));
    SetScreenColors(this, ColorButtonFace);
    auto* layout = new QVBoxLayout(this);
    lblPlayers = MakeLabel(this, QStringLiteral("lblPlayers"));
    layout->addWidget(lblPlayers);

    model_ = new ClassReportModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorting on SortRole makes numbers and dates compare as values. The case-insensitive,
    // locale-aware settings then apply only to the text columns that fall back to strings.
    sorted_->setSortRole(ClassReportModel::SortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted_->setSortLocaleAware(true);
    msfClass = new QTableView(this);
    msfClass->setObjectName(QStringLiteral("msfClass"));
    msfClass->setModel(sorted_);
    msfClass->setSortingEnabled(true);
    // The rows appear sorted by player name until a column heading is clicked.
    msfClass->sortByColumn(ClassReportModel::Player, Qt::AscendingOrder);
    msfClass->setSelectionBehavior(QAbstractItemView::SelectRows);
    msfClass->setSelectionMode(QAbstractItemView::SingleSelection);
    msfClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfClass->verticalHeader()->hide();
    // Fixed row heights mean the view does not measure each row.
    msfClass->verticalHeader()->setDefaultSectionSize(msfClass->verticalHeader()->minimumSectionSize() + 4);
    msfClass->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); // a full roster stays quick
    msfClass->horizontalHeader()->setStretchLastSection(true);
    msfClass->setAccessibleName(tr("Players"));
    layout->addWidget(msfClass, 1);

    auto* buttons = new QHBoxLayout;
    cmdSaveCsv = new QPushButton(tr("Save as CSV..."), this);
    cmdSaveCsv->setObjectName(QStringLiteral("cmdSaveCsv"));
    // With autoDefault off, pressing Enter does not trigger either button.
    cmdSaveCsv->setAutoDefault(false);
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    buttons->addWidget(cmdSaveCsv);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    AskCsvPath = [this]() -> std::optional<std::string> {
        QFileDialog dialog(this, tr("Save as CSV..."),
                           QDir::home().filePath(QStringLiteral("class-report.csv")),
                           tr("CSV files (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv")); // "report" is written as "report.csv"
        // Cancelling, or a dialog that returns no file, gives nullopt and nothing is written.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        // encodeName turns the chosen name into the local file-name bytes that the std::string
        // path carries.
        return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    };
    connect(cmdSaveCsv, &QPushButton::clicked, this, &frmClassReport::cmdSaveCsv_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(Fitted(980), Fitted(460));
}

void frmClassReport::Form_Load() {
    RefreshStores(state_); // games played on other computers count too
    // The model takes the numbers in the clock's style and the dates with its separator.
    model_->SetRows(ClassReport(state_), StyleOf(services_.Clock), services_.Clock.DateSeparator());
    msfClass->resizeColumnsToContents();
    lblPlayers->setText(tr("Players: %1 (retired ones included). Click a column's heading to sort by it.")
                            .arg(model_->rowCount()));
}

void frmClassReport::cmdSaveCsv_Click() {
    const auto path = AskCsvPath();
    if (!path) return;
    // A refusal comes back as a message to show; the file is not written.
    if (const auto refused = ClassReportPathRefused(state_, *path)) {
        services_.Msg.Show(*refused, Translated("ClassReport", "Did Not Save!"), MsgIcon::Exclamation);
        return;
    }
    // The file lists the players in the order the window shows them.
    std::vector<ClassRow> rows;
    rows.reserve(model_->Rows().size());
    // Each proxy row is mapped back to its row in the model. For example, if the proxy's first row
    // maps to model row 3, then Rows()[3] is written first.
    for (int i = 0; i < sorted_->rowCount(); ++i)
        rows.push_back(
            model_->Rows()[static_cast<std::size_t>(sorted_->mapToSource(sorted_->index(i, 0)).row())]);
    // If the write fails, the method returns without the confirmation message.
    if (!WriteTextFile(*path, ClassReportCsv(rows), false, services_.Msg)) return;
    services_.Msg.ShowUtf8(
        FillIn(PageToUtf8(Translated("ClassReport", "The class report was saved as %1.")), {*path}),
        "Gallowsby", MsgIcon::Information);
}

} // namespace gallowsby
