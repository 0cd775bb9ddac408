#include "ui/help/frmCommonText.h"
#include "ui/platform/Colors.h"

#include "core/help/HelpText.h"
#include "core/store/AppState.h"
#include "ui/platform/OuterSize.h"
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
    setMinimumSize(LeastSize());
    // Escape or Ctrl+W closes the help, as its close button does.
    for (auto* shortcut :
         {new QShortcut(QKeySequence(Qt::Key_Escape), this), new QShortcut(QKeySequence::Close, this)})
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
}

// The window's sizes are its outer ones, frame and title bar included: the layout takes them
// off (135 twips across, 400 down) and the box fills the rest.
void frmCommonText::Form_Load() {
    ResizeOuter(this, QSize(Twips(10770, this), Twips(8145, this)));
    QString text = FromPage(ComposeHelpText(state_.CallerTag));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtMessage->setPlainText(text);
    state_.CallerTag = HelpCallerName(state_.CallerTag);
}

QSize frmCommonText::LeastSize() const {
    return InsideOf(QSize(Twips(2000, this), Twips(2000, this)), FrameOf(this));
}

void frmCommonText::Form_Resize() {
    if (isMinimized()) return;
    const QSize least = LeastSize();
    if (minimumSize() != least) setMinimumSize(least); // in the frame known now
    if (width() < least.width() || height() < least.height()) {
        resize(std::max(width(), least.width()), std::max(height(), least.height()));
        return; // the resize comes back here
    }
    // The window's size here is its inside, within the frame: the box fills it below the menu bar.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    txtMessage->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

void frmCommonText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

} // namespace gallowsby
