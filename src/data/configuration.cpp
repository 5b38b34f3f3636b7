/*
 * Reads and writes the settings file as "KEY=value" lines, driven by the key rows of
 * configurationKeys(). Reading sends each line through KeyLookup to the row that owns its key, and
 * that row applies the value through a KeyReader. It then puts out-of-range values back to what
 * they were before reading, keeps the first of each ipChecked entry and sorts the renames. Writing
 * walks the same rows in table order and flattens each value to one line. Saving stores the
 * secrets first and replaces the file only when the existing one was readable.
 */
#include "configuration.h"
#include "configuration_keys.h"

#include "decimal_text.h"
#include "engine/bounded_file.h"
#include "engine/numeric.h"
#include "engine/trimmed.h"
#include "secret_store.h"
#include "setting_checks.h"
#include "text_file.h"

#include <algorithm>
#include <unordered_map>

namespace orv::data {

namespace {

// Values never carry a line end, which would start a line of their own.
std::string oneLine(std::string value) {
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    return value;
}

// The group number of a key such as "GROUP3" or "URL10"; 0 when not 1..10.
std::size_t groupNumber(const std::string& key, std::size_t prefixLength) {
    // Reads the digits after the prefix: with prefix length 3, "URL10" gives 10, while "URL11" or
    // "URL0" gives 0.
    int n = 0;
    if (!readInt(key.substr(prefixLength), n) || n < 1 || n > static_cast<int>(groupCount)) return 0;
    return static_cast<std::size_t>(n);
}

// The row that reads a key, with the key's number; nullptr for a key no row reads.
struct KeyLookup {
    std::unordered_map<std::string, const keys::KeyRow*> plain;
    std::vector<const keys::KeyRow*> numbered; // tried in order by prefix

    // Only rows with a read function are indexed; numbered rows are matched by prefix, because
    // their keys carry a group number.
    KeyLookup() {
        for (const auto& row : keys::configurationKeys()) {
            if (!row.read) continue;
            if (row.numbered > 0)
                numbered.push_back(&row);
            else
                plain.emplace(row.key, &row);
        }
    }

