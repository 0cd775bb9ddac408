#include "core/store/FileFunctions.h"
#include "core/text/Translation.h"

#include "core/text/TextUtils.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace gallowsby {
namespace {

constexpr const char* TempInfix = ".tmp-";
constexpr std::size_t TempSuffixLength = 6; // the XXXXXX of mkostemp
constexpr const char* BackupSuffix = ".bak";
constexpr const char* BackupTempSuffix = ".bak.tmp";

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; 0 or the errno of the failure.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes all bytes, retrying short writes; 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const auto last = path.rfind(PathSeparator);
    return last == std::string::npos ? std::string("./") : path.substr(0, last + 1);
}

// Flushes a folder's entries, so a rename in it survives a power cut.
void SyncFolder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int AppendFile(const std::string& path, std::string_view content) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (fd.get() < 0) return errno;
    const int error = WriteAll(fd.get(), content);
    const int closed = fd.Close();
    return error != 0 ? error : closed;
}

// Reads the file's bytes from its start into bytes, sized to hold them; 0 or the errno.
int ReadAllAt(int fd, std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return EIO; // shorter than a moment ago: another program writes it
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

// Writes bytes over the file from its start and cuts it to their length; 0 or the errno.
int OverwriteAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        done += static_cast<std::size_t>(written);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return errno;
    return ::fsync(fd) != 0 ? errno : 0;
}

// For a folder we may not write in, the file itself is overwritten. Its new size is reserved
// first, so a full disk (or the file size limit) fails before a byte changes; a write that fails
// after that puts the old bytes back into the space already reserved.
int WriteInPlace(const std::string& path, std::string_view content) {
    Fd fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    std::string old(static_cast<std::size_t>(info.st_size), '\0');
    if (const int error = ReadAllAt(fd.get(), old); error != 0) return error;
    if (const int error = ::posix_fallocate(fd.get(), 0, static_cast<off_t>(content.size())); error != 0) {
        // A reservation that failed part-way may have left the file longer, never changed a byte.
        struct stat now {};
        if (::fstat(fd.get(), &now) == 0 && now.st_size > info.st_size) {
            [[maybe_unused]] const int ignored = ::ftruncate(fd.get(), info.st_size);
        }
        return error;
    }
    if (const int error = OverwriteAll(fd.get(), content); error != 0) {
        OverwriteAll(fd.get(), old);
        return error;
    }
    return fd.Close();
}

// Copies a file's bytes to another name through a temporary file (for file systems without hard
// links).
int CopyFile(const std::string& from, const std::string& to) {
    std::string bytes;
    if (ReadWholeFile(from, bytes).Status != ReadOutcome::Read) return EIO;
    const std::string temp = to + ".tmp";
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) return errno;
    int error = WriteAll(fd.get(), bytes);
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (const int closed = fd.Close(); error == 0) error = closed;
    if (error == 0 && ::rename(temp.c_str(), to.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

// Keeps the file as "<name>.bak" the first time it is replaced in this run.
void KeepFirstBackup(const std::string& target, const struct stat& old) {
    static std::set<std::string> done;
    if (!done.insert(target).second) return;
    const std::string backup = target + BackupSuffix;
    const std::string temp = target + BackupTempSuffix;
    ::unlink(temp.c_str());
    // A hard link costs no copy; the rename makes the new .bak appear whole.
    if (::link(target.c_str(), temp.c_str()) == 0) {
        if (::rename(temp.c_str(), backup.c_str()) != 0) ::unlink(temp.c_str());
    } else if (CopyFile(target, backup) == 0) {
        ::chmod(backup.c_str(), old.st_mode & 07777);
    }
}

// Gives the new file the old one's mode, and its owner and group where we may set them.
void KeepModeAndOwner(int fd, const struct stat* old) {
    if (old == nullptr) {
        ::fchmod(fd, NewFileMode());
        return;
    }
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        }
    }
    ::fchmod(fd, old->st_mode & 07777);
}

// ReplaceFile's answer for a link another user made: nothing was written.
constexpr int ForeignLink = -1;

// What a failed replace tells beside its errno.
struct ReplaceNotes {
    std::string ForeignLink; // the link another user made
    bool InPlace = false;    // the file was to be written in place
};

// A file written beside its target and flushed, not yet renamed over it; no Temp: it was written
// in place (a folder closed to us), and there is nothing left to rename.
struct Staged {
    std::string Target;
    std::string Temp;
    bool Existed = false;
    struct stat Old {};
};

