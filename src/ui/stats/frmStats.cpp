/*
 * Builds the statistics window as one three-column grid of headed labels and drop-downs above two
 * word lists, then fills it from the core. Form_Load reloads the stores and fills both drop-downs
 * while loading_ is set, then calls cboPlayer_Click once. cboPlayer_Click is the single refresh
 * path: both drop-downs lead to it, it asks ShowPlayerStats for one StatsView built from the
 * chosen player and category, and copies each text of that view into its label or list model. The
 * Progress button only emits RequestProgress with the chosen name, so opening that window is left
 * to whoever listens.
 */
#include "ui/stats/frmStats.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "core/stats/StatsView.h"
#include "core/store/AppState.h"
#include "core/store/Stores.h"
#include "ui/platform/AccessibleNames.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace gallowsby {
namespace {

// Each stored string is converted from the program's code page, in order; an empty vector gives an
// empty list, which empties the list view the list is set on.
QStringList ToList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        list << FromPage(item);
    return list;
}

} // namespace

frmStats::frmStats(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(tr("Gallowsby 2003 Version"));
    SetScreenColors(this, ColorButtonFace);
    auto* grid = new QGridLayout(this);
    BuildFigures(grid);
    BuildWordLists(grid);

    // The widgets must already exist to be named and connected, so this comes after both Build
    // calls.
    SetAccessibleNames({{cboPlayer, QT_TRANSLATE_NOOP("AccessibleNames", "Player")},
                        {cboCategory, QT_TRANSLATE_NOOP("AccessibleNames", "Category")},
                        {lstWordWon, QT_TRANSLATE_NOOP("AccessibleNames", "Words Won (Saves)")},
                        {lstWordLost, QT_TRANSLATE_NOOP("AccessibleNames", "Words Lost (Losses)")}});

    // activated comes only from a user's choice, also when the same entry is chosen again; filling
    // or setting an index in code does not send it.
    connect(cboPlayer, &QComboBox::activated, this, &frmStats::cboPlayer_Click);
    connect(cboCategory, &QComboBox::activated, this, &frmStats::cboCategory_Click);
    connect(cmdProgress, &QPushButton::clicked, this, &frmStats::cmdProgress_Click);
}

