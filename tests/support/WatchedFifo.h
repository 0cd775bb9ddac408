// A named pipe that counts how often something opens it to read. A thread of its own stands ready
// as the writer: every reader is given an empty pipe at once (end of file), so code that opens it
// by mistake goes on and is counted, where a bare pipe would block it for good.
#pragma once

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gallowsby::test {

class WatchedFifo {
public:
    explicit WatchedFifo(std::string path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path_);
        writer_ = std::thread([this] { Serve(); });
    }
    ~WatchedFifo() { Stop(); }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    const std::string& Path() const { return path_; }

    // How many times a reader opened the pipe; the watch ends here.
    int Opens() {
        Stop();
        return opens_;
    }

private:
    void Serve() {
        for (;;) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC); // waits for a reader
            if (fd < 0) {
                if (errno == EINTR) continue;
                return;
            }
            const bool released = stopping_.load();
            ::close(fd); // the reader sees the end of the file
            if (released) return;
            ++opens_;
        }
    }

    // A reader of our own lets the waiting writer go; it is told apart by the flag set first.
    void Stop() {
        if (!writer_.joinable()) return;
        stopping_ = true;
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (fd >= 0) ::close(fd);
    }

    std::string path_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> opens_{0};
    std::thread writer_;
};

} // namespace gallowsby::test
