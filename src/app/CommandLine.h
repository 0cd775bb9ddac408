// The program's command line: --help, --version, --data-folder DIR, --database CONNECTION, and
// --import-files DIR / --export-files DIR (which move the four stores between a folder and the server),
// --setup-classroom ROLE (the teacher's: the server's tables, rules and the pupils' rights).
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
};

// The program's arguments, the program's name first; Qt's own options (-platform, -session, ...)
// are taken out by the application object before.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// True when the arguments ask for the help or the version, which are answered before the
// application object exists (it needs a display).
bool AsksForHelpOrVersion(const std::vector<std::string>& arguments);

// True when the arguments ask to import or export the stores or to set a classroom up, which run
// without a display too.
bool AsksForFileTransfer(const std::vector<std::string>& arguments);

} // namespace gallowsby
