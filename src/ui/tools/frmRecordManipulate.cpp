/*
 * Builds a tool that shows one record table in a grid and lets the user change cells, delete rows
 * and save. The type drop-down leads to cboRecord_Change, which rebuilds the model from the state
 * and makes the first cell current without filling the edit box. Moving in the grid sets the
 * 1-based row_ and column_ (column 0 when a whole row is chosen by its number), and
 * msfData_SelChange copies that cell into the edit box. Save To Grid checks the text and changes
 * only the model; SAVE RECORD writes the grid back to the state and the table to its store, then
 * rebuilds. justBuilt_ and quietCurrent_ keep a build from running twice or filling the boxes.
 */
#include "ui/tools/frmRecordManipulate.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/text/TextUtils.h"
#include "ui/platform/AccessibleNames.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/tools/RecordGridModel.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace gallowsby {

namespace {

// Bold, dark red warning; the translation context is the dialog's class, the same one tr uses
// there.
QLabel* MakeWarning(QWidget* parent, const char* name) {
    QLabel* label =
        MakeLabel(parent, QLatin1String(name),
                  QCoreApplication::translate("gallowsby::frmRecordManipulate", "TESTING PURPOSES ONLY!!!"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    SetForeColor(label, ColorDarkRed);
    return label;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setMaximumWidth(110);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Without auto-default, Enter in the edit box presses only cmdSaveRecord, the one default
    // button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmRecordManipulate::frmRecordManipulate(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmRecordManipulate"));
    setWindowTitle(tr("Data Formats - TESTING PURPOSES ONLY"));
    SetScreenColors(this, ColorButtonFace);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(MakeWarning(this, "Label4"));
    top->addStretch();
    top->addWidget(MakeWarning(this, "Label5"));
    layout->addLayout(top);
    layout->addLayout(BuildFields());
    layout->addWidget(BuildGrid(), 1);
    layout->addLayout(BuildEditRow());
    layout->addLayout(BuildButtons());

    QLabel* note =
        MakeLabel(this, QStringLiteral("Label6"),
                  tr("Please note, the application is not errorproofed for this type of user intervention. "
                     "This model is made for testing purposes only. It is recommended to save original "
                     "files before they are tampered with. Editing data could contaminate data and destroy "
                     "information. Be sure you know what you are doing."));
    note->setWordWrap(true);
    layout->addWidget(note);

    // As the drop-down is editable, this fires on each typed character as well, and each change
    // builds the grid again.
    connect(cboRecord, &QComboBox::currentTextChanged, this, &frmRecordManipulate::cboRecord_Change);
    // Choosing the entry already shown builds the grid afresh too.
    connect(cboRecord, &QComboBox::activated, this, [this] {
        // Choosing a new entry changes the text first, which builds and sets justBuilt_; activated
        // then only clears the flag. When the text stays the same, no build ran since the last
        // user action cleared the flag, so this builds.
        if (!std::exchange(justBuilt_, false)) cboRecord_Change();
    });
    // quietCurrent_ is set only while cboRecord_Change places the first cell, so that move fills
    // no box; any other move converts the index to the 1-based row_ and column_.
    connect(msfData->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (quietCurrent_) return;
                justBuilt_ = false;
                if (!current.isValid()) return;
                row_ = current.row() + 1;
                column_ = current.column() + 1;
                msfData_SelChange();
            });
    connect(msfData->verticalHeader(), &QHeaderView::sectionClicked, this,
            &frmRecordManipulate::msfData_RowNumberClick);
    connect(cmdSaveRecord, &QPushButton::clicked, this, &frmRecordManipulate::cmdSaveRecord_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRecordManipulate::cmdDelete_Click);
    connect(cmdDeleteAll, &QPushButton::clicked, this, &frmRecordManipulate::cmdDeleteAll_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRecordManipulate::cmdSave_Click);
    KeepOpenOnEscape(this); // Escape would drop the grid's edits without a word
    resize(Fitted(900), Fitted(620));
}

QGridLayout* frmRecordManipulate::BuildFields() {
    auto* fields = new QGridLayout;
    cboRecord = new QComboBox(this);
    cboRecord->setObjectName(QStringLiteral("cboRecord"));
    cboRecord->setEditable(true);
    cboRecord->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an entry
    txtRecordType = MakeReadOnlyBox(this, "txtRecordType");
    txtRecords = MakeReadOnlyBox(this, "txtRecords");
    txtRecord = MakeReadOnlyBox(this, "txtRecord");
    fields->addWidget(MakeLabel(this, QStringLiteral("Label10"), tr("Rec Types")), 0, 0);
    fields->addWidget(cboRecord, 1, 0);
    fields->addWidget(MakeLabel(this, QStringLiteral("Label1"), tr("Record Type")), 0, 1);
    fields->addWidget(txtRecordType, 1, 1);
    fields->addWidget(MakeLabel(this, QStringLiteral("Label7"), tr("Number of Records")), 0, 2);
    fields->addWidget(txtRecords, 1, 2);
    fields->addWidget(MakeLabel(this, QStringLiteral("Label2"), tr("Record")), 0, 3);
    fields->addWidget(txtRecord, 1, 3);
    lblFile = MakeLabel(this, QStringLiteral("lblFile"));
    fields->addWidget(lblFile, 0, 4, 1, 2);
    SetAccessibleNames({{cboRecord, QT_TRANSLATE_NOOP("AccessibleNames", "Rec Types")},
                        {txtRecordType, QT_TRANSLATE_NOOP("AccessibleNames", "Record Type")},
                        {txtRecords, QT_TRANSLATE_NOOP("AccessibleNames", "Number of Records")},
                        {txtRecord, QT_TRANSLATE_NOOP("AccessibleNames", "Record")}});
    return fields;
}

QTableView* frmRecordManipulate::BuildGrid() {
    model_ = new RecordGridModel(this);
    msfData = new QTableView(this);
    msfData->setObjectName(QStringLiteral("msfData"));
    msfData->setModel(model_);
    msfData->setSelectionMode(QAbstractItemView::SingleSelection);
    msfData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are a little taller than the header's smallest section.
    msfData->verticalHeader()->setDefaultSectionSize(msfData->verticalHeader()->minimumSectionSize() + 4);
    msfData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); // a million rows stay quick
    msfData->horizontalHeader()->setDefaultSectionSize(150);
    msfData->setAccessibleName(tr("Records"));
    return msfData;
}

QHBoxLayout* frmRecordManipulate::BuildEditRow() {
    auto* edit = new QHBoxLayout;
    lblEdit = MakeLabel(this, QStringLiteral("lblEdit"));
    lblEdit->setMinimumWidth(Fitted(120));
    txtEdit = new QLineEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setAccessibleName(tr("Cell text"));
    cmdSaveRecord = MakeButton(this, "cmdSaveRecord", tr("Save To Grid"));
    cmdSaveRecord->setDefault(true); // Enter puts the edited text into the grid
    edit->addWidget(lblEdit);
    edit->addWidget(txtEdit, 1);
    edit->addWidget(cmdSaveRecord);
    return edit;
}

QHBoxLayout* frmRecordManipulate::BuildButtons() {
    auto* buttons = new QHBoxLayout;
    cmdDelete = MakeButton(this, "cmdDelete", tr("Delete Record"));
    cmdDeleteAll = MakeButton(this, "cmdDeleteAll", tr("Delete All Records"));
    cmdSave = MakeButton(this, "cmdSave", tr("   SAVE   RECORD"));
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdDeleteAll);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    return buttons;
}

