// A temporary folder removed with everything in it when the test ends, and small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace gallowsby::test {

// Owns one uniquely named folder under the system temporary folder. Copying is deleted, so exactly
// one object removes the folder and everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gallowsby-test-XXXXXX").string();
        // mkdtemp replaces the six X's of the pattern in place, which is why the string's own
        // buffer is passed; a failure throws, so no test runs without its folder.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing, even when the folder has
        // already gone.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, ending with "/".
    std::string Folder() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const {
        // An empty name gives the folder itself, without the trailing "/"; ScreenFixture passes ""
        // this way to set XDG_DATA_HOME.
        return name.empty() ? path_.string() : (path_ / name).string();
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // Missing parent folders are made first, and trunc replaces whatever an existing file held.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace gallowsby::test