int StageFile(const std::string& path, std::string_view content, ReplaceNotes& notes, Staged& staged) {
    staged = {};
    staged.Target = LinkTarget(path, &notes.ForeignLink);
    if (!notes.ForeignLink.empty()) return ForeignLink;
    staged.Existed = ::stat(staged.Target.c_str(), &staged.Old) == 0;
    // A folder where the file should be cannot be replaced: said before anything is written.
    if (staged.Existed && S_ISDIR(staged.Old.st_mode)) return EISDIR;

    std::string name = staged.Target + TempInfix + std::string(TempSuffixLength, 'X');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
        notes.InPlace = folderClosed && staged.Existed && ::access(staged.Target.c_str(), W_OK) == 0;
        if (notes.InPlace) return WriteInPlace(staged.Target, content);
        return error;
    }
    KeepModeAndOwner(fd.get(), staged.Existed ? &staged.Old : nullptr);
    int error = WriteAll(fd.get(), content);
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (const int closed = fd.Close(); error == 0) error = closed;
    if (error != 0) {
        ::unlink(name.c_str());
        return error;
    }
    staged.Temp = std::move(name);
    return 0;
}

// Renames a staged file over its target, keeping the old one as "<name>.bak" the first time. A
// rename that fails drops the staged file, or keeps it for a retry.
int CommitStaged(const Staged& staged, bool keepOnFailure = false) {
    if (staged.Temp.empty()) return 0;
    if (staged.Existed) KeepFirstBackup(staged.Target, staged.Old);
    if (::rename(staged.Temp.c_str(), staged.Target.c_str()) != 0) {
        const int error = errno;
        if (!keepOnFailure) ::unlink(staged.Temp.c_str());
        return error;
    }
    SyncFolder(FolderOf(staged.Target));
    return 0;
}

int ReplaceFile(const std::string& path, std::string_view content, ReplaceNotes& notes) {
    Staged staged;
    const int error = StageFile(path, content, notes, staged);
    return error != 0 ? error : CommitStaged(staged);
}

// Tries a write until it works or the user gives up: a missing folder chain is made once, and a
// failure is told with Retry and Cancel. attempt(notes) returns 0 or an errno (or ForeignLink).
template <class Attempt> bool UntilWritten(const std::string& path, IMessageBox& msg, Attempt attempt) {
    for (;;) {
        ReplaceNotes notes;
        int error = attempt(notes);
        std::optional<FolderFailure> folder;
        if (error == ENOENT || error == ENOTDIR) {
            // A folder of the path is missing: create the chain and try once more.
            folder = MakeFolders(path);
            notes = {};
            error = attempt(notes);
        }
        if (error == 0) return true;
        if (error == ENOMEDIUM) {
            msg.Show(Translated("Files", "You don't have a disk in the disk drive!!"),
                     Translated("Files", "Error"), MsgIcon::Critical);
            return false;
        }
        // A folder that could not be made is the cause to name, not the file it would have held.
        std::string reason = folder ? FillIn(Translated("Files", "The folder %1 could not be created: %2"),
                                             {folder->Folder, folder->Reason})
                                    : std::string(std::strerror(error));
        if (error == ForeignLink)
            reason = FillIn(Translated("Files", "%1 is a link that another user made: nothing is written "
                                                "through it. Remove it, or ask whoever made it."),
                            {notes.ForeignLink});
        if (notes.InPlace)
            reason += NewLines(1) + Translated("Files", "The folder cannot be written in, so the file is written "
                                                        "in place: it was left as it was.");
        // The user may free space or fix the folder, then try again.
        const MsgAnswer answer =
            msg.Show(Translated("Files", "Unable to save ") + path + NewLines(1) + reason,
                     Translated("Files", "Error!"), MsgIcon::Critical, MsgButtons::RetryCancel);
        if (answer != MsgAnswer::Retry) return false;
    }
}

constexpr std::string_view JournalEnd = "end";

std::function<void(int)>& BetweenRenamesHook() {
    static std::function<void(int)> hook;
    return hook;
}

void AtStep(int step) {
    if (BetweenRenamesHook()) BetweenRenamesHook()(step);
}

// Writes the journal whole or not at all: a temporary file, flushed, renamed into place.
bool WriteJournal(const std::string& journal, const std::vector<Staged>& staged) {
    std::string content;
    for (const Staged& file : staged) {
        if (file.Temp.empty()) continue;
        content.append(file.Temp).append(1, '\0').append(file.Target).append(1, '\0');
    }
    content.append(JournalEnd);
    const std::string temp = journal + BackupTempSuffix;
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0) return false;
    bool written = WriteAll(fd.get(), content) == 0 && ::fsync(fd.get()) == 0;
    written = fd.Close() == 0 && written;
    if (!written || ::rename(temp.c_str(), journal.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(journal));
    return true;
}

