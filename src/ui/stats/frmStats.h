// The statistics window: any player's results, overall and in one category, with the words
// won and lost.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QPushButton;
class QLabel;
class QListView;
class QStringListModel;

class QGridLayout;

namespace gallowsby {

struct AppState;
struct Services;

class frmStats : public QDialog {
    Q_OBJECT

public:
    frmStats(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void cboPlayer_Click();
    void cboCategory_Click();
    void cmdProgress_Click();

    QComboBox* cboPlayer;
    QComboBox* cboCategory;
    QLabel* lblRetired;
    QLabel* lblSaves;
    QLabel* lblLosses;
    QListView* lstWordWon;
    QLabel* lblWordWonPct;
    QListView* lstWordLost;
    QLabel* lblWordLostPct;
    QLabel* lblCSaves;
    QLabel* lblCLosses;
    QLabel* lblCPct;
    QLabel* lblAvgWord;
    QLabel* lblAvgGuess;
    QLabel* lblAvgWrongGuess;
    QPushButton* cmdProgress; // the chosen player's progress window; off while no player is chosen

    QStringListModel* WonWords() const { return won_; }
    QStringListModel* LostWords() const { return lost_; }

Q_SIGNALS:
    // Asks for the progress window of this player (the name as the stores hold it).
    void RequestProgress(const std::string& player);

private:
    void BuildFigures(QGridLayout* grid);
    void BuildWordLists(QGridLayout* grid);
    AppState& state_;
    Services& services_;
    QStringListModel* won_;
    QStringListModel* lost_;
    bool loading_ = false;
};

} // namespace gallowsby
