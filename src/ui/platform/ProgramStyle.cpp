/*
 * Wraps the application's style so that the only change is a '*' password mask. Installing it
 * again does nothing.
 */
#include "ui/platform/ProgramStyle.h"

#include <QApplication>

namespace gallowsby {

ProgramStyle::ProgramStyle(const QString& key) : QProxyStyle(key) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void InstallProgramStyle() {
    if (qobject_cast<ProgramStyle*>(QApplication::style()) != nullptr) return;
    // The proxy is built from the current style's name, and QApplication takes ownership of it.
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace gallowsby
