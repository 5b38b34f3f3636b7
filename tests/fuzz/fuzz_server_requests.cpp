// Any bytes from a position-server client, in pieces of any size: the request lines are
// the same however the bytes arrive, none is longer than the bound or holds a line end,
// and a "SHOW" names what stands between its quotes.
#include "server/request_lines.h"

#include <cstdint>
#include <string>

using namespace orv::server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the size of the pieces the rest arrives in.
    const std::size_t piece = 1 + data[0] % 23;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    RequestLines whole;
    const std::vector<std::string> atOnce = whole.read(bytes);
    RequestLines pieces;
    std::vector<std::string> inPieces;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        for (std::string& line : pieces.read(bytes.substr(at, piece)))
            inPieces.push_back(std::move(line));
    if (atOnce != inPieces) __builtin_trap();

    for (const std::string& line : atOnce) {
        if (line.size() > RequestLines::maxLineBytes || line.find('\n') != std::string::npos)
            __builtin_trap();
        const Request request = parseRequest(line);
        if (request.kind == Request::Kind::Show &&
            (request.name.empty() || line != "SHOW \"" + request.name + "\""))
            __builtin_trap();
        if (request.kind == Request::Kind::List && line != "LIST") __builtin_trap();
    }
    return 0;
}
