#pragma once
// Reading a file the user named: only a regular file is read, and only up to a size
// cap, so that a directory, a device such as /dev/zero or a FIFO can neither abort the
// program, exhaust its memory nor block it.

#include <cstddef>
#include <string>
#include <variant>

namespace orv {

// Every text file of the program is far below this (a full element file of 3000 lines
// is under 300 kB).
inline constexpr std::size_t maxReadFileBytes = 8 * 1024 * 1024;

enum class FileReadError {
    Missing,        // no such file
    Unreadable,     // there, but it may not be opened (permission, too many links)
    NotRegularFile, // a directory, a device, a FIFO, a socket
    TooLarge,       // more than the cap
    ReadFailed      // an input/output error while reading
};

// The whole file's bytes, or why it was not read. A FIFO is opened without waiting
// for a writer.
std::variant<std::string, FileReadError> readRegularFile(const std::string& path,
                                                         std::size_t maxBytes = maxReadFileBytes);

// True when path names a regular file that can be opened for reading (without blocking).
bool regularFileReadable(const std::string& path);

} // namespace orv
