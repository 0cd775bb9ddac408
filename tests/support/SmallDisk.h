// A small RAM disk (tmpfs) mounted on a folder for the length of a test, to fill up for real.
// Mounting needs root; Mounted() is false where it could not be made, and the test skips.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace gallowsby::test {

class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& size) : folder_(folder) {
        std::filesystem::create_directories(folder);
        mounted_ = ::geteuid() == 0 &&
                   std::system(("mount -t tmpfs -o size=" + size + " tmpfs '" + folder + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) [[maybe_unused]] const int ignored = std::system(("umount '" + folder_ + "'").c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    static constexpr const char* SkipReason = "needs root and mount to make a small RAM disk";

private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace gallowsby::test
