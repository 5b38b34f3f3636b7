#pragma once
// gzip files: the signature, and the first member unpacked through zlib.

#include <cstddef>
#include <optional>
#include <string>

namespace orv::web {

// The two signature bytes 31, 139.
bool hasGzipSignature(const std::string& bytes);

// The first member of a gzip file, unpacked; nullopt when it is damaged, truncated or
// would unpack to more than maxBytes. Bytes after the first member are ignored.
std::optional<std::string> unpackFirstGzipMember(const std::string& bytes, std::size_t maxBytes);

} // namespace orv::web