void frmRecordManipulate::FillRecordTypes() {
    // The blocker keeps clear and addItem from firing currentTextChanged for each entry, so the
    // grid is built only once, by the explicit call below.
    const QSignalBlocker quiet(cboRecord);
    cboRecord->clear();
    for (const std::string& item : RecordTypeItems())
        cboRecord->addItem(FromPage(item));
    cboRecord->setCurrentIndex(0);
    cboRecord_Change();
}

frmRecordManipulate::~frmRecordManipulate() {
    // The dialog hides itself as it goes, which moves the focus out of the drop-down: its signals
    // must not reach a screen that is half destroyed.
    cboRecord->disconnect(this);
    msfData->selectionModel()->disconnect(this);
}

void frmRecordManipulate::Form_Load() {
    FillRecordTypes();
    // AppFolder is decoded as a local file name to show it in the label.
    lblFile->setText(tr("File: ") + QFile::decodeName(QByteArray::fromStdString(state_.AppFolder)));
}

void frmRecordManipulate::cboRecord_Change() {
    model_->Build(state_, KindOf(ToPage(cboRecord->currentText())));
    msfData->scrollToTop();
    // A built grid has a current cell, the first field of the first record, as a grid control's
    // does; choosing the type fills no box and moves no focus.
    if (model_->rowCount() > 0 && model_->columnCount() > 0) {
        // The rollback puts quietCurrent_ back at the closing brace, so only this move is
        // silenced.
        const QScopedValueRollback quiet(quietCurrent_, true);
        msfData->setCurrentIndex(model_->index(0, 0));
    }
    // After a build row_ and column_ become 1 and 1, or 0 and 0 for an empty grid, and all three
    // boxes are cleared.
    ShowCurrentCell(false);
    txtRecordType->setText(QString::number(model_->columnCount()));
    txtRecords->setText(FromPage(model_->Grid().RecordsText()));
    // The activated signal that follows a choice sees this and skips a second build.
    justBuilt_ = true;
}

