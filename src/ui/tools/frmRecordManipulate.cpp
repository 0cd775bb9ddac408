#include "ui/tools/frmRecordManipulate.h"

#include "app/Navigator.h"
#include "ui/main/frmMain.h"
#include "ui/platform/AccessibleNames.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Latin1.h"
#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/TextUtils.h"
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
#include <QTableView>
#include <QVBoxLayout>

namespace gallowsby {

frmRecordManipulate::frmRecordManipulate(AppState& state, Services& services, Navigator& navigator,
                                         QWidget* parent)
    : QDialog(parent), state_(state), services_(services), navigator_(navigator) {
    setObjectName(QStringLiteral("frmRecordManipulate"));
    setWindowTitle(QStringLiteral("Data Formats - TESTING PURPOSES ONLY"));
    auto* layout = new QVBoxLayout(this);

    auto warning = [this](const char* name) {
        auto* label = new QLabel(QStringLiteral("TESTING PURPOSES ONLY!!!"), this);
        label->setObjectName(QLatin1String(name));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        SetForeColor(label, 0x0000C0);
        return label;
    };
    auto* top = new QHBoxLayout;
    top->addWidget(warning("Label4"));
    top->addStretch();
    top->addWidget(warning("Label5"));
    layout->addLayout(top);

    auto* fields = new QGridLayout;
    auto caption = [this](const char* name, const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setMaximumWidth(110);
        return edit;
    };
    cboRecord = new QComboBox(this);
    cboRecord->setObjectName(QStringLiteral("cboRecord"));
    cboRecord->setEditable(true);
    txtRecordType = box("txtRecordType");
    txtRecords = box("txtRecords");
    txtRecord = box("txtRecord");
    fields->addWidget(caption("Label10", "Rec Types"), 0, 0);
    fields->addWidget(cboRecord, 1, 0);
    fields->addWidget(caption("Label1", "Record Type"), 0, 1);
    fields->addWidget(txtRecordType, 1, 1);
    fields->addWidget(caption("Label7", "Number of Records"), 0, 2);
    fields->addWidget(txtRecords, 1, 2);
    fields->addWidget(caption("Label2", "Record"), 0, 3);
    fields->addWidget(txtRecord, 1, 3);
    lblFile = caption("lblFile", "");
    fields->addWidget(lblFile, 0, 4, 1, 2);
    layout->addLayout(fields);
    SetAccessibleNames({{cboRecord, "Rec Types"},
                        {txtRecordType, "Record Type"},
                        {txtRecords, "Number of Records"},
                        {txtRecord, "Record"}});

    model_ = new RecordGridModel(this);
    msfData = new QTableView(this);
    msfData->setObjectName(QStringLiteral("msfData"));
    msfData->setModel(model_);
    msfData->setSelectionMode(QAbstractItemView::SingleSelection);
    msfData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfData->verticalHeader()->setDefaultSectionSize(msfData->verticalHeader()->minimumSectionSize() + 4);
    msfData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); // a million rows stay quick
    msfData->horizontalHeader()->setDefaultSectionSize(150);
    msfData->setAccessibleName(QStringLiteral("Records"));
    layout->addWidget(msfData, 1);

    auto* edit = new QHBoxLayout;
    lblEdit = new QLabel(this);
    lblEdit->setObjectName(QStringLiteral("lblEdit"));
    lblEdit->setMinimumWidth(120);
    txtEdit = new QLineEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setAccessibleName(QStringLiteral("Cell text"));
    cmdSaveRecord = new QPushButton(QStringLiteral("Save To Grid"), this);
    cmdSaveRecord->setObjectName(QStringLiteral("cmdSaveRecord"));
    edit->addWidget(lblEdit);
    edit->addWidget(txtEdit, 1);
    edit->addWidget(cmdSaveRecord);
    layout->addLayout(edit);

