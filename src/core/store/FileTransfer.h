// Moving a roster between a folder's four store files and another home (a server): the files are
// read and written by the stores' own readers and writers, so an export is byte for byte what the
// files would hold.
#pragma once

#include "core/services/Services.h"
#include "core/store/StoreHome.h"

#include <optional>
#include <string>

namespace gallowsby {

// Reads the store files of folder (ending with "/"; a missing file is an empty store) into the
// home, which must be empty. The summary to print, or nothing when it did not happen (the message
// was shown). A server throws ServerFault.
std::optional<std::string> ImportFolder(StoreHome& home, const std::string& folder, Services& services);

// Writes what the home holds as the four store files of folder (ending with "/"), making it when
// missing. The summary, or nothing when it did not happen (the message was shown).
std::optional<std::string> ExportFolder(StoreHome& home, const std::string& folder, Services& services);

} // namespace gallowsby
