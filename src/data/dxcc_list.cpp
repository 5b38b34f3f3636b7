/*
 * Reads the tab-separated DXCC list into entries and writes each entry back as one line with a
 * chosen field separator. findDxccEntry reverses that, finding an entry again from such a line
 * whichever separator was used. withDecimalSeparator and dxccPlace rewrite or read an entry's
 * coordinates in the user's decimal separator.
 */
#include "dxcc_list.h"

#include "place_entry.h"
#include "text_file.h"

namespace orv::data {

namespace {

std::vector<std::string> splitFields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(separator, from)) != std::string::npos; from = at + 1)
        fields.push_back(line.substr(from, at - from));
    fields.push_back(line.substr(from));
    return fields;
}

// "35,88N" in another decimal separator; the letter is kept last.
std::string coordinateWith(std::string text, char decimalSeparator) {
    // Either separator is replaced, so the result does not depend on how the file wrote it. For
    // example, "35,88N" with "." becomes "35.88N".
    for (char& c : text)
        if (c == ',' || c == '.') c = decimalSeparator;
    return text;
}

} // namespace

std::vector<DxccEntry> parseDxccList(const std::string& text) {
    std::vector<DxccEntry> entries;
    for (const std::string& line : splitTextLines(text)) {
        const std::vector<std::string> fields = splitFields(line, '\t');
        // Only lines with exactly five fields count, so blank lines (one field) and lines with a
        // stray extra tab are dropped.
        if (fields.size() != 5) continue;
        entries.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return entries;
}

std::optional<std::vector<DxccEntry>> readDxccList(const std::string& path) {
    const auto bytes = readFileBytes(path);
    // An unreadable file is reported as nullopt rather than as an empty list, so callers can tell
    // the two apart.
    if (!bytes) return std::nullopt;
    return parseDxccList(*bytes);
}

std::string dxccEntryText(const DxccEntry& entry, const std::string& separator) {
    return entry.prefix + separator + entry.entity + separator + entry.latitude + separator +
           entry.longitude + separator + entry.timeZone;
}

int findDxccEntry(const std::vector<DxccEntry>& entries, const std::string& text) {
    // Empty text matches nothing without scanning the list.
    if (text.empty()) return -1;
    for (std::size_t k = 0; k < entries.size(); ++k)
        for (const std::string& separator : dxccSeparators)
            if (dxccEntryText(entries[k], separator) == text) return static_cast<int>(k);
    return -1;
}

DxccEntry withDecimalSeparator(DxccEntry entry, char decimalSeparator) {
    entry.latitude = coordinateWith(entry.latitude, decimalSeparator);
    entry.longitude = coordinateWith(entry.longitude, decimalSeparator);
    return entry;
}

std::optional<DxccPlace> dxccPlace(const DxccEntry& entry, char decimalSeparator) {
    // The latitude is read against N and S and the longitude against E and W. If either yields no
    // magnitude, the entry has no place.
    const CoordinateReading latitude = readCoordinate(entry.latitude, 'N', 'S', decimalSeparator);
    const CoordinateReading longitude = readCoordinate(entry.longitude, 'E', 'W', decimalSeparator);
    if (!latitude.magnitude || !longitude.magnitude) return std::nullopt;
    return DxccPlace{latitude.magnitudeText, *latitude.positive, longitude.magnitudeText,
                     *longitude.positive};
}

} // namespace orv::data
