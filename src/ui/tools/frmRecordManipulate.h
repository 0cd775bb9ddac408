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

    void Form_Load();
    void cboRecord_Change();
    void msfData_SelChange();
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

    AppState& state_;
    Services& services_;
    RecordGridModel* model_;
};

} // namespace gallowsby
