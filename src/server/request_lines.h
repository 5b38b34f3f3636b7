#pragma once
// A client's requests to the position server: its bytes cut into lines, and what a line
// asks. Lines end at LF (a CR before it is dropped); a line longer than maxLineBytes is
// skipped whole, so that its tail is never taken for a request.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv::server {

class RequestLines {
public:
    static constexpr std::size_t maxLineBytes = 4096;

    // The lines the bytes end, after the bytes read before. Each byte is looked at once,
    // however the client cuts its sends.
    std::vector<std::string> read(std::string_view bytes);

private:
    std::string partial_;     // the bytes of a line not yet ended
    bool discarding_ = false; // skipping the rest of an overlong line
};

struct Request {
    enum class Kind { None, List, Show };
    Kind kind = Kind::None;
    std::string name; // of "SHOW": the name between the double quotes
};

// "LIST", or "SHOW" with a name between double quotes; anything else asks nothing.
Request parseRequest(std::string_view line);

} // namespace orv::server
