#include "place_entry.h"

#include "engine/numeric.h"

namespace orv::data {

CoordinateReading readCoordinate(const std::string& field, char positiveLetter, char negativeLetter,
                                 char decimalSeparator) {
    CoordinateReading reading;
    const bool positive = field.find(positiveLetter) != std::string::npos;
    if (!positive && field.find(negativeLetter) == std::string::npos) return reading;
    reading.positive = positive;
    std::string number = field.substr(0, field.size() - 1);
    const bool comma = number.find(',') != std::string::npos;
    const bool point = number.find('.') != std::string::npos;
    if (comma && point) return reading;
    for (char& c : number)
        if (c == ',' || c == '.') c = decimalSeparator;
    long double value = 0;
    if (!parseDecimal(number, decimalSeparator, value)) return reading;
    reading.magnitude = value;
    reading.magnitudeText = std::move(number);
    return reading;
}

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
    const CoordinateReading latitude =
        readCoordinate(entry.substr(from, latitudeEnd - from), 'N', 'S', decimalSeparator);
    reading.north = latitude.positive;
    if (!latitude.magnitude) return reading;
    reading.latitudeText = latitude.magnitudeText;
    reading.latitude = latitude.magnitude;

    from = latitudeEnd + separator.size();
    const std::size_t longitudeEnd = entry.find(separator, from);
    const CoordinateReading longitude = readCoordinate(
        entry.substr(from, longitudeEnd == std::string::npos ? std::string::npos : longitudeEnd - from), 'E',
        'W', decimalSeparator);
    reading.east = longitude.positive;
    if (!longitude.magnitude) return reading;
    reading.longitudeText = longitude.magnitudeText;
    reading.longitude = longitude.magnitude;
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

} // namespace orv::data
