// The language the screens speak. English is the program's own; French, German and Spanish come
// from the catalogues built into the program, with Qt's own catalogues for its dialogs and buttons.
#pragma once

#include <QString>
#include <QStringList>

namespace gallowsby {

// The languages the program speaks, as two-letter codes, English first.
QStringList ProgramLanguages();

// The setting "Language" when it names one of ProgramLanguages(); otherwise the first of the
// desktop's languages (LANGUAGE, then the locale) that the program speaks; otherwise "en".
QString ProgramLanguage();

// Loads the catalogues of one language into the application and hands the rules the translator
// for their texts; "en" (or a language the program does not speak) goes back to English.
void InstallLanguage(const QString& code);

} // namespace gallowsby
