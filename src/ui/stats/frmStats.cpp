#include "ui/stats/frmStats.h"

#include "core/services/Services.h"
#include "core/stats/StatsView.h"
#include "core/store/AppState.h"
#include "core/store/Stores.h"
#include "ui/platform/AccessibleNames.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Latin1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

namespace gallowsby {
namespace {

QStringList ToList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        list << L1(item);
    return list;
}

} // namespace

frmStats::frmStats(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(QStringLiteral("Gallowsby 2003 Version"));
    SetScreenColors(this, ColorButtonFace);
    auto* grid = new QGridLayout(this);
    auto make = [this](const char* name) { return MakeLabel(this, QLatin1String(name)); };
    auto heading = [this](const QString& text) {
        QLabel* label = MakeLabel(this, QString(), text);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };

    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(QStringLiteral("cboPlayer"));
    MakeChoiceSpoken(cboPlayer);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    lblRetired = make("lblRetired");
    lblRetired->setText(QStringLiteral("< PLAYER RETIRED >"));
    SetForeColor(lblRetired, ColorDarkRed);
    lblRetired->hide();
    grid->addWidget(heading(QStringLiteral("PLAYER")), 0, 0);
    grid->addWidget(cboPlayer, 1, 0);
    grid->addWidget(lblRetired, 2, 0);

    lblSaves = make("lblSaves");
    lblLosses = make("lblLosses");
    grid->addWidget(heading(QStringLiteral("OVERALL")), 3, 0);
    grid->addWidget(lblSaves, 4, 0);
    grid->addWidget(lblLosses, 5, 0);

    grid->addWidget(heading(QStringLiteral("CATEGORY")), 0, 1);
    grid->addWidget(cboCategory, 1, 1);
    lblCSaves = make("lblCSaves");
    lblCLosses = make("lblCLosses");
    lblCPct = make("lblCPct");
    grid->addWidget(lblCSaves, 3, 1);
    grid->addWidget(lblCLosses, 4, 1);
    grid->addWidget(lblCPct, 5, 1);

    lblAvgWord = make("lblAvgWord");
    lblAvgGuess = make("lblAvgGuess");
    lblAvgWrongGuess = make("lblAvgWrongGuess");
    grid->addWidget(heading(QStringLiteral("AVERAGES")), 0, 2);
    grid->addWidget(lblAvgWord, 3, 2);
    grid->addWidget(lblAvgGuess, 4, 2);
    grid->addWidget(lblAvgWrongGuess, 5, 2);

    won_ = new QStringListModel(this);
    lost_ = new QStringListModel(this);
    auto list = [this](QStringListModel* model, const char* name) {
        auto* view = new QListView(this);
        view->setObjectName(QLatin1String(name));
        view->setModel(model);
        view->setUniformItemSizes(true);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return view;
    };
    lstWordWon = list(won_, "lstWordWon");
    lstWordLost = list(lost_, "lstWordLost");
    lblWordWonPct = make("lblWordWonPct");
    lblWordLostPct = make("lblWordLostPct");
    grid->addWidget(heading(QStringLiteral("Words Won (Saves)")), 6, 0);
    grid->addWidget(lstWordWon, 7, 0);
    grid->addWidget(lblWordWonPct, 8, 0);
    grid->addWidget(heading(QStringLiteral("Words Lost (Losses)")), 6, 1);
    grid->addWidget(lstWordLost, 7, 1);
    grid->addWidget(lblWordLostPct, 8, 1);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 200);

    SetAccessibleNames({{cboPlayer, "Player"},
                        {cboCategory, "Category"},
                        {lstWordWon, "Words Won (Saves)"},
                        {lstWordLost, "Words Lost (Losses)"}});

    connect(cboPlayer, &QComboBox::activated, this, &frmStats::cboPlayer_Click);
    connect(cboCategory, &QComboBox::activated, this, &frmStats::cboCategory_Click);
}

void frmStats::Form_Load() {
    RefreshShared(state_); // games played on other computers count too
    loading_ = true;
    FillComboBox(cboPlayer, StatsPlayerItems(state_));
    cboCategory->clear();
    for (const Category& category : Categories)
        cboCategory->addItem(
            QString::fromLatin1(category.Name.data(), static_cast<qsizetype>(category.Name.size())));
    cboCategory->setCurrentIndex(0);
    loading_ = false;
    cboPlayer_Click(); // "<Select Player>": empty values and lists
}

void frmStats::cboPlayer_Click() {
    if (loading_) return;
    const StatsView view = ShowPlayerStats(state_, ToL1(cboPlayer->currentText()),
                                           ToL1(cboCategory->currentText()), StyleOf(services_.Clock));
    if (view.Retired) lblRetired->setVisible(*view.Retired);
    lblSaves->setText(L1(view.Saves));
    lblLosses->setText(L1(view.Losses));
    lblWordWonPct->setText(L1(view.WordWonPct));
    lblWordLostPct->setText(L1(view.WordLostPct));
    lblCSaves->setText(L1(view.CSaves));
    lblCLosses->setText(L1(view.CLosses));
    lblCPct->setText(L1(view.CPct));
    lblAvgWord->setText(L1(view.AvgWord));
    lblAvgGuess->setText(L1(view.AvgGuess));
    lblAvgWrongGuess->setText(L1(view.AvgWrongGuess));
    lost_->setStringList(ToList(view.Lost));
    won_->setStringList(ToList(view.Won));
}

void frmStats::cboCategory_Click() {
    cboPlayer_Click();
}

} // namespace gallowsby