    auto* buttons = new QHBoxLayout;
    cmdDelete = new QPushButton(QStringLiteral("Delete Record"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDeleteAll = new QPushButton(QStringLiteral("Delete All Records"), this);
    cmdDeleteAll->setObjectName(QStringLiteral("cmdDeleteAll"));
    cmdSave = new QPushButton(QStringLiteral("   SAVE   RECORD"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    for (QPushButton* button : {cmdSaveRecord, cmdDelete, cmdDeleteAll, cmdSave})
        button->setAutoDefault(false);
    cmdSaveRecord->setDefault(true); // Enter puts the edited text into the grid
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdDeleteAll);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    layout->addLayout(buttons);

    auto* note = new QLabel(
        QStringLiteral("Please note, the application is not errorproofed for this type of user intervention. "
                       "This model is made for testing purposes only. It is recommended to save original "
                       "files before they are tampered with. Editing data could contaminate data and destroy "
                       "information. Be sure you know what you are doing."),
        this);
    note->setObjectName(QStringLiteral("Label6"));
    note->setWordWrap(true);
    layout->addWidget(note);

    connect(cboRecord, &QComboBox::currentTextChanged, this, &frmRecordManipulate::cboRecord_Change);
    connect(msfData->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmRecordManipulate::msfData_SelChange);
    connect(cmdSaveRecord, &QPushButton::clicked, this, &frmRecordManipulate::cmdSaveRecord_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRecordManipulate::cmdDelete_Click);
    connect(cmdDeleteAll, &QPushButton::clicked, this, &frmRecordManipulate::cmdDeleteAll_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmRecordManipulate::cmdSave_Click);
    resize(900, 620);
}

void frmRecordManipulate::FillRecordTypes() {
    const QSignalBlocker quiet(cboRecord);
    cboRecord->clear();
    for (const std::string& item : RecordTypeItems())
        cboRecord->addItem(L1(item));
    cboRecord->setCurrentIndex(0);
    cboRecord_Change();
}

void frmRecordManipulate::Form_Load() {
    FillRecordTypes();
    lblFile->setText(QStringLiteral("File: ") +
                     QFile::decodeName(QByteArray::fromStdString(state_.AppFolder)));
}

void frmRecordManipulate::cboRecord_Change() {
    txtRecord->clear();
    lblEdit->clear();
    txtEdit->clear();
    model_->Build(state_, KindOf(ToL1(cboRecord->currentText())));
    txtRecordType->setText(QString::number(model_->columnCount()));
    txtRecords->setText(L1(model_->Grid().RecordsText()));
}

void frmRecordManipulate::msfData_SelChange() {
    const QModelIndex current = msfData->currentIndex();
    if (!current.isValid()) return;
    txtRecord->setText(QString::number(current.row() + 1));
    lblEdit->setText(model_->headerData(current.column(), Qt::Horizontal).toString());
    txtEdit->setText(current.data().toString());
    if (!IsBlank(ToL1(txtEdit->text()))) {
        txtEdit->setFocus();
        txtEdit->selectAll();
    }
}

void frmRecordManipulate::cmdSaveRecord_Click() {
    const QModelIndex current = msfData->currentIndex();
    if (!current.isValid()) return;
    const QString text = txtEdit->text();
    std::optional<std::string> problem;
    if (!FitsCodePage(text))
        problem = "Use only Western European characters.";
    else
        problem = CellTextProblem(model_->Grid().Kind(), ToL1(text));
    if (problem) {
        services_.Msg.Show(*problem, "Error!", MsgIcon::Critical);
        txtEdit->setFocus();
        return;
    }
    model_->SetCell(current.row(), current.column(), ToL1(text));
}

void frmRecordManipulate::cmdDelete_Click() {
    const QModelIndex current = msfData->currentIndex();
    if (!current.isValid()) return;
    if (!model_->RemoveRow(current.row())) {
        services_.Msg.Show("The grid keeps at least one row. Use \"Delete All Records\" to empty the table.",
                           "Error!", MsgIcon::Critical);
        return;
    }
    txtRecords->setText(L1(model_->Grid().RecordsText()));
}

void frmRecordManipulate::cmdDeleteAll_Click() {
    switch (KindOf(ToL1(cboRecord->currentText()))) {
    case RecordKind::Game:
        state_.GameCount = 0;
        break;
    case RecordKind::Player:
        state_.PlayerCount = 0;
        break;
    case RecordKind::Stats:
        state_.StatsCount = 0;
        break;
    case RecordKind::Word:
        state_.WordCount = 0;
        break;
    case RecordKind::None:
        break;
    }
    FillRecordTypes();
}

void frmRecordManipulate::cmdSave_Click() {
    const RecordKind kind = KindOf(ToL1(cboRecord->currentText()));
    if (kind == RecordKind::None || model_->Grid().Kind() != kind) {
        services_.Msg.Show("A save did not occur!", "Did Not Save!", MsgIcon::Critical);
        return;
    }
    model_->Grid().SaveTo(state_);
    txtRecords->setText(QString::number(model_->rowCount()));
    if (!SaveTable(state_, services_, kind)) return; // a store error ended the program
    model_->Build(state_, kind);                     // the grid now shows the table it wrote
    services_.Msg.Show("Record Saved!", "Saved!", MsgIcon::Critical);
}

void frmRecordManipulate::done(int result) {
    if (frmMain* main = navigator_.Main()) main->UpdatefrmMainSettings();
    QDialog::done(result);
}

} // namespace gallowsby
