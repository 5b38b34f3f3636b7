#pragma once
// The user's own place list (a ".bdx" file): a text file, one place per line, fields
// separated by TAB: reference, name, latitude ("48.25N"), longitude ("4W"), optional
// comment. Empty lines, lines beginning with "[" and lines holding any of the other list
// separators ("=", "/", "_") are comments and are skipped.

#include <filesystem>
#include <string>
#include <vector>

namespace orv::data {

// True when a line of a user list is a place, not a comment.
bool userListLineKept(const std::string& line);

struct UserPlaceList {
    enum class Status {
        Read,       // entries holds the places, in file order (possibly none)
        NoText,     // the file is empty: the list shown stays as it was
        CannotOpen, // errorCode holds the system's error number
    };
    Status status = Status::CannotOpen;
    int errorCode = 0;
    std::vector<std::string> entries; // the kept lines, as 8-bit text
};

// Reads a user list; the file is only read, so a read-only file keeps its attributes.
UserPlaceList readUserPlaceList(const std::filesystem::path& path);

} // namespace orv::data
