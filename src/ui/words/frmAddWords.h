// The administrator's word list editor. Closing it ends the program through the save.
//
//   load routine: every word listed, the categories they use, the three counters
//   Add Cat / Add Word / Delete Word / Delete Cat, and the listings Search / Show Current Cat /
//   Show All; each action paints its label orange and may light one of the five indicators
#pragma once

#include "core/words/WordList.h"

#include <QWidget>

#include <array>
#include <map>

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QStringListModel;
class QTimer;

namespace gallowsby {

struct AppState;
struct Services;
class ClickLabel;
class WordListModel;

class frmAddWords : public QWidget {
    Q_OBJECT

public:
    frmAddWords(AppState& state, Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void lblAddCat_Click();
    void lblAddWord_Click();
    void lblDeleteCat_Click();
    void lblDeleteWord_Click();
    void lblSearch_Click();
    void lblShowCurrentCat_Click();
    void lblShowAll_Click();
    void txtAddWord_Change();
    // Key filters: false discards the key.
    bool txtAddWord_KeyPress(int code);
    bool txtCategory_KeyPress(int code);
    void HighlightAction(const QString& name);
    void ShowIndicator(const QString& indicator, const QString& message);
    void tmrSuccess_Timer();

    QLabel* lblTotalCount;
    QLabel* lblCatCount;
    QLabel* lblListCount;
    QLabel* lblWordCount;
    QListView* lstWord;
    QListView* lstCategory;
    QLineEdit* txtCategory;
    QPlainTextEdit* txtAddWord;
    ClickLabel* lblAddCat;
    ClickLabel* lblAddWord;
    ClickLabel* lblDeleteCat;
    ClickLabel* lblDeleteWord;
    ClickLabel* lblShowAll;
    ClickLabel* lblShowCurrentCat;
    ClickLabel* lblSearch;
    std::array<QLabel*, 3> lblIdle{};
    std::array<QLabel*, 3> lblFound{};
    std::array<QLabel*, 3> lblNotFound{};
    std::array<QLabel*, 3> lblFailure{};
    std::array<QLabel*, 3> lblSuccess{};
    QTimer* tmrSuccess;

    WordListModel* Words() const { return words_; }
    QString SelectedCategory() const;

Q_SIGNALS:
    // Closing the editor ends the program through the save; CallerTag is set for it.
    void RequestShutdown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCounters();
    void BuildLists();
    void BuildEditBoxes();
    void BuildActions();
    void BuildIndicators();
    void DescribeIndicator(const std::array<QLabel*, 3>& lines, const QString& message);
    void LoadRoutine();
    void ShowCategories();
    void SelectCategory(std::size_t entry);
    void ShowCounters();
    void ShowTotalCount();
    void ShowListCount();
    void ShowCategoryCount();
    void Form_Unload();

    AppState& state_;
    Services& services_;
    WordListModel* words_;
    QStringListModel* categoryModel_;
    CategoryList categories_;
    std::map<QString, ClickLabel*> actions_;
    std::map<QString, std::array<QLabel*, 3>*> indicators_;
};

} // namespace gallowsby
