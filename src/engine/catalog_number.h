#pragma once
// Catalogue numbers of any size: read from five TLE columns (plain digits or the
// Alpha-5 form, a letter for the first two digits of numbers 100000 to 339999) or from a
// decimal field, and written as five columns below 100000 and as plain digits above.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

using CatalogNumber = std::uint32_t;

// The largest number accepted: nine digits, the width of the OMM field.
inline constexpr CatalogNumber maxCatalogNumber = 999'999'999;
// The largest number the five columns of a TLE can carry (Alpha-5 "Z9999").
inline constexpr CatalogNumber maxAlpha5CatalogNumber = 339'999;

// A number as written in five TLE columns: digits with blanks around them, or a letter
// (not I or O) followed by four digits. Nothing else is a number.
std::optional<CatalogNumber> tleCatalogNumber(std::string_view columns);

// A number as stored in a text field: decimal digits with blanks around them (up to
// maxCatalogNumber), or the Alpha-5 form of a TLE.
std::optional<CatalogNumber> parseCatalogNumber(std::string_view text);

// Two stored numbers name the same satellite: equal texts, or texts of the same number
// (" 7530", "07530" and "7530"; "A0000" and "100000").
bool sameCatalogNumber(std::string_view a, std::string_view b);

// The stored and shown form: five digits (zero-padded) below 100000, so that files
// written before keep their keys, plain decimal digits above.
std::string catalogNumberText(CatalogNumber number);

// The five TLE columns for a number: digits below 100000, Alpha-5 up to 339999; a
// larger number cannot be written in a TLE (nullopt).
std::optional<std::string> tleCatalogColumns(CatalogNumber number);

} // namespace orv
