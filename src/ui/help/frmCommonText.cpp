#include "ui/help/frmCommonText.h"

#include "core/help/HelpText.h"
#include "ui/platform/Latin1.h"
#include "ui/platform/Twips.h"
#include "core/store/AppState.h"

#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShortcut>

namespace gallowsby {

frmCommonText::frmCommonText(AppState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("frmCommonText"));
    setWindowTitle(QStringLiteral("Gallowsby Help"));
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    txtMessage->setFont(font);
    txtMessage->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    txtMessage->setAccessibleName(QStringLiteral("Help text"));
    setMinimumSize(Twips(2000, this), Twips(2000, this));
    // Escape or Ctrl+W closes the help, as its close button does.
    for (auto* shortcut :
         {new QShortcut(QKeySequence(Qt::Key_Escape), this), new QShortcut(QKeySequence::Close, this)})
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
}

void frmCommonText::Form_Load() {
    resize(Twips(10770, this), Twips(8145, this));
    QString text = L1(ComposeHelpText(state_.CallerTag));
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
    // No menu bar is shown, so the box is 400 twips lower than the window.
    txtMessage->setGeometry(0, 0, width() - Twips(135, this), height() - Twips(400, this));
}

void frmCommonText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

} // namespace gallowsby
