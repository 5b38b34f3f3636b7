#pragma once
// The built-in list of DXCC entities (resources/dxcc.txt): one entity per line, in
// prefix order, five tab-separated fields: prefix, entity with its continent,
// latitude ("35,88N") and longitude ("14,42E") with a decimal comma, and the time zone.
// The DX, HF beam and Moon windows show it with the separator the user chose.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orv::data {

struct DxccEntry {
    std::string prefix;   // "9H", "3D2/c"
    std::string entity;   // "Malta (Eu)"
    std::string latitude; // magnitude, hemisphere letter last: "35,88N"
    std::string longitude;
    std::string timeZone; // "UTC+1", informative only
};

// The separators the list can be shown with: tab, "_", "/" and "=".
inline const std::array<std::string, 4> dxccSeparators{"\t", "_", "/", "="};

// The entries of the list's text; lines without five fields are skipped.
std::vector<DxccEntry> parseDxccList(const std::string& text);

// The list read from a file; nullopt when it cannot be read.
std::optional<std::vector<DxccEntry>> readDxccList(const std::string& path);

// One entry as the list shows it, its fields joined by the separator.
std::string dxccEntryText(const DxccEntry& entry, const std::string& separator);

// The index of the entry whose shown text, with any of the separators, is text; -1 if none.
int findDxccEntry(const std::vector<DxccEntry>& entries, const std::string& text);

// The entry's latitude and longitude with the given decimal separator, letters kept.
DxccEntry withDecimalSeparator(DxccEntry entry, char decimalSeparator);

// An entry's place: magnitudes as texts in the given decimal separator, and their sides.
struct DxccPlace {
    std::string latitudeText;
    bool north = true;
    std::string longitudeText;
    bool east = true;
};
// nullopt when a coordinate lacks its letter or is not a number.
std::optional<DxccPlace> dxccPlace(const DxccEntry& entry, char decimalSeparator);

} // namespace orv::data