void frmRecordManipulate::ShowCurrentCell(bool showText) {
    const QModelIndex current = msfData->currentIndex();
    // 0 marks that no cell is current.
    row_ = current.isValid() ? current.row() + 1 : 0;
    column_ = current.isValid() ? current.column() + 1 : 0;
    txtRecord->clear();
    lblEdit->clear();
    txtEdit->clear();
    if (showText && current.isValid()) msfData_SelChange();
}

void frmRecordManipulate::msfData_RowNumberClick(int section) {
    justBuilt_ = false;
    // Clearing the current cell sends currentChanged with an invalid index, which returns before
    // touching row_, column_ or the boxes.
    msfData->selectionModel()->clearCurrentIndex();
    msfData->selectionModel()->select(model_->index(section, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    row_ = section + 1;
    // Column 0 marks a whole row: clicking row number 5 (section 4) sets row_ to 5, and
    // msfData_SelChange fills only the record box.
    column_ = 0;
    msfData_SelChange();
}

void frmRecordManipulate::msfData_SelChange() {
    if (row_ >= 1) txtRecord->setText(QString::number(row_));
    if (column_ < 1) return;
    lblEdit->setText(model_->headerData(column_ - 1, Qt::Horizontal).toString());
    txtEdit->setText(model_->index(row_ - 1, column_ - 1).data().toString());
    // The focus moves into the edit box only for a cell with text; an empty cell leaves it where
    // it was.
    if (!IsBlank(ToPage(txtEdit->text()))) {
        txtEdit->setFocus();
        txtEdit->selectAll();
    }
}

void frmRecordManipulate::cmdSaveRecord_Click() {
    if (row_ < 1 || column_ < 1) return; // the row-number column takes no text
    const QString text = txtEdit->text();
    std::optional<std::string> problem;
    // The code page is checked first, so CellTextProblem only sees text that the code page can
    // hold.
    if (!FitsCodePage(text))
        problem = Translated("Tools", "Use only Western European characters.");
    else
        problem = CellTextProblem(model_->Grid().Kind(), column_, ToPage(text), row_ == model_->rowCount());
    if (problem) {
        services_.Msg.Show(*problem, Translated("Tools", "Error!"), MsgIcon::Critical);
        txtEdit->setFocus();
        return;
    }
    justBuilt_ = false;
    // Only the model changes here; the stores see the change when SAVE RECORD is pressed.
    model_->SetCell(row_ - 1, column_ - 1, ToPage(text));
}

void frmRecordManipulate::cmdDelete_Click() {
    if (row_ < 1) return;
    justBuilt_ = false;
    // RemoveRow refuses a row outside the table and the grid's only row.
    if (!model_->RemoveRow(row_ - 1)) {
        services_.Msg.Show(
            Translated("Tools",
                       "The grid keeps at least one row. Use \"Delete All Records\" to empty the table."),
            Translated("Tools", "Error!"), MsgIcon::Critical);
        return;
    }
    txtRecords->setText(FromPage(model_->Grid().RecordsText()));
    // Another row may now be current, so the boxes are refilled from it.
    ShowCurrentCell(true);
}

void frmRecordManipulate::cmdDeleteAll_Click() {
    // The stored table is emptied first; FillRecordTypes then returns to the first type and builds
    // from the state.
    EmptyTable(state_, KindOf(ToPage(cboRecord->currentText())));
    FillRecordTypes();
}

void frmRecordManipulate::cmdSave_Click() {
    const RecordKind kind = KindOf(ToPage(cboRecord->currentText()));
    // The grid must have been built for the type now shown, so text typed into the drop-down after
    // a build cannot send one table's grid to another table.
    if (kind == RecordKind::None || model_->Grid().Kind() != kind) {
        services_.Msg.Show(Translated("Tools", "A save did not occur!"), Translated("Tools", "Did Not Save!"),
                           MsgIcon::Critical);
        return;
    }
    model_->Grid().SaveTo(state_);
    // The count shown is the grid's rows before the table is written.
    txtRecords->setText(QString::number(model_->rowCount()));
    if (!SaveTable(state_, services_, kind)) return; // a store error ended the program
    model_->Build(state_, kind);                     // the grid now shows the table
    ShowCurrentCell(true);
    // A file that was not written has had its message: no claim that it was.
    if (!TableUnsaved(state_, kind))
        services_.Msg.Show(Translated("Tools", "Record Saved!"), Translated("Tools", "Saved!"),
                           MsgIcon::Critical);
}

void frmRecordManipulate::done(int result) {
    // Sent on every close, accepted or not, since accept, reject and close all pass through done.
    Q_EMIT MainSettingsChanged();
    QDialog::done(result);
}

} // namespace gallowsby
