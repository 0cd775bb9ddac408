/*
 * Turns program arguments into a CommandLine. WithoutQtOptions drops the options that Qt's
 * application classes take, since the parser defines none of them and parse() fails on an unknown
 * option. ParseCommandLine then fills either ExitCode and Output (help, version or a usage error,
 * with 0 or 2) or the optional folder, connection, role and report file. AsksForFileTransfer and
 * AsksForClassReport sort a parsed result into the mode it asks for. At most one of the four mode
 * options passes the parse without an error.
 */
#include "app/CommandLine.h"

#include "ui/platform/AppIdentity.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace gallowsby {

std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments) {
    // The options of QGuiApplication and QApplication, and of the X11 platform, with and without a value.
    static constexpr std::string_view WithValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title",
        "qmljsdebugger", "dialogs", "fontengine"};
    static constexpr std::string_view Alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    auto listed = [](const auto& names, std::string_view name) {
        return std::find(std::begin(names), std::end(names), name) != std::end(names);
    };
    std::vector<std::string> kept;
    // Argument 0, arguments that do not start with '-', and a bare "-" or "--" are always kept.
    // "--" does not stop the scan, so options after it are still filtered.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (i == 0 || !name.starts_with('-') || name == "-" || name == "--") {
            kept.push_back(arguments[i]);
            continue;
        }
        // One or two dashes are stripped, so -style and --style both match "style".
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        // In the name=value form, only WithValue names are dropped: "--style=fusion" goes and
        // "--data-folder=x" stays. An Alone name given with '=', such as "--sync=1", is kept.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            if (!listed(WithValue, name.substr(0, equals))) kept.push_back(arguments[i]);
            continue;
        }
        // "-style fusion" drops both arguments. A WithValue name given as the last argument is
        // dropped by itself, because the else branch skips any listed name.
        if (listed(WithValue, name) && i + 1 < arguments.size())
            ++i; // and its value
        else if (!listed(Alone, name) && !listed(WithValue, name))
            kept.push_back(arguments[i]);
    }
    return kept;
}

// True when at least one of import, export or classroom setup was given.
bool AsksForFileTransfer(const CommandLine& command) {
    return command.ImportFolder || command.ExportFolder || command.ClassroomRole;
}

bool AsksForClassReport(const CommandLine& command) {
    return command.ClassReportFile.has_value();
}

namespace {

// The value of an option that needs one: empty is an error.
bool TakeValue(const QCommandLineParser& parser, const QCommandLineOption& option, const char* what,
               std::optional<std::string>& into, CommandLine& result) {
    // An unset option leaves into unchanged and counts as success.
    if (!parser.isSet(option)) return true;
    const QString value = parser.value(option);
    if (value.isEmpty()) {
        result.ExitCode = 2;
        // Names the option by its first name: "--database=" gives "--database needs a
        // connection.".
        result.Output = "--" + option.names().first().toStdString() + " needs " + what + ".\n";
        return false;
    }
    // encodeName undoes the decodeName applied to the arguments, so the value's bytes reach into
    // in the local 8-bit file encoding.
    into = QFile::encodeName(value).toStdString();
    return true;
}

} // namespace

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
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("Keeps the players, statistics, games and word list on a PostgreSQL server: a libpq "
                       "connection string or service name (instead of the Database setting)."),
        QStringLiteral("CONNECTION"));
    const QCommandLineOption importFiles(
        QStringLiteral("import-files"),
        QStringLiteral("Loads the four store files of DIR into the empty database, then ends."),
        QStringLiteral("DIR"));
    const QCommandLineOption exportFiles(
        QStringLiteral("export-files"),
        QStringLiteral("Writes the database's records as the four store files "
                       "into DIR, then ends."),
        QStringLiteral("DIR"));
    const QCommandLineOption setupClassroom(
        QStringLiteral("setup-classroom"),
        QStringLiteral("With the owner's connection: makes or moves forward the database's tables, fills an "
                       "empty word list, and lets the login role ROLE play through the game's rules only "
                       "(it reads no password and writes no table), then ends."),
        QStringLiteral("ROLE"));
    const QCommandLineOption classReport(
        QStringLiteral("class-report"),
        QStringLiteral("Writes every player's games, wins, losses, share won, best and worst category and "
                       "last day played into FILE as CSV (from the data folder or the database), then ends."),
        QStringLiteral("FILE"));
    parser.addOptions(
        {help, version, dataFolder, database, importFiles, exportFiles, setupClassroom, classReport});

    QStringList list;
    for (const std::string& argument : arguments)
        list << QFile::decodeName(QByteArray::fromStdString(argument));
    // QCommandLineParser takes the first element as the program name, so an empty list gets one
    // added and no real argument is lost.
    if (list.isEmpty()) list << QStringLiteral("gallowsby");

    CommandLine result;
    // Unknown options and options missing their value both end here with code 2.
    if (!parser.parse(list)) {
        result.ExitCode = 2;
        result.Output = parser.errorText().toStdString() + "\nTry 'gallowsby --help'.\n";
        return result;
    }
    // Any positional argument is an error; only the first is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        result.ExitCode = 2;
        result.Output = "Unexpected argument '" + parser.positionalArguments().first().toStdString() +
                        "'.\nTry 'gallowsby --help'.\n";
        return result;
    }
    // Help is checked before version and before the values, so "--help --version" shows the help.
    if (parser.isSet(help)) {
        result.ExitCode = 0;
        // The usage line names the program as its users type it, whatever path started it.
        QString text = parser.helpText();
        // Replaces everything before the first newline, which is the usage line.
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: gallowsby [options]"));
        result.Output = text.toStdString();
        return result;
    }
    if (parser.isSet(version)) {
        result.ExitCode = 0;
        result.Output = std::string("Gallowsby ") + AppVersion + "\n";
        return result;
    }
    // Stops at the first option with an empty value, so this order decides which message is shown.
    if (!TakeValue(parser, dataFolder, "a folder", result.DataFolder, result) ||
        !TakeValue(parser, database, "a connection", result.Database, result) ||
        !TakeValue(parser, importFiles, "a folder", result.ImportFolder, result) ||
        !TakeValue(parser, exportFiles, "a folder", result.ExportFolder, result) ||
        !TakeValue(parser, setupClassroom, "a role", result.ClassroomRole, result) ||
        !TakeValue(parser, classReport, "a file", result.ClassReportFile, result))
        return result;
    // Counts the mode options given. Two or more give code 2, although the fields stay set.
    // DataFolder and Database are not counted, so either can go with a mode option.
    if ((result.ImportFolder ? 1 : 0) + (result.ExportFolder ? 1 : 0) + (result.ClassroomRole ? 1 : 0) +
            (result.ClassReportFile ? 1 : 0) >
        1) {
        result.ExitCode = 2;
        result.Output = "--import-files, --export-files, --setup-classroom and --class-report cannot be given "
                        "together.\n";
    }
    return result;
}

} // namespace gallowsby
