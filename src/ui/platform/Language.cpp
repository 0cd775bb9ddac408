/*
 * Chooses the language the screens speak and installs its catalogues. ProgramLanguage picks a code
 * from the "Language" setting, then the desktop's languages, then English. InstallLanguage first
 * drops whatever catalogues an earlier call left in the static pair. It then loads the program's
 * and Qt's base catalogue for the new code and hands the rules a translator that goes through
 * QCoreApplication.
 */
#include "ui/platform/Language.h"

#include "core/text/Translation.h"
#include "ui/platform/QtServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace gallowsby {
namespace {

QString CatalogueOf(const QString& code) {
    // For "fr" this gives ":/i18n/gallowsby_fr.qm", a path inside the program's built-in
    // resources.
    return QStringLiteral(":/i18n/gallowsby_%1.qm").arg(code);
}

// The catalogues installed now: the program's and Qt's base catalogue.
std::array<std::unique_ptr<QTranslator>, 2>& Installed() {
    static std::array<std::unique_ptr<QTranslator>, 2> installed;
    return installed;
}

// Installs a catalogue; none where the file is missing or unreadable.
std::unique_ptr<QTranslator> LoadCatalogue(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that fails to load is never installed, so its slot in the pair stays empty.
    if (!translator->load(file)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

QStringList ProgramLanguages() {
    return {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es")};
}

QString ProgramLanguage() {
    const QStringList spoken = ProgramLanguages();
    const QString chosen = QString::fromStdString(QtSettings().Text("Language", ""));
    if (spoken.contains(chosen)) return chosen;
    for (const QString& language : QLocale::system().uiLanguages()) {
        // A desktop entry such as "fr-CA" is parsed into a locale and reduced to its language
        // code, here "fr".
        const QString code = QLocale::languageToCode(QLocale(language).language());
        if (spoken.contains(code)) return code;
    }
    return QStringLiteral("en");
}

void InstallLanguage(const QString& code) {
    for (auto& translator : Installed()) translator.reset(); // a translator removes itself
    // Reached after the old catalogues are gone, so English, or a language without a built-in
    // catalogue, leaves no translator of the program's or Qt's behind.
    if (code == QStringLiteral("en") || !QFile::exists(CatalogueOf(code))) {
        InstallTranslator({});
        return;
    }
    Installed()[0] = LoadCatalogue(CatalogueOf(code));
    // A missing Qt catalogue leaves only slot 1 empty; the program's own catalogue in slot 0 still
    // applies.
    Installed()[1] =
        LoadCatalogue(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code);
    // Every call translates through the application, so it uses whichever catalogues are installed
    // at that moment.
    InstallTranslator([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
}

} // namespace gallowsby
