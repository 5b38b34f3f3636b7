/*
 * Cuts a client's bytes into LF-ended lines and turns each line into a LIST request, a SHOW
 * request, or nothing.
 */
#include "request_lines.h"

#include <utility>

namespace orv::server {

std::vector<std::string> RequestLines::read(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // Example: with 4000 bytes held and a 200-byte piece, 4200 is more than 4096, so the held
        // bytes are dropped and the rest up to the next LF is skipped.
        if (!discarding_ && partial_.size() + piece.size() > maxLineBytes) {
            partial_.clear();
            discarding_ = true;
        }
        if (!discarding_) partial_.append(piece);
        // Without an LF, the piece is kept and the line waits for the next read.
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
        std::string line = std::move(partial_);
        partial_.clear();
        // Drops the overlong line just ended and clears the flag for the next line.
        if (std::exchange(discarding_, false)) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

Request parseRequest(std::string_view line) {
    if (line == "LIST") return {Request::Kind::List, {}};
    static constexpr std::string_view show = "SHOW \"";
    // At least one character must sit between the quotes: SHOW "" (7 bytes) is rejected, while
    // SHOW "A" yields the name A.
    if (!line.starts_with(show) || line.size() <= show.size() + 1 || !line.ends_with('"')) return {};
    return {Request::Kind::Show, std::string(line.substr(show.size(), line.size() - show.size() - 1))};
}

} // namespace orv::server