namespace {

// A bold label with no object name, used only for the fixed captions above each group.
QLabel* Heading(QWidget* parent, const QString& text) {
    QLabel* label = MakeLabel(parent, QString(), text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The player's and the category's drop-downs with their figures, and the averages, in rows 0-5.
void frmStats::BuildFigures(QGridLayout* grid) {
    // Each label gets its object name and no text; cboPlayer_Click gives the text.
    auto make = [this](const char* name) { return MakeLabel(this, QLatin1String(name)); };
    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(QStringLiteral("cboPlayer"));
    SizeForNames(cboPlayer);
    MakeChoiceSpoken(cboPlayer);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    lblRetired = make("lblRetired");
    lblRetired->setText(tr("< PLAYER RETIRED >"));
    SetForeColor(lblRetired, ColorDarkRed);
    // Stays hidden until a view reports a retired player.
    lblRetired->hide();
    grid->addWidget(Heading(this, tr("PLAYER")), 0, 0);
    grid->addWidget(cboPlayer, 1, 0);
    grid->addWidget(lblRetired, 2, 0);

    lblSaves = make("lblSaves");
    lblLosses = make("lblLosses");
    grid->addWidget(Heading(this, tr("OVERALL")), 3, 0);
    grid->addWidget(lblSaves, 4, 0);
    grid->addWidget(lblLosses, 5, 0);

    grid->addWidget(Heading(this, tr("CATEGORY")), 0, 1);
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
    grid->addWidget(Heading(this, tr("AVERAGES")), 0, 2);
    grid->addWidget(lblAvgWord, 3, 2);
    grid->addWidget(lblAvgGuess, 4, 2);
    grid->addWidget(lblAvgWrongGuess, 5, 2);
}

// The words won and lost, each list with its percentage, in rows 6-8.
void frmStats::BuildWordLists(QGridLayout* grid) {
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
    lblWordWonPct = MakeLabel(this, QStringLiteral("lblWordWonPct"));
    lblWordLostPct = MakeLabel(this, QStringLiteral("lblWordLostPct"));
    grid->addWidget(Heading(this, tr("Words Won (Saves)")), 6, 0);
    grid->addWidget(lstWordWon, 7, 0);
    grid->addWidget(lblWordWonPct, 8, 0);
    grid->addWidget(Heading(this, tr("Words Lost (Losses)")), 6, 1);
    grid->addWidget(lstWordLost, 7, 1);
    grid->addWidget(lblWordLostPct, 8, 1);
    cmdProgress = new QPushButton(tr("Progress"), this);
    cmdProgress->setObjectName(QStringLiteral("cmdProgress"));
    cmdProgress->setAutoDefault(false);
    // Stays off until cboPlayer_Click finds a real player chosen.
    cmdProgress->setEnabled(false);
    grid->addWidget(cmdProgress, 8, 2, Qt::AlignRight);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 200);
}

void frmStats::Form_Load() {
    RefreshStores(state_); // games played on other computers count too
    // While loading_ is set, any cboPlayer_Click reached during the fill returns at once, so no
    // figures come from half-filled drop-downs.
    loading_ = true;
    FillComboBox(cboPlayer, StatsPlayerItems(state_));
    cboCategory->clear();
    // The shown text is the category name in the player's language, while the item's data keeps
    // the name exactly as it is stored.
    for (const Category& category : Categories)
        cboCategory->addItem(
            FromPage(ShownCategory(std::string(category.Name))), // shown in the player's language
            QString::fromLatin1(category.Name.data(), static_cast<qsizetype>(category.Name.size())));
    cboCategory->setCurrentIndex(0);
    loading_ = false;
    cboPlayer_Click(); // "<Select Player>": empty values and lists
}

void frmStats::cboPlayer_Click() {
    if (loading_) return;
    // Index 0 is the "<Select Player>" entry, so the button is on only for a real player.
    cmdProgress->setEnabled(cboPlayer->currentIndex() > 0);
    const StatsView view = ShowPlayerStats(state_, ToPage(ChosenItem(cboPlayer)),
                                           ToPage(ChosenItem(cboCategory)), StyleOf(services_.Clock));
    // Retired is optional; when the view leaves it empty, the label keeps whatever visibility it
    // had.
    if (view.Retired) lblRetired->setVisible(*view.Retired);
    lblSaves->setText(FromPage(view.Saves));
    lblLosses->setText(FromPage(view.Losses));
    lblWordWonPct->setText(FromPage(view.WordWonPct));
    lblWordLostPct->setText(FromPage(view.WordLostPct));
    lblCSaves->setText(FromPage(view.CSaves));
    lblCLosses->setText(FromPage(view.CLosses));
    lblCPct->setText(FromPage(view.CPct));
    lblAvgWord->setText(FromPage(view.AvgWord));
    lblAvgGuess->setText(FromPage(view.AvgGuess));
    lblAvgWrongGuess->setText(FromPage(view.AvgWrongGuess));
    // Setting a whole new list replaces the old words; an empty view empties both lists.
    lost_->setStringList(ToList(view.Lost));
    won_->setStringList(ToList(view.Won));
}

void frmStats::cboCategory_Click() {
    // One ShowPlayerStats call yields every figure, so a new category recomputes the overall
    // figures and word lists too.
    cboPlayer_Click();
}

void frmStats::cmdProgress_Click() {
    // The same index check as in cboPlayer_Click, so no request ever goes out for the "<Select
    // Player>" entry.
    if (cboPlayer->currentIndex() > 0) Q_EMIT RequestProgress(ToPage(ChosenItem(cboPlayer)));
}

} // namespace gallowsby
