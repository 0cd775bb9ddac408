// Whole-file text input and output in single bytes, folder creation and path splitting.
// The path separator is "/".
//
// Replacing a file keeps what the user set up and never leaves it half written: a temporary file
// beside the file's real target (symbolic links are followed) is written, flushed to disk, given
// the old file's mode (and owner where we may), renamed over the target, and the folder flushed.
// The first replace of each file in a run keeps the old file as "<name>.bak". Where the folder is
// not writable but the file is, the file is written in place once its new size is reserved, so a
// full disk fails before a byte of it changes.
#pragma once

#include "core/services/Services.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

inline constexpr char PathSeparator = '/';

// How a whole-file read went. Only Missing ("no such file") may be taken as an empty file.
struct ReadOutcome {
    enum Kind { Read, Missing, Failed };
    Kind Status = Read;
    std::string Reason; // the system's reason when Failed
};

// Reads the whole file (at most `limit` bytes) into text. A path that is not a regular file (a
// folder, a FIFO, a device) is refused before it is opened, so a read never waits.
ReadOutcome ReadWholeFile(const std::string& path, std::string& text,
                          std::size_t limit = std::numeric_limits<std::size_t>::max());

// Reads the whole file into text; false (text empty) when it cannot be read. No message.
bool ReadTextFile(const std::string& path, std::string& text);

// Writes text and CR LF, replacing the file or appending to it. A missing folder chain is created
// and the write tried once more. A failure is reported through msg ("Unable to save" with the file
// and the system's reason, or the folder that could not be made and why) with Retry and Cancel;
// Retry writes again. False when not written.
bool WriteTextFile(const std::string& path, std::string_view text, bool append, IMessageBox& msg);

// One file of a change written together: its path and its text (written with CR LF after it).
struct TextFileWrite {
    std::string Path;
    std::string_view Text;
};

// Replaces the files as one change: each is first written beside its target and flushed (a failure
// is told as WriteTextFile tells it, with Retry; Cancel leaves every file as it was); then a journal
// naming them is written whole, the files are renamed over their targets one after the other, and
// the journal goes. A crash during the renames leaves the journal, and the next start's
// CompleteInterruptedSave makes the rest, so the files describe the old state or the new one. A
// file written in place (a folder closed to us) cannot take part: it is written at once. False when
// not all were written.
bool WriteTextFilesTogether(const std::vector<TextFileWrite>& files, const std::string& journal,
                            IMessageBox& msg);

// Completes the renames a journal of WriteTextFilesTogether names, when it is this user's and names
// only temporary files of these paths; then removes it. Run before RemoveStaleTempFiles. Returns
// how many files it renamed.
int CompleteInterruptedSave(const std::string& journal, const std::vector<std::string>& paths);

// For tests that crash a save at each step: called with 0 once every file is written beside its
// target, with i + 1 before the rename of file i, and with the file count + 1 after the last.
void SetBetweenRenamesHook(std::function<void(int step)> hook);

// Splits at the last separator: folder (ending in it) and file name, and every prefix of the
// path up to and including a separator, stored in the slots as long as they last.
// False, outputs unchanged, when the path holds no separator.
bool SplitPath(std::string_view path, std::string& folder, std::span<std::string> prefixes,
               std::string& fileName);

// Creates every folder of the path (a folder ending in the separator, or a file path).
// Failures (exists, denied) are ignored; always true.
bool MakePath(std::string_view path);

// A folder that could not be made, and the system's reason.
struct FolderFailure {
    std::string Folder;
    std::string Reason;
};
// Creates every folder of the path as MakePath does; the first folder that is still not there
// afterwards, or nothing when the whole chain exists.
std::optional<FolderFailure> MakeFolders(std::string_view path);

// The file a path names once the user's own symbolic links are followed (the path itself when it
// is no link). A link that another user made (in a folder shared with others, where anyone may
// plant one) is not followed: the path itself is given, and `foreignLink`, where given, names it.
// The folder holding the path counts too, when it is a link.
std::string LinkTarget(const std::string& path, std::string* foreignLink = nullptr);

// A copy of a file kept aside: its path, or empty with the system's reason.
struct KeptCopy {
    std::string Path;
    std::string Reason;
};

// Copies the file (its link target) to "<name>.damaged-YYYY-MM-DD" beside it, or "-2", "-3", ...
// after that name when it exists: an existing file is never overwritten.
KeptCopy KeepDatedCopy(const std::string& path, const CalendarDate& date);

// Removes the temporary files an interrupted replace of these files left beside them. Only the
// names this program makes ("<name>.tmp-XXXXXX", "<name>.bak.tmp") are touched. Returns how many.
int RemoveStaleTempFiles(const std::vector<std::string>& paths);

} // namespace gallowsby
