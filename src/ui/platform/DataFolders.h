// Where the program keeps its data and finds its shipped files. The sounds and starter word lists
// are built into the program (Qt resources under ":/gallowsby/"), so an install under any prefix
// plays at once; the user's own sounds folder and word file come first.
#pragma once

#include <optional>
#include <string>

namespace gallowsby {

// The user's data folder (~/.local/share/Gallowsby/, or the folder given to UseDataFolder),
// native bytes, ending with "/".
std::string UserDataFolder();

// Makes folder (native bytes; made absolute) the data folder for the rest of the run.
void UseDataFolder(const std::string& folder);

// The sounds built into the program, as a folder path ending with "/".
std::string BuiltInSoundFolder();

// The folder of the word lists installed with the program (one per language), beside its binary:
// <prefix>/share/gallowsby/words for <prefix>/bin or <prefix>/games; empty where there is none.
std::string InstalledWordListFolder();

// The user's own "sounds/" folder below appFolder when it exists, else the built-in sounds.
std::string SoundFolderFor(const std::string& appFolder);

// True for a path that names a file built into the program.
bool IsBuiltIn(const std::string& path);

// The bytes of a file built into the program; nothing when there is none of that path.
std::optional<std::string> ReadBuiltIn(const std::string& path);

// The text of the starter word list of that file name ("starter-words.txt"); empty when the
// program holds none of that name.
std::string StarterWordText(const std::string& name);

} // namespace gallowsby
