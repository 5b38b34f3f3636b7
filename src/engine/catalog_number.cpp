#include "catalog_number.h"

#include <charconv>

namespace orv {

namespace {

// Alpha-5 letters A..Z without I and O stand for 10..33.
constexpr std::string_view alpha5Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}

std::optional<CatalogNumber> decimalNumber(std::string_view digits) {
    if (!allDigits(digits)) return std::nullopt;
    // Leading zeros do not count toward the nine digits.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > 9) return std::nullopt;
    CatalogNumber number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::optional<CatalogNumber> alpha5Number(std::string_view text) {
    if (text.size() != 5 || !allDigits(text.substr(1))) return std::nullopt;
    const std::size_t letter = alpha5Letters.find(text.front());
    if (letter == std::string_view::npos) return std::nullopt;
    return static_cast<CatalogNumber>((letter + 10) * 10000) + *decimalNumber(text.substr(1));
}

} // namespace

std::optional<CatalogNumber> tleCatalogNumber(std::string_view columns) {
    if (columns.size() != 5) return std::nullopt;
    if (auto number = alpha5Number(columns)) return number;
    return decimalNumber(withoutBlanks(columns));
}

std::optional<CatalogNumber> parseCatalogNumber(std::string_view text) {
    text = withoutBlanks(text);
    if (auto number = alpha5Number(text)) return number;
    return decimalNumber(text);
}

bool sameCatalogNumber(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const auto first = parseCatalogNumber(a);
    const auto second = parseCatalogNumber(b);
    return first && second && *first == *second;
}

std::string catalogNumberText(CatalogNumber number) {
    std::string text = std::to_string(number);
    if (text.size() < 5) text.insert(0, 5 - text.size(), '0');
    return text;
}

std::optional<std::string> tleCatalogColumns(CatalogNumber number) {
    if (number < 100'000) return catalogNumberText(number);
    if (number > maxAlpha5CatalogNumber) return std::nullopt;
    std::string text = catalogNumberText(number % 10'000);
    text.front() = alpha5Letters[number / 10'000 - 10];
    return text;
}

} // namespace orv
