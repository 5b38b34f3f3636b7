#include "text_file.h"

#include "engine/bounded_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::data {

namespace fs = std::filesystem;

std::vector<std::string> splitTextLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.emplace_back(bytes, start);
            break;
        }
        std::size_t length = end - start;
        if (length > 0 && bytes[end - 1] == '\r') --length;
        lines.emplace_back(bytes, start, length);
        start = end + 1;
    }
    return lines;
}

std::optional<std::string> readFileBytes(const fs::path& path) {
    auto read = readRegularFile(path.string());
    if (!std::holds_alternative<std::string>(read)) return std::nullopt;
    return std::move(std::get<std::string>(read));
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return splitTextLines(*bytes);
}

bool fileReadable(const fs::path& path) {
    return regularFileReadable(path.string());
}

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a directory that cannot be synced is not an error.
void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a path stands for: a symbolic link (a settings file kept in a dotfiles
// repository) is followed to its target, which is the file to replace.
fs::path linkTarget(const fs::path& path) {
    fs::path resolved = path;
    // Beyond this many links the path is a loop; the rename then replaces the link itself.
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(resolved, error))) break;
        const fs::path link = fs::read_symlink(resolved, error);
        if (error) break;
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    return resolved;
}

} // namespace

bool replaceFileAtomically(const fs::path& target, const fs::path& temporary,
                           const std::vector<std::string>& lines, const ReplaceOptions& options) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return replaceFileBytesAtomically(target, temporary, bytes, options);
}

bool replaceFileBytesAtomically(const fs::path& linkOrTarget, const fs::path& temporaryName,
                                const std::string& bytes, const ReplaceOptions& options) {
    // The temporary file lies beside the file it replaces, so that the rename stays atomic.
    const fs::path target = linkTarget(linkOrTarget);
    const fs::path temporary =
        target == linkOrTarget ? temporaryName : target.parent_path() / temporaryName.filename();
    std::error_code error;
    // A stale temporary file (perhaps read-only) from an earlier failed write goes first;
    // anything else at that path (a directory) is never deleted.
    const auto tempStatus = fs::symlink_status(temporary, error);
    if (fs::exists(tempStatus)) {
        if (!fs::is_regular_file(tempStatus) && !fs::is_symlink(tempStatus)) return false;
        if (!fs::remove(temporary, error)) return false;
    }

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && options.readOnly) ok = ::chmod(temporary.c_str(), 0444) == 0;
    if (ok) {
        // The old file's write permission is restored before it is replaced, as the
        // read-only mark is only a guard against editing by hand.
        if (fs::is_regular_file(fs::symlink_status(target, error)))
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, error);
        ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    }
    if (!ok) {
        fs::remove(temporary, error);
        return false;
    }
    syncDirectory(target.parent_path());
    return true;
}

} // namespace orv::data
