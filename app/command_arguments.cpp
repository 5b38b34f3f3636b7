/*
 * Turns the text of the headless commands' options into checked values, throwing UsageError with a
 * message that names the option and quotes the refused text. maxAgeArgument reuses numberArgument
 * for its bounds. Instants, orbit models and locators have their own readers, and placeAtLocator
 * writes into a Station that the caller owns. The remaining functions check that the required
 * options were given, read the element file and look a satellite up in it.
 */
#include "command_arguments.h"

#include "data/element_age.h"
#include "data/satellite_panel.h"
#include "engine/numeric.h"
#include "engine/satellite_group.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace orv {

// Both bounds are inclusive: with low 0 and high 3650, "3650" passes and "3650.5" fails. Infinity
// and NaN are refused as not numbers before the range test, because NaN fails both comparisons and
// would otherwise pass.
long double numberArgument(const std::string& option, const std::string& text, long double low,
                           long double high) {
    long double value = 0;
    if (!parseDecimal(text, '.', value) || !std::isfinite(value))
        throw UsageError{option + ": \"" + text + "\" is not a number"};
    if (value < low || value > high) {
        std::ostringstream range;
        range << option << ": " << text << " is out of range (" << static_cast<double>(low) << " to "
              << static_cast<double>(high) << ")";
        throw UsageError{range.str()};
    }
    return value;
}

DateTime instantArgument(const std::string& text) {
    int year, month, day, hour, minute, second = 0;
    char tail;
    // The trailing %c catches anything after the minutes. "2024-03-01 12:30" fills five fields.
    // "12:30:15" fills six with tail ':', and "12:30x" fills six with tail 'x', which is refused.
    const int fields =
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail);
    // Seconds may follow (":SS").
    const bool withSeconds = fields == 6 && tail == ':' &&
                             std::sscanf(text.c_str(), "%*4d-%*2d-%*2d %*2d:%*2d:%2d%c", &second, &tail) == 1;
    if ((fields != 5 && !withSeconds) || year < 1957 || year > 2199 || month < 1 || month > 12 || day < 1 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw UsageError{"--at: \"" + text + "\" is not a date and time of the form YYYY-MM-DD HH:MM[:SS]"};
    const DateTime instant = DateTime::fromCivil(year, month, day, hour, minute, second);
    int y, m, d, h, mi, s;
    instant.civil(y, m, d, h, mi, s);
    // The checks above put no upper bound on the day. The day read back from the DateTime must
    // equal the one given, and a mismatch is reported as a date the calendar lacks.
    if (d != day) throw UsageError{"--at: \"" + text + "\" is not a date of the calendar"};
    return instant;
}

int maxAgeArgument(const std::string& text) {
    const long double days = numberArgument("--max-age", text, 0, 3650);
    // The value must equal Int(days); only then does the cast below return it as given.
    if (days != Int(days)) throw UsageError{"--max-age: \"" + text + "\" is not a whole number of days"};
    return static_cast<int>(days);
}

void warnAboutOldElements(std::ostream& err, const ElementSet& elements, DateTime nowUtc, int maxAgeDays) {
    const long double days = data::elementAgeDays(elements, nowUtc);
    if (!data::elementsTooOld(days, maxAgeDays)) return;
    int year, month, day, hour, minute, second;
    data::epochDate(elements, nowUtc).civil(year, month, day, hour, minute, second);
    char epoch[16];
    std::snprintf(epoch, sizeof epoch, "%04d-%02d-%02d", year, month, day);
    err << "orvantis: warning: the elements of " << elements.name << " are " << data::wholeDaysOld(days)
        << " days old (epoch " << epoch << ", limit " << maxAgeDays
        << " days); its passes may be wrong by minutes or more: download fresh elements\n";
}

OrbitModel orbitModelArgument(const std::string& text) {
    const std::optional<OrbitModel> model = orbitModelFromKey(text);
    if (!model) throw UsageError{"--model: \"" + text + "\" is neither builtin nor sgp4"};
    return *model;
}

// Only the ASCII letters a to z change; every other byte, including those of multibyte characters,
// is copied as it is.
std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void placeAtLocator(Station& station, const std::string& option, const std::string& locator) {
    const auto coordinates = locatorToCoordinates(locator);
    if (!coordinates)
        throw UsageError{option + ": \"" + locator +
                         "\" is not a 4-, 6- or 8-character locator such as FN31, JN18CU or JN18CU47"};
    long double longitude = 0, latitude = 0;
    parseDecimal(coordinates->longitudeText, '.', longitude);
    parseDecimal(coordinates->latitudeText, '.', latitude);
    // Station keeps longitude positive to the west, so an eastern longitude is stored negated.
    // Latitude is positive to the north, so a southern one is negated.
    station.longitudeWestDeg = coordinates->east ? -longitude : longitude;
    station.latitudeDeg = coordinates->north ? latitude : -latitude;
    station.locator = locator;
}

void requireElementsAndSatellites(const std::string& elementsPath,
                                  const std::vector<std::string>& satellites) {
    if (elementsPath.empty()) throw UsageError{"--elements FILE is required"};
    if (satellites.empty()) throw UsageError{"at least one --satellite NAME is required"};
    // The count is capped at slotCount, and duplicate names are not collapsed: each counts
    // separately.
    if (satellites.size() > static_cast<std::size_t>(slotCount))
        throw UsageError{std::to_string(slotCount) + tooManySatellitesText};
}

Catalogue elementsArgument(const std::string& path) {
    auto read = readElementFile(path, ReadOptions{}, nullptr);
    if (const auto* error = std::get_if<ElementFileError>(&read)) {
        std::string message = elementFileErrorMessage(*error);
        // Carriage returns in the reader's message become blanks, so the message stays one printed
        // line.
        std::replace(message.begin(), message.end(), '\r', ' ');
        throw UsageError{"\"" + path + "\": " + message};
    }
    return std::move(std::get<Catalogue>(read));
}

bool satelliteListed(const Catalogue& catalogue, const std::string& name) {
    // Names are compared exactly, case and spaces included, and the first match ends the scan.
    return std::any_of(catalogue.entries.begin(), catalogue.entries.end(),
                       [&](const CatalogueEntry& e) { return e.name == name; });
}

} // namespace orv
