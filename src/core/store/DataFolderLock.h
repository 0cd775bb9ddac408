// One program per data folder. The lock is an flock() on the folder itself, which needs no write
// access (a read-only folder whose store files are writable is locked too), and on a small file in
// the folder where one can be made. The kernel drops both when the holding process ends in any
// way (kill -9, a crash), so a lock left by a copy that died never blocks the next start. The
// file holds the holder's process id and host name, so a second copy can say where the first one
// runs. The lock file is never followed through a symbolic link, nor written unless it is a
// regular file.
#pragma once

#include "core/store/FileFunctions.h"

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

    // False when another process holds the lock, or when the folder exists but cannot be locked
    // at all (then Refused() says so). A folder that does not exist is not refused: no store
    // there can be read or written.
    bool Held() const { return held_; }
    bool Refused() const { return refused_; }
    // The other holder as written in the lock file ("process 1234 on host"), when known.
    const std::optional<std::string>& Holder() const { return holder_; }

private:
    int folderFd_ = -1;
    int fd_ = -1;
    bool held_ = true;
    bool refused_ = false;
    std::optional<std::string> holder_;
};

// The message of a second copy.
std::string AlreadyRunningText(const std::string& folder, const std::optional<std::string>& holder);
// The message of a copy that cannot lock the folder.
std::string CannotLockText(const std::string& folder);
// The message of a copy that cannot make its data folder: which folder of the path, and why.
std::string CannotMakeFolderText(const std::string& folder, const FolderFailure& failure);

} // namespace gallowsby
