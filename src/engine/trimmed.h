#pragma once
// Blanks taken off the ends of a text: the one rule for fields, file lines and names.

#include <string>
#include <string_view>

namespace orv {

enum class Blanks {
    Spaces,    // the space only (fields and stored names)
    Whitespace // the space and every control character (lines of files, typed addresses)
};

std::string trimmed(std::string_view text, Blanks blanks = Blanks::Spaces);
std::string trimmedRight(std::string_view text, Blanks blanks = Blanks::Spaces);

} // namespace orv
