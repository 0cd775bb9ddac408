// Moving a roster between a folder's four store files and a server: the files are read and written
// by the stores' own readers and writers, so an export is byte for byte what the files would hold.
#pragma once

#include "core/server/ServerStore.h"
#include "core/services/Services.h"

#include <optional>
#include <string>

namespace gallowsby {

// Reads the store files of folder (ending with "/"; a missing file is an empty store) into the
// server's empty database. The summary to print, or nothing when a file could not be read (its
// message was shown). Throws ServerFault.
std::optional<std::string> ImportFolder(ServerStore& server, const std::string& folder, Services& services);

// Writes what the server holds as the four store files of folder (ending with "/"), making it when
// missing. The summary, or nothing when a file could not be written (its message was shown).
std::optional<std::string> ExportFolder(ServerStore& server, const std::string& folder, Services& services);

} // namespace gallowsby
