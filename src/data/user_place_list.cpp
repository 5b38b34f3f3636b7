#include "user_place_list.h"

#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace orv::data {

bool userListLineKept(const std::string& line) {
    if (line.empty() || line.front() == '[') return false;
    return line.find_first_of("=/_") == std::string::npos;
}

UserPlaceList readUserPlaceList(const std::filesystem::path& path) {
    UserPlaceList list;
    // Opened first on its own so that the system's reason for a refusal can be shown.
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        list.errorCode = errno;
        return list;
    }
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        std::error_code ec;
        list.errorCode = std::filesystem::is_directory(path, ec) ? EISDIR : EIO;
        return list;
    }
    if (bytes->empty()) {
        list.status = UserPlaceList::Status::NoText;
        return list;
    }
    list.status = UserPlaceList::Status::Read;
    for (std::string& line : splitTextLines(*bytes))
        if (userListLineKept(line)) list.entries.push_back(std::move(line));
    return list;
}

} // namespace orv::data
