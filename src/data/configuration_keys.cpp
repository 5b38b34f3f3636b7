/*
 * Builds the one key table of Orvantis.ini and the helpers its rows call while reading and
 * writing. allKeys() appends each section's run of rows in file order, starting with the banner,
 * VERSION and LANGUAGE. configurationKeys() builds that list on its first call and returns the
 * same list after that. KeyReader gives the read lambdas the open test, decimal normalisation and
 * path checking; KeyWriter gives the write lambdas the password text the file keeps.
 */
#include "configuration_keys.h"
#include "configuration_key_rows.h"

#include "decimal_text.h"
#include "rotator/rotator_interfaces.h"
#include "text_file.h"

namespace orv::data {

// None has no descriptor, so it maps to the empty keyword, and an ANT line written for None has an
// empty value.
std::string rotatorKeyword(RotatorInterface rotator) {
    if (rotator == RotatorInterface::None) return {};
    return rotator::descriptorOf(rotator).keyword;
}

namespace keys {

// Without an injected test, the file system is asked through fileReadable.
bool KeyReader::canOpen(const std::string& path) const {
    return environment.canOpen ? environment.canOpen(path) : fileReadable(path);
}

std::string KeyReader::decimal(const std::string& value) const {
    return normaliseDecimal(value, environment.decimalSeparator);
}

// Any store key missing from clearPasswords gives the empty text, so the file holds an empty
// password for it.
std::string KeyWriter::passwordInFile(const std::string& storeKey) const {
    const auto kept = clearPasswords.find(storeKey);
    return kept == clearPasswords.end() ? std::string{} : kept->second;
}

// An empty value is kept without a test. A path that cannot be opened adds one message per call
// and comes back empty, so the setting is cleared.
std::string KeyReader::testedPath(const std::string& value) {
    if (value.empty() || canOpen(value)) return value;
    report.messages.emplace_back(messages::cantOpenSatelliteFile);
    return {};
}

namespace {

// The banner, VERSION, LANGUAGE
void addProgramKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(banner(std::string("[ORVANTIS V") + programVersion + " DX]"));
    rows.push_back(key(
        "VERSION", [](KeyReader& r, const std::string& v) { r.config.fileVersion = v; },
        [](const C&) { return programVersion; }));
    // The write indexes languageKeywords by the enum value, so the table must list the languages
    // in enum order.
    rows.push_back(key(
        "LANGUAGE",
        [](KeyReader& r, const std::string& v) {
            // An unknown keyword falls back to English rather than keeping the language read
            // before.
            r.config.language = Language::English;
            for (const auto& l : languageKeywords)
                if (v == l.keyword) r.config.language = l.language;
        },
        [](const C& c) { return languageKeywords[static_cast<int>(c.language)].keyword; }));
}

std::vector<KeyRow> allKeys() {
    std::vector<KeyRow> rows;
    addProgramKeys(rows);
    addWindowStateKeys(rows);
    addTrackingKeys(rows);
    addQuitConfirmationKey(rows);
    addStationKeys(rows);
    addClockAndAlarmKeys(rows);
    addRenameAndGroupKeys(rows);
    addElementAgeKeys(rows);
    addWindowLayoutKeys(rows);
    addRotatorKeys(rows);
    addRadioKeys(rows);
    addAlertMapAndPrintKeys(rows);
    addServerKeys(rows);
    addFavouriteAndPlaceListKeys(rows);
    addWebPageKeys(rows);
    addMoonKeys(rows);
    addOrbitModelKey(rows);
    return rows;
}

} // namespace

const std::vector<KeyRow>& configurationKeys() {
    // A function-local static, so the rows are built once, on the first call, and shared by
    // reader, writer and keyRange.
    static const std::vector<KeyRow> rows = allKeys();
    return rows;
}

// The search is linear on the row key. A numbered row matches only its bare prefix, and a key
// listed several times, such as PARKING, answers with its first row.
std::optional<IntRange> keyRange(std::string_view key) {
    for (const KeyRow& row : configurationKeys())
        if (row.key == key) return row.range;
    return std::nullopt;
}

} // namespace keys
} // namespace orv::data
