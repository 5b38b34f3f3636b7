#pragma once
// The 8-bit text files the program keeps: Latin-1 bytes, CR LF line ends on
// writing, CR LF or LF alone on reading. A file is replaced only through its
// temporary file, flushed to disk and renamed over the old one, so that a crash
// or a full disk never leaves a half-written file or no file at all.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::data {

// The lines of a file's bytes; a line ends at CR LF or LF, a final line without an
// end is kept. A lone CR stays in its line.
std::vector<std::string> splitTextLines(const std::string& bytes);

// The whole file as bytes; nullopt when it cannot be opened or read, is not a regular
// file or is beyond the size cap.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// The lines of a text file; nullopt when it cannot be opened or read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

// True when the file is a regular file that can be opened for reading.
bool fileReadable(const std::filesystem::path& path);

struct ReplaceOptions {
    // Leave the new file read-only (mode 0444) between writes.
    bool readOnly = false;
};

// Writes the lines, each ended by CR LF, to temporary, flushes them to disk and
// renames temporary over target. A stale temporary file is removed first; a
// temporary path taken by anything but a file makes the write fail. A target that is
// a symbolic link is written through: its final target is replaced, with the
// temporary file of the same name beside it, and the link stays. On failure the
// target is untouched and false is returned.
bool replaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                           const std::vector<std::string>& lines, const ReplaceOptions& options = {});

// The same for bytes written as they are.
bool replaceFileBytesAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                const std::string& bytes, const ReplaceOptions& options = {});

} // namespace orv::data
