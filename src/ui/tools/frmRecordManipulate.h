// The record layout tool: any store as a grid, edited cell by cell and written back.
#pragma once

#include <QDialog>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace gallowsby {

struct AppState;
struct Services;
class RecordGridModel;

class frmRecordManipulate : public QDialog {
    Q_OBJECT

public:
    frmRecordManipulate(AppState& state, Services& services, QWidget* parent = nullptr);
    ~frmRecordManipulate() override;

    void Form_Load();
    void cboRecord_Change();
    void msfData_SelChange();
    // A click on a row number: that row becomes current, with the row-number column.
    void msfData_RowNumberClick(int section);
    void cmdSaveRecord_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdSave_Click();

    QComboBox* cboRecord;
    QTableView* msfData;
    QLineEdit* txtRecordType;
    QLineEdit* txtRecords;
    QLineEdit* txtRecord;
    QLabel* lblEdit;
    QLineEdit* txtEdit;
    QPushButton* cmdSaveRecord;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdDeleteAll;
    QLabel* lblFile;

    RecordGridModel* Model() const { return model_; }
    void done(int result) override;

Q_SIGNALS:
    // Sent as the tool closes: the tables it edited feed the main screen.
    void MainSettingsChanged();

private:
    QGridLayout* BuildFields();
    QTableView* BuildGrid();
    QHBoxLayout* BuildEditRow();
    QHBoxLayout* BuildButtons();
    void FillRecordTypes();
    // Takes the grid's current cell as the selected one; with showText its row, caption and text
    // fill the boxes, else they are left empty.
    void ShowCurrentCell(bool showText);

    AppState& state_;
    Services& services_;
    RecordGridModel* model_;
    // The grid's current cell: rows from 1, column 0 the row numbers, 0 and 0 for none.
    int row_ = 0;
    int column_ = 0;
    // Built for the text shown and untouched since: choosing that type again has nothing to redo.
    bool justBuilt_ = false;
    bool quietCurrent_ = false; // the grid's current cell is being set by the program
};

} // namespace gallowsby
