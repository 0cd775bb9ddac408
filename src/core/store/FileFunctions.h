// Whole-file text input and output in single bytes, folder creation and path splitting.
// The path separator is "/". Replacing a file is atomic: a temporary file in the same folder is
// written, flushed to disk and renamed over the old one, so a failure leaves the old file whole.
#pragma once

#include "core/services/Services.h"

#include <span>
#include <string>
#include <string_view>

namespace gallowsby {

inline constexpr char PathSeparator = '/';

// Reads the whole file into text; false (text empty) when it cannot be read. No message.
bool ReadTextFile(const std::string& path, std::string& text);

// Writes text and CR LF, replacing the file or appending to it. A missing folder chain is created
// and the write tried once more. A failure is reported through msg ("Unable to save" with the file
// and the system's reason) and gives false.
bool WriteTextFile(const std::string& path, std::string_view text, bool append, IMessageBox& msg);

// Deletes the file; false on any failure, a missing file included. No message.
bool DeleteTextFile(const std::string& path);

// Splits at the last separator: folder (ending in it) and file name, and every prefix of the
// path up to and including a separator, stored in the slots as long as they last.
// False, outputs unchanged, when the path holds no separator.
bool SplitPath(std::string_view path, std::string& folder, std::span<std::string> prefixes,
               std::string& fileName);

// Creates every folder of the path (a folder ending in the separator, or a file path).
// Failures (exists, denied) are ignored; always true.
bool MakePath(std::string_view path);

} // namespace gallowsby
