#include "hamlib_answers.h"

#include <charconv>

namespace orv::rotator {

bool parseHamlibReport(std::string_view line, int& code) {
    static constexpr std::string_view head = "RPRT ";
    if (!line.starts_with(head)) return false;
    const char* first = line.data() + head.size();
    const char* last = line.data() + line.size();
    return std::from_chars(first, last, code).ec == std::errc{};
}

std::vector<HamlibAnswer> HamlibAnswerReader::read(std::string_view bytes) {
    std::vector<HamlibAnswer> answers;
    while (fault_ == Fault::None && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (partial_.size() + piece.size() > maxLineBytes) {
            fault_ = Fault::EndlessLine;
            break;
        }
        partial_.append(piece);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
        std::string line = std::move(partial_);
        partial_.clear();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        takeLine(std::move(line), answers);
    }
    return answers;
}

void HamlibAnswerReader::takeLine(std::string line, std::vector<HamlibAnswer>& answers) {
    int code = 0;
    if (parseHamlibReport(line, code)) {
        answers.push_back({std::move(lines_), code});
        lines_.clear();
        return;
    }
    if (lines_.size() == maxAnswerLines) {
        fault_ = Fault::EndlessAnswer;
        return;
    }
    lines_.push_back(std::move(line));
}

} // namespace orv::rotator
