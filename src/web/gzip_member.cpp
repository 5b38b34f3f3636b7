#include "gzip_member.h"

#include <zlib.h>

namespace orv::web {

bool hasGzipSignature(const std::string& bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 31 &&
           static_cast<unsigned char>(bytes[1]) == 139;
}

std::variant<std::string, GzipFailure> unpackFirstGzipMember(const std::string& bytes, std::size_t maxBytes) {
    z_stream stream{};
    // 16 + 15: a gzip header and trailer around the largest window.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return GzipFailure::Damaged;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string unpacked;
    char buffer[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - stream.avail_out;
        if (unpacked.size() + produced > maxBytes) {
            inflateEnd(&stream);
            return GzipFailure::TooLarge;
        }
        unpacked.append(buffer, produced);
    }
    inflateEnd(&stream);
    // Z_STREAM_END closes the first member, its length and checksum verified; a file cut
    // short ends in Z_BUF_ERROR instead.
    if (result != Z_STREAM_END) return GzipFailure::Damaged;
    return unpacked;
}

} // namespace orv::web
