// Any bytes as a Hamlib daemon's answers, in pieces of any size: the answers read are the
// same however the bytes arrive, each line is bounded and free of line ends, and the
// frequency read from an answer is the one its line gives.
#include "radio/rigctld_tuner.h"
#include "rotator/hamlib_answers.h"

#include <cstdint>
#include <string>

using namespace orv::rotator;

namespace {

bool sameAnswers(const std::vector<HamlibAnswer>& a, const std::vector<HamlibAnswer>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].lines != b[k].lines || a[k].code != b[k].code) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the size of the pieces the rest arrives in.
    const std::size_t piece = 1 + data[0] % 17;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    HamlibAnswerReader whole;
    const std::vector<HamlibAnswer> atOnce = whole.read(bytes);
    HamlibAnswerReader pieces;
    std::vector<HamlibAnswer> inPieces;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        for (HamlibAnswer& answer : pieces.read(bytes.substr(at, piece)))
            inPieces.push_back(std::move(answer));
    if (whole.fault() != pieces.fault() || !sameAnswers(atOnce, inPieces)) __builtin_trap();

    for (const HamlibAnswer& answer : atOnce) {
        if (answer.lines.size() > HamlibAnswerReader::maxAnswerLines) __builtin_trap();
        for (const std::string& line : answer.lines) {
            if (line.size() > HamlibAnswerReader::maxLineBytes) __builtin_trap();
            if (line.find('\n') != std::string::npos) __builtin_trap();
            int code = 0;
            if (parseHamlibReport(line, code)) __builtin_trap();
        }
        const auto hz = orv::radio::answeredFrequency(answer);
        if (hz && answer.code != 0) __builtin_trap();
    }
    return 0;
}
