#pragma once
// CelesTrak's query addresses (gp.php): a group of satellites by its name, one satellite
// by its catalogue number or by its name, in a chosen format. The user picks a source
// without writing an address; any other address stays an address.

#include <optional>
#include <string>

namespace orv::web {

enum class CelestrakQuery { Group, CatalogNumber, Name };

inline constexpr const char* celestrakQueryBase = "https://celestrak.org/NORAD/elements/gp.php";
// OMM in CSV: every catalogue number, in the smallest of the formats that carry them all.
inline constexpr const char* defaultQueryFormat = "csv";

// The query address, the value escaped; empty when the value cannot be one (an empty
// value, a group name with other than letters, digits and "-", a catalogue number with
// other than digits).
std::string celestrakAddress(CelestrakQuery kind, const std::string& value,
                             const std::string& format = defaultQueryFormat);

struct CelestrakSource {
    CelestrakQuery kind = CelestrakQuery::Group;
    std::string value; // unescaped
    std::string format;
};

// The query of one of CelesTrak's query addresses; nothing for any other address.
std::optional<CelestrakSource> celestrakSource(const std::string& url);

} // namespace orv::web
