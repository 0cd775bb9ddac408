// The program's command line: --help, --version, --data-folder DIR, --database CONNECTION, and
// --import-files DIR / --export-files DIR (which move the four stores between a folder and the server),
// --setup-classroom ROLE (the teacher's: the server's tables, rules and the pupils' rights), and
// --class-report FILE (every player's results as CSV, from the files or the server).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gallowsby {

struct CommandLine {
    std::optional<int> ExitCode;           // set: end at once with this code (help, version, an error)
    std::string Output;                    // what to print first: to stdout on success, else stderr
    std::optional<std::string> DataFolder; // native bytes
    std::optional<std::string> Database;   // a libpq connection string or service name
    std::optional<std::string> ImportFolder;
    std::optional<std::string> ExportFolder;
    std::optional<std::string> ClassroomRole; // --setup-classroom: the pupils' login role
    std::optional<std::string> ClassReportFile; // --class-report: the CSV file to write
};

// The program's arguments, the program's name first, without Qt's own options (WithoutQtOptions).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The arguments without the options every Qt program takes (-platform NAME, -style=NAME, -reverse,
// ...) and their values, as the application object would take them out: the command line is read
// before that object exists, since it needs a display and an answer (the help, a wrong option, a
// move of the stores) does not.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments);

// True when the command asks to import or export the stores or to set a classroom up, which run
// without a display.
bool AsksForFileTransfer(const CommandLine& command);

// True when the command asks for the class report, which runs without a display.
bool AsksForClassReport(const CommandLine& command);

} // namespace gallowsby
