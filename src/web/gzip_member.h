#pragma once
// gzip files: the signature, and the first member unpacked through zlib.

#include <cstddef>
#include <string>
#include <variant>

namespace orv::web {

// The two signature bytes 31, 139.
bool hasGzipSignature(const std::string& bytes);

enum class GzipFailure {
    Damaged, // not gzip, damaged or cut short
    TooLarge // would unpack to more than the bytes allowed (a gzip bomb)
};

// The first member of a gzip file, unpacked, or why it was not. Bytes after the first
// member are ignored.
std::variant<std::string, GzipFailure> unpackFirstGzipMember(const std::string& bytes, std::size_t maxBytes);

} // namespace orv::web
