// Any bytes as a place list: the DXCC list and a user's .bdx list. Every entry read back
// from its own text is the same entry, whatever separator shows it, and reading the
// coordinates of any line never fails harder than "not a place".
#include "data/dxcc_list.h"
#include "data/place_entry.h"
#include "data/text_file.h"
#include "data/user_place_list.h"

#include <cstdint>
#include <string>

using namespace orv;
using namespace orv::data;

namespace {

void checkDxcc(const std::string& bytes) {
    const std::vector<DxccEntry> entries = parseDxccList(bytes);
    for (std::size_t k = 0; k < entries.size() && k < 4; ++k) {
        const DxccEntry& entry = entries[k];
        for (const std::string& separator : dxccSeparators) {
            // An entry found from its own text is one whose text is the same.
            const int found = findDxccEntry(entries, dxccEntryText(entry, separator));
            if (found < 0 || found > static_cast<int>(k)) __builtin_trap();
        }
        for (const char decimal : {'.', ','}) {
            const DxccEntry shown = withDecimalSeparator(entry, decimal);
            if (shown.prefix != entry.prefix || shown.entity != entry.entity) __builtin_trap();
            if (const auto place = dxccPlace(shown, decimal)) {
                if (place->latitudeText.empty() || place->longitudeText.empty()) __builtin_trap();
                if (dxccPlace(entry, decimal)->latitudeText != place->latitudeText) __builtin_trap();
            }
        }
    }
}

void checkUserList(const std::string& bytes) {
    // The checks below look at the first places; the reading of every line is the same.
    std::vector<std::string> kept;
    for (std::string& line : splitTextLines(bytes))
        if (userListLineKept(line) && kept.size() < 16) kept.push_back(std::move(line));
    for (const std::string& line : kept) {
        // A kept line holds none of the other separators, so TAB fields convert both ways.
        if (line.find_first_of("=/_") != std::string::npos) __builtin_trap();
        for (const std::string& separator : dxccSeparators)
            for (const char decimal : {'.', ','}) {
                const PlaceEntryReading reading = readPlaceEntry(line, separator, decimal);
                if (reading.latitude && !reading.north) __builtin_trap();
                if (reading.longitude && (!reading.east || !reading.latitude)) __builtin_trap();
                if (reading.latitude &&
                    reading.latitudeText.find(decimal == '.' ? ',' : '.') != std::string::npos)
                    __builtin_trap();
            }
    }
    for (const std::string& separator : {std::string("="), std::string("/"), std::string("_")}) {
        std::vector<std::string> converted = kept;
        convertSeparator(converted, "\t", separator);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const PlaceEntryReading before = readPlaceEntry(kept[i], "\t", '.');
            const PlaceEntryReading after = readPlaceEntry(converted[i], separator, '.');
            if (before.latitudeText != after.latitudeText || before.longitudeText != after.longitudeText)
                __builtin_trap();
        }
        convertSeparator(converted, separator, "\t");
        if (converted != kept) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkDxcc(bytes);
    checkUserList(bytes);
    return 0;
}
