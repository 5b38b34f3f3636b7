/*
 * Gives each test a folder of its own under the temporary directory, plus small helpers to write,
 * read and inspect files in it. TempDir builds the folder name from the process id and a counter
 * shared by every instance, so two objects in one run, or two test programs running at once, never
 * share a folder. The folder and everything in it is deleted when the object goes.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed with its content.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace orv::test {

class TempDir {
public:
    TempDir() {
        // Atomic, so tests on several threads still draw distinct numbers. With process id 4242,
        // the first two folders end in orvantis-data-4242-0 and orvantis-data-4242-1.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("orvantis-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left by an earlier process with the same id is emptied first, so a test never
        // starts with stale files.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // Only error_code overloads are used here, so the destructor never throws. A folder that
        // cannot be removed is left in place.
        std::error_code error;
        // Read-only files inside must not keep the folder alive.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // trunc replaces any earlier content, so a file ends up holding exactly the given bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines joined with CR LF, as the program writes them.
inline std::string crlf(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

inline std::filesystem::perms permissionsOf(const std::filesystem::path& path) {
    // Masking with perms::all drops any bits outside the permission bits, so the result compares
    // directly with values such as fs::perms(0444).
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

} // namespace orv::test
