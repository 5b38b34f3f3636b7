#include "configuration_key_rows.h"

#include "decimal_text.h"
#include "engine/trimmed.h"

// The keys of the station, the renamed satellites and the groups.

namespace orv::data::keys {

namespace {

void readGroupLine(KeyReader& r, std::size_t n, const std::string& value) {
    const auto comma = value.find(',');
    const std::string caption = value.substr(0, comma);
    if (caption.empty()) return;
    GroupSettings& group = r.config.groups[n - 1];
    group.caption = caption;
    group.selectedCatalog = {};
    group.selectedName = {};
    const bool legacy = r.config.legacyGroupLayout();
    std::size_t position = comma;
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(slotCount) && position != std::string::npos;
         ++slot) {
        const auto next = value.find(',', position + 1);
        std::string entry =
            trimmedRight(value.substr(position + 1, next == std::string::npos ? next : next - position - 1));
        position = next;
        if (legacy) {
            group.selectedName[slot] = trimmedRight(entry.substr(0, entry.find('[')));
        } else {
            const auto& earlier = group.selectedCatalog;
            if (std::find(earlier.begin(), earlier.begin() + static_cast<long>(slot), entry) ==
                earlier.begin() + static_cast<long>(slot))
                group.selectedCatalog[slot] = entry;
        }
    }
}

// A coordinate: its hemisphere's letter, then the number; any letter but `positive` is
// the other hemisphere. An empty value leaves both as they were.
KeyRow hemisphereKey(const char* name, char positive, char negative, bool Configuration::*isPositive,
                     std::string Configuration::*number) {
    return key(
        name,
        [=](KeyReader& r, const std::string& v) {
            if (v.empty()) return;
            r.config.*isPositive = v[0] == positive;
            r.config.*number = r.decimal(v.substr(1));
        },
        [=](const Configuration& c) { return (c.*isPositive ? positive : negative) + c.*number; });
}

// A decimal number kept as text with the system's separator.
template <class... Path> KeyRow decimalKey(const char* name, Path... path) {
    return key(
        name, [=](KeyReader& r, const std::string& v) { field(r.config, path...) = r.decimal(v); },
        [=](const Configuration& c) { return field(c, path...); });
}

// A group's password lives in the secret store: the key stays, empty, so that older
// releases read "none"; a password an older release kept in the clear is read and moves
// to the store at the next save that finds one.
void readLoginPassword(KeyReader& r, std::size_t n, const std::string& v) {
    if (v.empty()) return;
    r.config.groups[n - 1].loginPassword = v;
    r.config.passwordsInClear[loginPasswordKey(n)] = v;
}

Values writeLoginPassword(const KeyWriter& w, std::size_t n) {
    return {w.passwordInFile(loginPasswordKey(n))};
}

} // namespace

// QRA_LOCATOR .. TIME_ZONE
void addStationKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(textKey("QRA_LOCATOR", &C::qraLocator));
    rows.push_back(hemisphereKey("LATTITUDE", 'N', 'S', &C::latitudeNorth, &C::latitudeText));
    rows.push_back(hemisphereKey("LONGITUDE", 'W', 'E', &C::longitudeWest, &C::longitudeText));
    rows.push_back(decimalKey("ALTITUDE", &C::altitudeText));
    rows.push_back(key(
        "QRA_LOCATOR_DX",
        [](KeyReader& r, const std::string& v) { r.config.qraLocatorDx = v.empty() ? "      " : v; },
        [](const C& c) { return c.qraLocatorDx; }));
    rows.push_back(decimalKey("LATTITUDE_DX", &C::latitudeDxText));
    rows.push_back(decimalKey("LONGITUDE_DX", &C::longitudeDxText));
    rows.push_back(decimalKey("ALTITUDE_DX", &C::altitudeDxText));
    rows.push_back(clampedKey("ELEVATION", -5, 20, 0, &C::minElevation));
    rows.push_back(textKey("LOCAL-UTC", &C::localUtcText));
    // Read as the state of the last save; written as the state now.
    rows.push_back(key(
        "TIME_ZONE",
        [](KeyReader& r, const std::string& v) {
            int state = 0;
            r.config.timeZone = readInt(v, state) && state >= -1 ? state : -1;
        },
        [](const KeyWriter& w) { return std::to_string(w.daylightStateNow); }));
}

// RENAME, then the groups
void addRenameAndGroupKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(key(
        "RENAME",
        [](KeyReader& r, const std::string& v) {
            const auto comma = v.find(',');
            if (comma != std::string::npos)
                r.config.renames.addFromFile(v.substr(0, comma), v.substr(comma + 1));
        },
        [](const C& c) {
            Values lines;
            for (const auto& entry : c.renames.entries)
                if (!entry.oldKey.empty() && !entry.newName.empty())
                    lines.push_back(entry.oldKey + "," + entry.newName);
            return lines;
        }));
    rows.push_back(groupKey(
        "GROUP", [](KeyReader& r, std::size_t n, const std::string& v) { readGroupLine(r, n, v); },
        [](const GroupSettings& g) {
            std::string value = g.caption;
            for (const auto& entry : g.selectedCatalog)
                value += "," + entry;
            return value;
        }));
    rows.push_back(key(
        "ACTIVE_GROUP",
        [](KeyReader& r, const std::string& v) {
            int n = 0;
            if (readInt(v, n) && n >= 1 && n <= static_cast<int>(groupCount)) r.config.activeGroup = n;
        },
        [](const C& c) { return std::to_string(c.activeGroup); }));
    rows.push_back(groupKey(
        "PATHNAME_G",
        [](KeyReader& r, std::size_t n, const std::string& v) {
            r.config.groups[n - 1].elementFilePath = v;
            std::erase(r.report.unopenedElementFiles, n);
            if (!v.empty() && !r.canOpen(v)) r.report.unopenedElementFiles.push_back(n);
        },
        [](const GroupSettings& g) { return g.elementFilePath; }));
    rows.push_back(groupKey(
        "URL", [](KeyReader& r, std::size_t n, const std::string& v) { r.config.groups[n - 1].url = v; },
        [](const GroupSettings& g) { return g.url; }));
    rows.push_back(groupKey(
        "LOGIN_URL",
        [](KeyReader& r, std::size_t n, const std::string& v) { r.config.groups[n - 1].loginUrl = v; },
        [](const GroupSettings& g) { return g.loginUrl; }));
    rows.push_back(groupKey(
        "LOGIN_USERNAME",
        [](KeyReader& r, std::size_t n, const std::string& v) { r.config.groups[n - 1].loginUserName = v; },
        [](const GroupSettings& g) { return g.loginUserName; }));
    KeyRow loginPassword =
        groupKey("LOGIN_PASSWORD", readLoginPassword, [](const GroupSettings&) { return ""; });
    loginPassword.write = writeLoginPassword;
    rows.push_back(std::move(loginPassword));
}

// ORBIT_MODEL
void addOrbitModelKey(std::vector<KeyRow>& rows) {
    using C = Configuration;
    // Anything but SGP4 reads as the built-in model, the default; the key is written only for
    // SGP4, so that a file of the built-in model reads as before in every release.
    rows.push_back(key(
        "ORBIT_MODEL",
        [](KeyReader& r, const std::string& v) {
            r.config.orbitModel = v == "SGP4" ? OrbitModel::Sgp4 : OrbitModel::BuiltIn;
        },
        [](const C& c) { return when(c.orbitModel == OrbitModel::Sgp4, "SGP4"); }));
}

} // namespace orv::data::keys
