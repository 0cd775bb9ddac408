/*
 * Decides at start whether this process may use a data folder, and builds the messages shown when
 * it may not. It takes a non-blocking exclusive flock on the folder and on a lock file inside it.
 * The constructor does all the work, its results are read through Held, Refused and Holder, and
 * the locks last until the object is destroyed.
 */
#include "core/store/DataFolderLock.h"
#include "core/text/Translation.h"

#include "core/text/TextUtils.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gallowsby {
namespace {

std::string HostName() {
    std::array<char, 256> name{};
    // The zeroed array and the size one short of it keep the name terminated even if gethostname
    // cuts it short.
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

std::optional<std::string> ReadHolder(int fd) {
    std::array<char, 512> buffer{};
    // The file holds "pid host": "1234 box\n" becomes "process 1234 on box", while a line with no
    // space, or one starting with a space, gives no holder.
    const ssize_t got = ::pread(fd, buffer.data(), buffer.size() - 1, 0);
    if (got <= 0) return std::nullopt;
    std::string text(buffer.data(), static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const auto space = text.find(' ');
    if (space == std::string::npos || space == 0) return std::nullopt;
    std::string holder = "process " + text.substr(0, space);
    if (space + 1 < text.size()) holder += " on " + text.substr(space + 1);
    return holder;
}

// Takes an exclusive flock without waiting: 0, or the errno of the failure.
int TryLock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EINTR is retried; EWOULDBLOCK means another process holds the lock.
        if (errno != EINTR) return errno;
    }
    return 0;
}

} // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // folderError is the open's errno when the open failed, else the lock's, so only a missing
    // folder can give ENOENT here.
    const int folderError = folderFd_ < 0 ? errno : TryLock(folderFd_);
    if (folderError == EWOULDBLOCK) {
        held_ = false;
    } else if (folderError != 0 && folderFd_ >= 0) {
        ::close(folderFd_);
        folderFd_ = -1;
    }

    // O_NOFOLLOW: a lock file that is a link is left alone; O_NONBLOCK: a FIFO there cannot stall.
    const std::string path = folder + LockFileName;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    // A read-only descriptor is enough for flock, so the lock is still taken where the file cannot
    // be written.
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | flags); // a read-only folder or file
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0 && held_) {
        const int error = TryLock(fd_);
        if (error == EWOULDBLOCK) {
            held_ = false;
        } else if (error != 0) {
            ::close(fd_); // a file system without flock: the folder's lock alone
            fd_ = -1;
        }
    }
    if (!held_) {
        // Holder stays empty when another copy holds the lock but the file could not be opened or
        // its line could not be read.
        if (fd_ >= 0) holder_ = ReadHolder(fd_);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return;
    }
    if (folderFd_ < 0 && fd_ < 0) {
        // Neither lock could be taken: refuse rather than risk two copies writing the same stores.
        const bool missing = folderError == ENOENT;
        // Only a folder that does not exist counts as held; any other case with neither lock, such
        // as no flock and no lock file, is refused.
        held_ = missing;
        refused_ = !missing;
        return;
    }
    if (fd_ < 0) return;
    const std::string line = std::to_string(::getpid()) + " " + HostName() + "\n";
    // Truncating first stops a longer line from an earlier holder from leaving its tail behind; a
    // failed write is ignored.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, line.data(), line.size(), 0);
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing drops the locks; the file stays for the next copy.
    if (fd_ >= 0) ::close(fd_);
    if (folderFd_ >= 0) ::close(folderFd_);
}

std::string AlreadyRunningText(const std::string& folder, const std::optional<std::string>& holder) {
    std::string text =
        Translated("Files", "Gallowsby is already running for this data folder:") + NewLines(1) + folder;
    if (holder) text += NewLines(1) + "(" + *holder + ")";
    text += NewLines(2) +
            Translated("Files", "Close it first; this copy ends without reading or writing anything.");
    return text;
}

std::string CannotLockText(const std::string& folder) {
    return Translated("Files", "Gallowsby cannot make sure it is the only copy using this data folder:") +
           NewLines(1) + folder + NewLines(2) +
           Translated("Files", "This copy ends without reading or writing anything.");
}

std::string CannotMakeFolderText(const std::string& folder, const FolderFailure& failure) {
    return Translated("Files", "Gallowsby cannot make its data folder:") + NewLines(1) + folder + NewLines(2) +
           FillIn(Translated("Files", "%1 could not be made: %2"), {failure.Folder, failure.Reason}) +
           NewLines(2) + Translated("Files", "This copy ends without reading or writing anything.");
}

} // namespace gallowsby
