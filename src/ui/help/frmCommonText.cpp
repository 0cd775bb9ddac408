#include "ui/help/frmCommonText.h"
#include "ui/platform/Colors.h"

#include "core/help/HelpText.h"
#include "core/store/AppState.h"
#include "ui/platform/PageText.h"
#include "ui/platform/Twips.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShortcut>

namespace gallowsby {

frmCommonText::frmCommonText(AppState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("frmCommonText"));
    setWindowTitle(tr("Gallowsby Help"));
    SetScreenColors(this, ColorButtonFace);
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(tr("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    for (const auto& [name, text] : {std::pair{"mnuOpen", QT_TR_NOOP("Open")},
                                     {"mnuSave", QT_TR_NOOP("Save")},
                                     {"mnuClose", QT_TR_NOOP("Close")}})
        mnuFile->addAction(tr(text))->setObjectName(QLatin1String(name));
    mnuEdit = menuBar->addMenu(tr("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addAction(tr("Select All"))->setObjectName(QStringLiteral("mnuSelect"));
    mnuFile->setEnabled(false);
    mnuEdit->setEnabled(false);
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(FittedPoints(9.75));
    font.setBold(true);
    txtMessage->setFont(font);
    txtMessage->setAccessibleName(tr("Help text"));
    setMinimumSize(Twips(2000, this), Twips(2000, this));
    // Escape or Ctrl+W closes the help, as its close button does.
    for (auto* shortcut :
         {new QShortcut(QKeySequence(Qt::Key_Escape), this), new QShortcut(QKeySequence::Close, this)})
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
}

void frmCommonText::Form_Load() {
    resize(Twips(10770, this), Twips(8145, this));
    QString text = FromPage(ComposeHelpText(state_.CallerTag));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtMessage->setPlainText(text);
    state_.CallerTag = HelpCallerName(state_.CallerTag);
}

void frmCommonText::Form_Resize() {
    if (isMinimized()) return;
    const int least = Twips(2000, this);
    if (width() < least || height() < least) {
        resize(std::max(width(), least), std::max(height(), least));
        return; // the resize comes back here
    }
    // The window's size here is its inside: the box fills it below the menu bar.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    txtMessage->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void frmCommonText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

} // namespace gallowsby
