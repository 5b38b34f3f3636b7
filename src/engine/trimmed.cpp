#include "trimmed.h"

namespace orv {

namespace {

bool isBlank(char c, Blanks blanks) {
    return blanks == Blanks::Spaces ? c == ' ' : static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string trimmed(std::string_view text, Blanks blanks) {
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first], blanks))
        ++first;
    return trimmedRight(text.substr(first), blanks);
}

std::string trimmedRight(std::string_view text, Blanks blanks) {
    std::size_t last = text.size();
    while (last > 0 && isBlank(text[last - 1], blanks))
        --last;
    return std::string(text.substr(0, last));
}

} // namespace orv
