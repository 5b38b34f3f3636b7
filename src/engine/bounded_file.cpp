#include "bounded_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// Opens without blocking (a FIFO without a writer would otherwise wait forever) and
// keeps the descriptor only for a regular file.
int openRegular(const std::string& path, FileReadError& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only a file that is not there is missing: one the user may not read still holds data.
        error = errno == ENOENT || errno == ENOTDIR ? FileReadError::Missing : FileReadError::Unreadable;
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error = FileReadError::NotRegularFile;
        return -1;
    }
    return fd;
}

} // namespace

std::variant<std::string, FileReadError> readRegularFile(const std::string& path, std::size_t maxBytes) {
    FileReadError error{};
    const int fd = openRegular(path, error);
    if (fd < 0) return error;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return FileReadError::ReadFailed;
        }
        if (n == 0) break;
        // The cap holds even for a file that grows while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return FileReadError::TooLarge;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool regularFileReadable(const std::string& path) {
    FileReadError error{};
    const int fd = openRegular(path, error);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

} // namespace orv
