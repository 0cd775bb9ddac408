// Where the program keeps its data and finds its shipped files.
#pragma once

#include <string>

namespace gallowsby {

// The user's data folder (~/.local/share/Gallowsby/), native bytes, ending with "/".
std::string UserDataFolder();

// A shipped file or folder: the user's data folder first, then the installed data folders,
// then beside the executable (a build tree). Empty when none holds it.
std::string FindDataPath(const std::string& relative, bool folder);

} // namespace gallowsby
