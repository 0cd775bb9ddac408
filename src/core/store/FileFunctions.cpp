#include "core/store/FileFunctions.h"

#include "core/store/TextUtils.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace gallowsby {
namespace {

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

int AppendFile(const std::string& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = WriteAll(fd, content);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

int ReplaceFile(const std::string& path, std::string_view content) {
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int error = WriteAll(fd, content);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(name.data(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(name.data());
    return error;
}

} // namespace

bool ReadTextFile(const std::string& path, std::string& text) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        std::string content(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        while (ok && done < content.size()) {
            const ssize_t got = ::read(fd, content.data() + done, content.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0)
                ok = false; // an error, or the file shrank while being read
            else
                done += static_cast<std::size_t>(got);
        }
        if (ok) text = std::move(content);
    }
    ::close(fd);
    return ok;
}

bool WriteTextFile(const std::string& path, std::string_view text, bool append, IMessageBox& msg) {
    std::string content;
    content.reserve(text.size() + 2);
    content.append(text).append("\r\n");

    int error = append ? AppendFile(path, content) : ReplaceFile(path, content);
    if (error == ENOENT) {
        // A folder of the path is missing: create the chain and try once more.
        MakePath(path);
        error = append ? AppendFile(path, content) : ReplaceFile(path, content);
    }
    if (error == 0) return true;

    if (error == ENOMEDIUM)
        msg.Show("You don't have a disk in the disk drive!!", "Error", MsgIcon::Critical);
    else
        msg.Show("Unable to save " + path + NewLines(1) + std::strerror(error), "Error!", MsgIcon::Critical);
    return false;
}

bool DeleteTextFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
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
    std::array<std::string, 26> prefixes;
    std::string folder;
    std::string fileName;
    SplitPath(path, folder, prefixes, fileName);
    for (const std::string& prefix : prefixes) {
        if (prefix.empty()) break;
        ::mkdir(prefix.c_str(), 0777); // exists already, root, denied: ignored
    }
    return true;
}

} // namespace gallowsby
