#include "core/store/DataFolderLock.h"

#include "core/store/TextUtils.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace gallowsby {
namespace {

std::string HostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

std::optional<std::string> ReadHolder(int fd) {
    std::array<char, 512> buffer{};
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

} // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + LockFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // a read-only folder or file
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            held_ = false;
            holder_ = ReadHolder(fd_);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const std::string line = std::to_string(::getpid()) + " " + HostName() + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, line.data(), line.size(), 0);
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing drops the lock; the file stays for the next copy
}

std::string AlreadyRunningText(const std::string& folder, const std::optional<std::string>& holder) {
    std::string text = "Gallowsby is already running for this data folder:" + NewLines(1) + folder;
    if (holder) text += NewLines(1) + "(" + *holder + ")";
    text += NewLines(2) + "Close it first; this copy ends without reading or writing anything.";
    return text;
}

} // namespace gallowsby
