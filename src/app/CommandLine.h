// The program's command line: --help, --version and --data-folder DIR.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gallowsby {

struct CommandLine {
    std::optional<int> ExitCode;           // set: end at once with this code (help, version, an error)
    std::string Output;                    // what to print first: to stdout on success, else stderr
    std::optional<std::string> DataFolder; // native bytes
};

// The program's arguments, the program's name first; Qt's own options (-platform, -session, ...)
// are taken out by the application object before.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// True when the arguments ask for the help or the version, which are answered before the
// application object exists (it needs a display).
bool AsksForHelpOrVersion(const std::vector<std::string>& arguments);

} // namespace gallowsby
