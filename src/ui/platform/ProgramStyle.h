// The program's widget style: the desktop's own style, with password boxes masked by "*".
#pragma once

#include <QProxyStyle>

namespace gallowsby {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps a fresh instance of the style named `key` (the one the application would use).
    explicit ProgramStyle(const QString& key);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the program's style in place of the application's current one.
void InstallProgramStyle();

} // namespace gallowsby
