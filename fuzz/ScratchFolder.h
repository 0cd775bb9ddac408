// A scratch folder for a harness, in memory where one exists (saves flush to disk, which a RAM
// disk makes cheap), removed when the fuzzer ends. Path ends with "/".
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gallowsby::fuzz {

struct ScratchFolder {
    explicit ScratchFolder(const char* prefix) {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        Path = pattern + "/";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path;
};

} // namespace gallowsby::fuzz
