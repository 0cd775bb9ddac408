#include "app/CommandLine.h"

#include "ui/platform/AppIdentity.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

namespace gallowsby {

bool AsksForHelpOrVersion(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "-v" ||
            argument == "--version")
            return true;
    }
    return false;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Gallowsby, a word guessing game for several players."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"),
        QStringLiteral("Keeps the players, statistics, games, word list and sounds in DIR instead of "
                       "~/.local/share/Gallowsby."),
        QStringLiteral("DIR"));
    parser.addOptions({help, version, dataFolder});

    QStringList list;
    for (const std::string& argument : arguments)
        list << QFile::decodeName(QByteArray::fromStdString(argument));
    if (list.isEmpty()) list << QStringLiteral("gallowsby");

    CommandLine result;
    if (!parser.parse(list)) {
        result.ExitCode = 2;
        result.Output = parser.errorText().toStdString() + "\nTry 'gallowsby --help'.\n";
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.ExitCode = 2;
        result.Output = "Unexpected argument '" + parser.positionalArguments().first().toStdString() +
                        "'.\nTry 'gallowsby --help'.\n";
        return result;
    }
    if (parser.isSet(help)) {
        result.ExitCode = 0;
        // The usage line names the program as its users type it, whatever path started it.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: gallowsby [options]"));
        result.Output = text.toStdString();
        return result;
    }
    if (parser.isSet(version)) {
        result.ExitCode = 0;
        result.Output = std::string("Gallowsby ") + AppVersion + "\n";
        return result;
    }
    if (parser.isSet(dataFolder)) {
        const QString folder = parser.value(dataFolder);
        if (folder.isEmpty()) {
            result.ExitCode = 2;
            result.Output = "--data-folder needs a folder.\n";
            return result;
        }
        result.DataFolder = QFile::encodeName(folder).toStdString();
    }
    return result;
}

} // namespace gallowsby
