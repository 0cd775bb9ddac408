// One program per data folder. The lock is an flock() on a small file in the folder: the kernel
// drops it when the holding process ends in any way (kill -9, a crash), so a lock left by a copy
// that died never blocks the next start. The file holds the holder's process id and host name,
// so a second copy can say where the first one runs.
#pragma once

#include <optional>
#include <string>

namespace gallowsby {

inline constexpr const char* LockFileName = "gallowsby.lock";

class DataFolderLock {
public:
    // Tries to take the lock of the folder (ending with "/").
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False only when another process holds the lock. A folder where no lock file can be made
    // (read-only) is not locked, but not refused either: nothing there can be replaced anyway.
    bool Held() const { return held_; }
    // The other holder as written in the lock file ("process 1234 on host"), when known.
    const std::optional<std::string>& Holder() const { return holder_; }

private:
    int fd_ = -1;
    bool held_ = true;
    std::optional<std::string> holder_;
};

// The message of a second copy.
std::string AlreadyRunningText(const std::string& folder, const std::optional<std::string>& holder);

} // namespace gallowsby
