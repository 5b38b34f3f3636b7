#pragma once
// The answers of a Hamlib daemon (rotctld, rigctld) read out of the bytes it sends: lines
// end at LF (a CR before it is dropped), and an answer is the lines before its "RPRT n"
// line. A daemon answers the commands sent here in a few short lines, so a longer line, or
// an answer of more lines, is not a daemon's: the reading stops there with its fault.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv::rotator {

struct HamlibAnswer {
    std::vector<std::string> lines; // the lines before "RPRT n"
    int code = 0;                   // n; 0 is success, negative a Hamlib error
};

class HamlibAnswerReader {
public:
    static constexpr std::size_t maxLineBytes = 4096;
    static constexpr std::size_t maxAnswerLines = 256;

    enum class Fault {
        None,
        EndlessLine,   // a line longer than maxLineBytes
        EndlessAnswer, // more than maxAnswerLines lines without "RPRT"
    };

    // Reads the bytes after those read before; the answers they complete come back in
    // order. After a fault nothing more is read.
    std::vector<HamlibAnswer> read(std::string_view bytes);
    Fault fault() const { return fault_; }

private:
    void takeLine(std::string line, std::vector<HamlibAnswer>& answers);

    std::string partial_; // the bytes of a line not yet ended
    std::vector<std::string> lines_;
    Fault fault_ = Fault::None;
};

// "RPRT n": true with the code for a report line.
bool parseHamlibReport(std::string_view line, int& code);

} // namespace orv::rotator
