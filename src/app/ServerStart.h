// Where the stores live: the --database option, else the files of a --data-folder, else the Database
// setting (the user's, else the system-wide one in /etc/xdg/Gallowsby/Gallowsby.conf); empty: the files. And the command-line
// moves of a roster between a folder and the server and the class report, which need no display.
#pragma once

#include "app/CommandLine.h"
#include "core/services/Services.h"

#include <string>

namespace gallowsby {

std::string DatabaseConnection(const CommandLine& command, const ISettings& settings);

// Runs --import-files, --export-files or --setup-classroom, printing what it did or why not; the
// exit code. A pupil's connection may do none of them.
int RunFileTransfer(const CommandLine& command);

// Runs --class-report: reads the stores (the data folder's under its lock, or the server's) and
// writes the class report as CSV; the exit code, non-zero with a message on failure.
int RunClassReport(const CommandLine& command);

} // namespace gallowsby
