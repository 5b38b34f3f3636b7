#include "place_entry.h"

#include "numeric.h"

namespace orv {

namespace {

// The magnitude of a coordinate field without its letter, its decimal mark turned into
// decimalSeparator; nullopt when it holds both marks or is not a number.
std::optional<std::pair<std::string, long double>> readMagnitude(std::string field, char decimalSeparator) {
    field.pop_back();
    const bool comma = field.find(',') != std::string::npos;
    const bool point = field.find('.') != std::string::npos;
    if (comma && point) return std::nullopt;
    for (char& c : field)
        if (c == ',' || c == '.') c = decimalSeparator;
    long double value = 0;
    if (!parseDecimal(field, decimalSeparator, value)) return std::nullopt;
    return std::make_pair(field, value);
}

bool contains(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

} // namespace

PlaceEntryReading readPlaceEntry(const std::string& entry, const std::string& separator,
                                 char decimalSeparator) {
    PlaceEntryReading reading;
    if (entry.empty() || separator.empty()) return reading;

    // Skip the reference and the name.
    std::size_t from = 0;
    for (int field = 0; field < 2; ++field) {
        const std::size_t at = entry.find(separator, from);
        if (at == std::string::npos) return reading;
        from = at + separator.size();
    }

    const std::size_t latitudeEnd = entry.find(separator, from);
    if (latitudeEnd == std::string::npos) return reading;
    const std::string latitudeField = entry.substr(from, latitudeEnd - from);
    if (!contains(latitudeField, 'N') && !contains(latitudeField, 'S')) return reading;
    reading.north = contains(latitudeField, 'N');
    const auto latitude = readMagnitude(latitudeField, decimalSeparator);
    if (!latitude) return reading;
    reading.latitudeText = latitude->first;
    reading.latitude = latitude->second;

    from = latitudeEnd + separator.size();
    const std::size_t longitudeEnd = entry.find(separator, from);
    const std::string longitudeField =
        entry.substr(from, longitudeEnd == std::string::npos ? std::string::npos : longitudeEnd - from);
    if (!contains(longitudeField, 'E') && !contains(longitudeField, 'W')) return reading;
    reading.east = contains(longitudeField, 'E');
    const auto longitude = readMagnitude(longitudeField, decimalSeparator);
    if (!longitude) return reading;
    reading.longitudeText = longitude->first;
    reading.longitude = longitude->second;
    return reading;
}

bool convertSeparator(std::vector<std::string>& entries, const std::string& from, const std::string& to) {
    if (from == to || from.empty()) return false;
    for (std::string& entry : entries) {
        std::string converted;
        std::size_t start = 0;
        for (std::size_t at; (at = entry.find(from, start)) != std::string::npos; start = at + from.size())
            converted += entry.substr(start, at - start) + to;
        converted += entry.substr(start);
        entry = std::move(converted);
    }
    return true;
}

} // namespace orv