bool IsTempSuffix(std::string_view rest) {
    if (rest == std::string_view(BackupTempSuffix)) return true;
    const std::string_view infix(TempInfix);
    if (rest.size() != infix.size() + TempSuffixLength || rest.substr(0, infix.size()) != infix) return false;
    for (const char c : rest.substr(infix.size())) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

} // namespace

ReadOutcome ReadWholeFile(const std::string& path, std::string& text, std::size_t limit) {
    text.clear();
    auto failed = [](int error) {
        if (error == ENOENT) return ReadOutcome{ReadOutcome::Missing, {}};
        return ReadOutcome{ReadOutcome::Failed, std::strerror(error)};
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return failed(errno);
    if (!S_ISREG(info.st_mode))
        return {ReadOutcome::Failed, S_ISDIR(info.st_mode) ? Translated("Files", "Is a directory")
                                                           : Translated("Files", "Not a regular file")};
    // Non-blocking, so a file swapped for a FIFO after the check above cannot make the open wait.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return failed(errno);
    if (::fstat(fd.get(), &info) != 0) return failed(errno);
    if (!S_ISREG(info.st_mode)) return {ReadOutcome::Failed, Translated("Files", "Not a regular file")};

    std::string content(std::min(static_cast<std::size_t>(info.st_size), limit), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t got = ::read(fd.get(), content.data() + done, content.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(errno);
        if (got == 0) return {ReadOutcome::Failed, Translated("Files", "The file changed while it was read")};
        done += static_cast<std::size_t>(got);
    }
    text = std::move(content);
    return {};
}

bool ReadTextFile(const std::string& path, std::string& text) {
    return ReadWholeFile(path, text).Status == ReadOutcome::Read;
}

bool WriteTextFile(const std::string& path, std::string_view text, bool append, IMessageBox& msg) {
    std::string content;
    content.reserve(text.size() + 2);
    content.append(text).append("\r\n");
    return UntilWritten(path, msg, [&](ReplaceNotes& notes) {
        return append ? AppendFile(path, content) : ReplaceFile(path, content, notes);
    });
}

bool WriteTextFilesTogether(const std::vector<TextFileWrite>& files, const std::string& journal,
                            IMessageBox& msg) {
    std::vector<Staged> staged(files.size());
    auto dropStaged = [&staged] {
        for (const Staged& file : staged)
            if (!file.Temp.empty()) ::unlink(file.Temp.c_str());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string content;
        content.reserve(files[i].Text.size() + 2);
        content.append(files[i].Text).append("\r\n");
        if (!UntilWritten(files[i].Path, msg, [&](ReplaceNotes& notes) {
                return StageFile(files[i].Path, content, notes, staged[i]);
            })) {
            dropStaged();
            return false;
        }
    }
    AtStep(0);
    // Without a journal (a folder closed to us) the renames still follow one another at once.
    const bool journaled = WriteJournal(journal, staged);
    // A rename that fails (rare once the file is written beside it) is told with Retry; on Cancel
    // the journal stays, so the next start completes the change.
    bool committed = true;
    for (std::size_t i = 0; i < staged.size(); ++i) {
        AtStep(static_cast<int>(i) + 1);
        if (!UntilWritten(files[i].Path, msg, [&](ReplaceNotes&) { return CommitStaged(staged[i], true); }))
            committed = false;
    }
    AtStep(static_cast<int>(staged.size()) + 1);
    if (journaled && committed) {
        ::unlink(journal.c_str());
        SyncFolder(FolderOf(journal));
    }
    return committed;
}

int CompleteInterruptedSave(const std::string& journal, const std::vector<std::string>& paths) {
    struct stat info {};
    if (::lstat(journal.c_str(), &info) != 0) return 0;
    std::string content;
    // Only this user's journal, of a size a journal has, naming temporary files of these paths
    // that this user wrote, is followed; anything else is no journal of ours and goes.
    bool valid = S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_size < 65536 &&
                 ReadTextFile(journal, content) && content.size() >= JournalEnd.size() &&
                 content.ends_with(JournalEnd);
    std::vector<std::pair<std::string, std::string>> renames;
    if (valid) {
        std::set<std::string> targets;
        for (const std::string& path : paths)
            targets.insert(LinkTarget(path));
        const std::string_view body(content.data(), content.size() - JournalEnd.size());
        std::size_t at = 0;
        while (valid && at < body.size()) {
            const std::size_t tempEnd = body.find('\0', at);
            const std::size_t targetEnd = tempEnd == std::string_view::npos ? tempEnd : body.find('\0', tempEnd + 1);
            if (targetEnd == std::string_view::npos) {
                valid = false;
                break;
            }
            std::string temp(body.substr(at, tempEnd - at));
            std::string target(body.substr(tempEnd + 1, targetEnd - tempEnd - 1));
            at = targetEnd + 1;
            valid = targets.count(target) == 1 && temp.size() > target.size() &&
                    temp.compare(0, target.size(), target) == 0 &&
                    IsTempSuffix(std::string_view(temp).substr(target.size())) &&
                    std::string_view(temp).substr(target.size(), 5) == TempInfix;
            renames.emplace_back(std::move(temp), std::move(target));
        }
    }
    int completed = 0;
    if (valid) {
        for (const auto& [temp, target] : renames) {
            struct stat staged {};
            // A temporary file that is gone was renamed already.
            if (::lstat(temp.c_str(), &staged) != 0) continue;
            if (!S_ISREG(staged.st_mode) || staged.st_uid != ::geteuid()) continue;
            if (::rename(temp.c_str(), target.c_str()) == 0) {
                SyncFolder(FolderOf(target));
                ++completed;
            }
        }
    }
    ::unlink(journal.c_str());
    SyncFolder(FolderOf(journal));
    return completed;
}

void SetBetweenRenamesHook(std::function<void(int step)> hook) {
    BetweenRenamesHook() = std::move(hook);
}

bool SplitPath(std::string_view path, std::string& folder, std::span<std::string> prefixes,
               std::string& fileName) {
    const auto last = path.rfind(PathSeparator);
    if (last == std::string_view::npos) return false;
    folder.assign(path.substr(0, last + 1));
    fileName.assign(path.substr(last + 1));
    std::size_t slot = 0;
    for (std::size_t k = 0; k <= last && slot < prefixes.size(); ++k) {
        if (path[k] == PathSeparator) prefixes[slot++].assign(path.substr(0, k + 1));
    }
    return true;
}

bool MakePath(std::string_view path) {
    MakeFolders(path); // exists already, root, denied: ignored
    return true;
}

std::optional<FolderFailure> MakeFolders(std::string_view path) {
    std::array<std::string, 26> prefixes;
    std::string folder;
    std::string fileName;
    SplitPath(path, folder, prefixes, fileName);
    for (const std::string& prefix : prefixes) {
        if (prefix.empty()) break;
        if (::mkdir(prefix.c_str(), 0777) == 0) continue;
        const int error = errno;
        struct stat info {};
        if (::stat(prefix.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue; // there already
        return FolderFailure{prefix, std::strerror(error)};
    }
    return std::nullopt;
}

std::string LinkTarget(const std::string& path, std::string* foreignLink) {
    auto foreign = [&](const std::string& link) {
        if (foreignLink != nullptr) *foreignLink = link;
        return path;
    };
    // The folder that holds the path (the words folder below the data folder, say).
    if (std::string folder = FolderOf(path); folder.size() > 1) {
        folder.pop_back();
        struct stat info {};
        if (::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && info.st_uid != ::geteuid())
            return foreign(folder);
    }
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) { // a loop of links ends here
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        if (info.st_uid != ::geteuid()) return foreign(current);
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size() - 1);
        if (length <= 0) return current;
        std::string next(buffer.data(), static_cast<std::size_t>(length));
        current = next.front() == PathSeparator ? next : FolderOf(current) + next;
    }
    return current;
}

KeptCopy KeepDatedCopy(const std::string& path, const CalendarDate& date) {
    const std::string target = LinkTarget(path);
    std::string bytes;
    if (const ReadOutcome read = ReadWholeFile(target, bytes); read.Status != ReadOutcome::Read)
        return {{}, read.Status == ReadOutcome::Missing ? std::strerror(ENOENT) : read.Reason};
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0600;
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    const std::string base = target + ".damaged-" + day;
    for (int n = 1; n <= 9999; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        // O_EXCL: a copy of an earlier run, or a link planted under the name, is never written.
        Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            return {{}, std::strerror(errno)};
        }
        ::fchmod(fd.get(), mode);
        int error = WriteAll(fd.get(), bytes);
        if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
        if (const int closed = fd.Close(); error == 0) error = closed;
        if (error != 0) {
            ::unlink(name.c_str());
            return {{}, std::strerror(error)};
        }
        SyncFolder(FolderOf(name));
        return {name, {}};
    }
    return {{}, Translated("Files", "too many kept copies of this file today")};
}

int RemoveStaleTempFiles(const std::vector<std::string>& paths) {
    int removed = 0;
    for (const std::string& path : paths) {
        const std::string target = LinkTarget(path);
        const std::string folder = FolderOf(target);
        const std::string base = target.substr(folder.size());
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) continue;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name.size() <= base.size() || name.substr(0, base.size()) != base) continue;
            if (!IsTempSuffix(name.substr(base.size()))) continue;
            const std::string file = folder + std::string(name);
            struct stat info {};
            if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(file.c_str()) == 0)
                ++removed;
        }
        ::closedir(dir);
    }
    return removed;
}

} // namespace gallowsby