    std::pair<const keys::KeyRow*, std::size_t> find(const std::string& key) const {
        // An exact key wins first and has number 0.
        if (const auto found = plain.find(key); found != plain.end()) return {found->second, 0};
        // Numbered rows are tried in table order, and the first whose prefix matches decides.
        for (const auto* row : numbered)
            if (key.compare(0, row->key.size(), row->key) == 0) {
                const std::size_t n = groupNumber(key, row->key.size());
                // A matching prefix with a bad number, such as "GROUP0", gives nullptr without
                // trying later rows, so the line is ignored.
                return {n == 0 ? nullptr : row, n};
            }
        return {nullptr, 0};
    }
};

} // namespace

std::optional<unsigned> parseHexAddress(const std::string& text) {
    // At most four hex digits are accepted, so the value never exceeds 0xFFFF; "1f" gives 1*16+15
    // = 31.
    if (text.empty() || text.size() > 4) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        unsigned digit = 0;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

bool Configuration::legacyGroupLayout() const {
    // Only the first character is checked: "2.5" and "10" both count as legacy, "3.0" does not.
    return fileVersion.empty() || fileVersion[0] < '3' || fileVersion[0] > '9';
}

Configuration defaultConfiguration(const std::filesystem::path& programDirectory,
                                   const ScreenMetrics& screen) {
    Configuration config;
    // Rounds size times scale: at scale 1.5, 260 becomes 390, so the window's left edge is at
    // screenWidth - 390.
    const auto scaled = [&screen](int size) { return static_cast<int>(roundToInt(size * screen.scale)); };
    config.display = {screen.screenWidth - scaled(260), 0, 0, 0, 0, 0, scaled(screen.designedWidth),
                      scaled(screen.designedHeight)};
    config.displayInit = {scaled(440), scaled(683)};
    for (std::size_t n = 1; n <= groupCount; ++n)
        config.groups[n - 1].caption = "G" + std::to_string(n);
    // Overwrites the "G1" caption set by the loop above.
    config.groups[0].caption = "G1 - Amateur";
    config.groups[0].elementFilePath = (programDirectory / "amateur.txt").string();
    // OMM in CSV: the three-line file cannot carry catalogue numbers past 99999.
    config.groups[0].url = "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv";
    config.poursat.calibrationAz = "0.5138901";
    config.poursat.calibrationEl = "1.0277802";
    config.fodtrack.calibrationAz = "0.711";
    config.fodtrack.calibrationEl = "1.422";
    for (std::size_t n = 1; n <= 6; ++n)
        config.favourites[n - 1].label = "Fav." + std::to_string(n);
    return config;
}

ReadReport applyConfigurationLines(Configuration& config, const std::vector<std::string>& lines,
                                   const ReadEnvironment& environment) {
    ReadReport report;
    keys::KeyReader reader{config, environment, report};
    // A copy taken before any line is applied; fallBackOutOfRange restores from it.
    const Configuration defaults = config;
    // Built once, on the first call, from the key table.
    static const KeyLookup lookup;
    // A file without "VERSION=" is of the legacy layout.
    config.fileVersion.clear();
    for (const auto& line : lines) {
        const auto equals = line.find('=');
        // Lines with no '=' or an empty key are skipped; the value is everything after the first
        // '=', so it may itself contain '='.
        if (equals == std::string::npos || equals == 0) continue;
        const auto [row, number] = lookup.find(line.substr(0, equals));
        // Keys no row reads are dropped silently.
        if (row) row->read(reader, number, line.substr(equals + 1));
    }
    fallBackOutOfRange(config, defaults);
    keepFirstOfEach(config.ipChecked);
    sortRenames(config.renames);
    return report;
}

std::vector<std::string> configurationLines(const Configuration& config, int daylightStateNow,
                                            const std::map<std::string, std::string>& clearPasswords) {
    std::vector<std::string> lines;
    const keys::KeyWriter writer{config, daylightStateNow, clearPasswords};
    for (const auto& row : keys::configurationKeys()) {
        if (row.isBanner()) {
            // Banner rows are written as they stand, with no "=value".
            lines.push_back(row.key);
            continue;
        }
        // A numbered row is written once for each n from 1 to numbered, with n appended to its
        // key; a plain row is written once with n = 0. A row may return no value or several, and
        // each becomes its own line.
        for (std::size_t n = row.numbered > 0 ? 1 : 0; n <= row.numbered; ++n) {
            const std::string key = n > 0 ? row.key + std::to_string(n) : row.key;
            for (auto& value : row.write(writer, n))
                lines.push_back(key + "=" + oneLine(std::move(value)));
        }
    }
    return lines;
}

StartFiles probeStartFiles(const std::filesystem::path& programDirectory) {
    std::error_code error;
    // The error_code overloads report a failure as false instead of throwing.
    return StartFiles{std::filesystem::exists(programDirectory / configurationFileName, error),
                      std::filesystem::exists(programDirectory / "Orvantis.dat", error)};
}

ReadReport LoadConfiguration(Configuration& config, const std::filesystem::path& programDirectory,
                             bool iniExisted, const ReadEnvironment& environment) {
    if (!iniExisted) {
        // Renames are sorted here too, so they come out in the same order as after a read.
        sortRenames(config.renames);
        return {};
    }
    auto read = readRegularFile((programDirectory / configurationFileName).string());
    if (!std::holds_alternative<std::string>(read)) {
        // A file that is there but cannot be read holds the user's settings all the same:
        // it is reported, and this run never writes over it.
        ReadReport report;
        // A file that has vanished since the probe is treated like no file, with no message and no
        // write block.
        if (std::get<FileReadError>(read) != FileReadError::Missing) {
            config.existingFileUnreadable = true;
            report.messages.emplace_back(messages::iniUnreadable);
        }
        sortRenames(config.renames);
        return report;
    }
    return applyConfigurationLines(config, splitTextLines(std::get<std::string>(read)), environment);
}

SaveResult saveConfiguration(const Configuration& config, const std::filesystem::path& programDirectory,
                             SecretStore& secrets, int daylightStateNow) {
    SaveResult result;
    // Secrets are stored even when the file is not written; the passwords kept in the clear go to
    // the writer below.
    const SecretsOutcome secretsOutcome = storeSecrets(config, secrets);
    result.secretsStored = secretsOutcome.stored;
    result.passwordsKeptInClear = !secretsOutcome.keptInClear.empty();
    if (config.existingFileUnreadable) {
        result.message = messages::iniKeptUnreadable;
        return result;
    }
    // Written under the temporary name, then moved over the settings file.
    result.written = replaceFileAtomically(
        programDirectory / configurationFileName, programDirectory / configurationTempName,
        configurationLines(config, daylightStateNow, secretsOutcome.keptInClear), ReplaceOptions{true});
    if (!result.written) result.message = messages::cantCreateIni;
    return result;
}

} // namespace orv::data
