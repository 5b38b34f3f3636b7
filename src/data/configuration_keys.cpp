#include "configuration_keys.h"

#include "decimal_text.h"
#include "engine/station.h"
#include "engine/trimmed.h"
#include "field_rules.h"
#include "rotator/rotator_interfaces.h"
#include "text_file.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace orv::data {

std::string rotatorKeyword(RotatorInterface rotator) {
    if (rotator == RotatorInterface::None) return {};
    return rotator::descriptorOf(rotator).keyword;
}

namespace keys {

bool KeyReader::canOpen(const std::string& path) const {
    return environment.canOpen ? environment.canOpen(path) : fileReadable(path);
}

std::string KeyReader::decimal(const std::string& value) const {
    return normaliseDecimal(value, environment.decimalSeparator);
}

std::string KeyWriter::passwordInFile(const std::string& storeKey) const {
    const auto kept = clearPasswords.find(storeKey);
    return kept == clearPasswords.end() ? std::string{} : kept->second;
}

std::string KeyReader::testedPath(const std::string& value) {
    if (value.empty() || canOpen(value)) return value;
    report.messages.emplace_back(messages::cantOpenSatelliteFile);
    return {};
}

namespace {

// ---------------------------------------------------------------------------------
// Reading values

// Integer settings: clamped into their range, or the fallback when not a number.
int clampedInt(const std::string& value, int low, int high, int fallback) {
    int v = 0;
    if (!readInt(value, v)) return fallback;
    return std::clamp(v, low, high);
}

void setIntIfValid(const std::string& value, int& target) {
    int v = 0;
    if (readInt(value, v)) target = v;
}

// How the last value of an integer list ends.
enum class ListEnd { RestOfLine, UpToComma, Comma };

// Takes integers from left to right into values; stops at the first value that is
// missing its "," or is not an integer, keeping those already taken.
template <std::size_t N>
void readIntList(const std::string& text, std::array<int, N>& values, ListEnd lastEnd) {
    std::string rest = text;
    for (std::size_t i = 0; i < N; ++i) {
        const bool last = i + 1 == N;
        std::string token;
        if (!last || lastEnd == ListEnd::Comma) {
            const auto comma = rest.find(',');
            if (comma == std::string::npos || comma == 0) return;
            token = rest.substr(0, comma);
            rest.erase(0, comma + 1);
        } else if (lastEnd == ListEnd::UpToComma) {
            token = rest.substr(0, rest.find(','));
        } else {
            token = rest;
        }
        int v = 0;
        if (!readInt(token, v)) return;
        values[i] = v;
    }
}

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

void readPrintFont(PrintFont& font, const std::string& value) {
    const auto first = value.find(',');
    font.name = value.substr(0, first);
    if (first == std::string::npos) return;
    const auto second = value.find(',', first + 1);
    setIntIfValid(value.substr(first + 1, second == std::string::npos ? second : second - first - 1),
                  font.size);
    font.bold = font.italic = font.underline = font.strikeout = false;
    for (auto position = second; position != std::string::npos;) {
        const auto next = value.find(',', position + 1);
        const std::string word =
            value.substr(position + 1, next == std::string::npos ? next : next - position - 1);
        if (word == "BOLD")
            font.bold = true;
        else if (word == "ITALIC")
            font.italic = true;
        else if (word == "UNDERLINE")
            font.underline = true;
        else if (word == "STRIKEOUT")
            font.strikeout = true;
        position = next;
    }
}

// An EME frequency is kept only when usable.
void readEmeFrequency(KeyReader& r, std::string& target, const std::string& value) {
    if (emeFrequencyFromText(value)) target = r.decimal(value);
}

// ---------------------------------------------------------------------------------
// Writing values

template <std::size_t N> std::string joinInts(const std::array<int, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

std::string printFontText(const PrintFont& font) {
    std::string text = font.name + "," + std::to_string(font.size);
    if (font.bold) text += ",BOLD";
    if (font.italic) text += ",ITALIC";
    if (font.underline) text += ",UNDERLINE";
    if (font.strikeout) text += ",STRIKEOUT";
    return text;
}

const char* onOff(bool on) {
    return on ? "ON" : "OFF";
}

using Values = std::vector<std::string>;

Values values(std::string value) {
    return {std::move(value)};
}
Values values(const char* value) {
    return {value};
}
Values values(std::optional<std::string> value) {
    return value ? Values{*value} : Values{};
}
Values values(Values list) {
    return list;
}

// A value written only when the record holds something for it.
std::optional<std::string> when(bool written, std::string value) {
    return written ? std::optional<std::string>(std::move(value)) : std::nullopt;
}

// ---------------------------------------------------------------------------------
// Rows

// A member of the record, reached through nested members: field(c, &Configuration::kct, &KctSettings::step).
template <class Record, class... Path> auto& field(Record& record, Path... path) {
    return (record.*....*path);
}

// read(KeyReader&, value), or nullptr for a key that is only written; write(record) or
// write(KeyWriter) gives a text, a text or nothing (optional), or several texts.
template <class Read, class Write> KeyRow key(std::string name, Read read, Write write) {
    KeyRow row;
    row.key = std::move(name);
    if constexpr (!std::is_null_pointer_v<Read>)
        row.read = [read](KeyReader& r, std::size_t, const std::string& v) { read(r, v); };
    row.write = [write](const KeyWriter& w, std::size_t) {
        if constexpr (std::is_invocable_v<Write, const Configuration&>)
            return values(write(w.config));
        else
            return values(write(w));
    };
    return row;
}

// A key of each group, GROUP1..GROUP10 style: read(KeyReader&, group number, value),
// write(group) gives its value.
template <class Read, class Write> KeyRow groupKey(std::string prefix, Read read, Write write) {
    KeyRow row;
    row.key = std::move(prefix);
    row.numbered = groupCount;
    row.read = read;
    row.write = [write](const KeyWriter& w, std::size_t n) { return values(write(w.config.groups[n - 1])); };
    return row;
}

KeyRow banner(std::string text) {
    KeyRow row;
    row.key = std::move(text);
    return row;
}

// A key kept in the record as a yes/no: set when the value is `yes`; written as `yes` or
// `no`, or only when set when there is no `no`.
template <class... Path> KeyRow flagKey(const char* name, const char* yes, const char* no, Path... path) {
    return key(
        name, [=](KeyReader& r, const std::string& v) { field(r.config, path...) = v == yes; },
        [=](const Configuration& c) -> std::optional<std::string> {
            if (field(c, path...)) return yes;
            if (no) return no;
            return std::nullopt;
        });
}

// An integer kept in [low, high]; fallback when the value is not a number.
template <class... Path> KeyRow clampedKey(const char* name, int low, int high, int fallback, Path... path) {
    return key(
        name,
        [=](KeyReader& r, const std::string& v) {
            field(r.config, path...) = clampedInt(v, low, high, fallback);
        },
        [=](const Configuration& c) { return std::to_string(field(c, path...)); });
}

// An integer; a value that is not one leaves the setting as it was. With a floor, a
// value under it does too.
template <class... Path> KeyRow intKey(const char* name, std::optional<int> floor, Path... path) {
    return key(
        name,
        [=](KeyReader& r, const std::string& v) {
            int n = 0;
            if (readInt(v, n) && (!floor || n >= *floor)) field(r.config, path...) = n;
        },
        [=](const Configuration& c) { return std::to_string(field(c, path...)); });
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

// A text read and written as it stands.
template <class... Path> KeyRow textKey(const char* name, Path... path) {
    return key(
        name, [=](KeyReader& r, const std::string& v) { field(r.config, path...) = v; },
        [=](const Configuration& c) { return field(c, path...); });
}

// A decimal number kept as text with the system's separator.
template <class... Path> KeyRow decimalKey(const char* name, Path... path) {
    return key(
        name, [=](KeyReader& r, const std::string& v) { field(r.config, path...) = r.decimal(v); },
        [=](const Configuration& c) { return field(c, path...); });
}

template <std::size_t N>
KeyRow intListKey(const char* name, std::array<int, N> Configuration::*member, ListEnd lastEnd,
                  const char* ending = "") {
    return key(
        name, [=](KeyReader& r, const std::string& v) { readIntList(v, r.config.*member, lastEnd); },
        [=](const Configuration& c) { return joinInts(c.*member) + ending; });
}

// "PARKING=" goes with the interface it names, in that interface's section; its first
// place reads it.
KeyRow parkingKey(RotatorInterface rotator, bool reads) {
    auto write = [rotator](const Configuration& c) {
        return when(c.parking == rotator, rotatorKeyword(rotator));
    };
    if (reads)
        return key(
            "PARKING",
            [](KeyReader& r, const std::string& v) { r.config.parking = rotator::interfaceOfKeyword(v); },
            write);
    return key("PARKING", nullptr, write);
}

// Key names of the control-law settings an interface shares with the others.
struct LawKeyNames {
    const char* step;
    const char* azOffset;
    const char* elOffset;
    const char* testAz;
    const char* testEl;
};

// The step, offsets and test position of an interface, in the ranges of its descriptor.
template <class Record>
void addLawKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& rotator,
                const LawKeyNames& names, Record Configuration::*record) {
    using rotator::azimuthOffsetRange, rotator::testAzimuthRange, rotator::testElevationRange;
    rows.push_back(clampedKey(names.step, rotator.minStepLow, rotator.minStepHigh, rotator.defaultStep,
                              record, &Record::step));
    rows.push_back(clampedKey(names.azOffset, azimuthOffsetRange.low, azimuthOffsetRange.high, 0, record,
                              &Record::azOffset));
    rows.push_back(clampedKey(names.elOffset, -rotator.elOffsetRange, rotator.elOffsetRange, 0, record,
                              &Record::elOffset));
    rows.push_back(
        clampedKey(names.testAz, testAzimuthRange.low, testAzimuthRange.high, 0, record, &Record::testAz));
    rows.push_back(clampedKey(names.testEl, testElevationRange.low, testElevationRange.high, 0, record,
                              &Record::testEl));
}

void addParallelKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& card) {
    using P = ParallelRotatorSettings;
    const auto member = card.cardSettings;
    const std::string suffix = card.keyword;
    const auto name = [&suffix](const char* prefix) { return std::string(prefix) + suffix; };
    rows.push_back(banner(card.section));
    rows.push_back(key(
        name("LPT_"),
        [=](KeyReader& r, const std::string& v) {
            int n = 0;
            (r.config.*member).lptIndex = readInt(v, n) && n >= 0 && n <= 4 ? n : 0;
        },
        [=](const Configuration& c) { return std::to_string((c.*member).lptIndex); }));
    rows.push_back(key(
        name("ADLPT_"),
        [=](KeyReader& r, const std::string& v) {
            (r.config.*member).lptAddressText = parseHexAddress(v) ? v : std::string();
        },
        [=](const Configuration& c) {
            return when(!(c.*member).lptAddressText.empty(), (c.*member).lptAddressText);
        }));
    // The key names are built at run time here, so the rows are spelled out.
    const auto flag = [&](const char* prefix, const char* yes, const char* no, bool P::*setting) {
        rows.push_back(key(
            name(prefix), [=](KeyReader& r, const std::string& v) { r.config.*member.*setting = v == yes; },
            [=](const Configuration& c) -> std::optional<std::string> {
                if (c.*member.*setting) return yes;
                return no ? std::optional<std::string>(no) : std::nullopt;
            }));
    };
    const auto clamped = [&](const char* prefix, int low, int high, int fallback, int P::*setting) {
        rows.push_back(key(
            name(prefix),
            [=](KeyReader& r, const std::string& v) {
                r.config.*member.*setting = clampedInt(v, low, high, fallback);
            },
            [=](const Configuration& c) { return std::to_string(c.*member.*setting); }));
    };
    const auto decimal = [&](const char* prefix, std::string P::*setting) {
        rows.push_back(key(
            name(prefix),
            [=](KeyReader& r, const std::string& v) {
                if (!v.empty()) r.config.*member.*setting = r.decimal(v);
            },
            [=](const Configuration& c) { return c.*member.*setting; }));
    };
    flag("STOP_", "N", "S", &P::stopNorth);
    flag("MAX_EL_", "180", "90", &P::maxElevation180);
    flag("AZ_", "450", nullptr, &P::azimuth450);
    clamped("STEP_", card.minStepLow, card.minStepHigh, card.defaultStep, &P::step);
    decimal("CALAZ_", &P::calibrationAz);
    decimal("CALEL_", &P::calibrationEl);
    decimal("ZERO_", &P::zeroAz);
    clamped("TESTAZ_", rotator::testAzimuthRange.low, rotator::testAzimuthRange.high, 0, &P::testAz);
    clamped("TESTEL_", rotator::testElevationRange.low, rotator::testElevationRange.high, 0, &P::testEl);
    // The first interface of the file reads "PARKING=".
    rows.push_back(parkingKey(card.rotator, &card == rotator::interfaceTable().data()));
}

void addSerialKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& serial) {
    using S = SerialRotatorSettings;
    const auto member = serial.serialSettings;
    const rotator::SerialKeyNames& keys = serial.keys;
    rows.push_back(banner(serial.section));
    rows.push_back(key(
        keys.port, [=](KeyReader& r, const std::string& v) { (r.config.*member).port = v; },
        [=](const Configuration& c) { return when(!(c.*member).port.empty(), (c.*member).port); }));
    if (*keys.speed)
        rows.push_back(key(
            keys.speed,
            [=](KeyReader& r, const std::string& v) {
                if (!v.empty()) (r.config.*member).speed = v;
            },
            [=](const Configuration& c) { return (c.*member).speed; }));
    if (*keys.stop) rows.push_back(flagKey(keys.stop, "N", "S", member, &S::stopNorth));
    if (*keys.maxEl) rows.push_back(flagKey(keys.maxEl, "180", "90", member, &S::maxElevation180));
    addLawKeys(rows, serial, {keys.step, keys.azOffset, keys.elOffset, keys.testAz, keys.testEl}, member);
    rows.push_back(parkingKey(serial.rotator, false));
    if (serial.quit) rows.push_back(flagKey("TKB_HOST", "Y", "N", &Configuration::trakboxHost));
}

void addKctKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& kct) {
    rows.push_back(banner(kct.section));
    addLawKeys(rows, kct, {"STEP_KCT", "AZOFFSET_KCT", "ELOFFSET_KCT", "TESTAZ_KCT", "TESTEL_KCT"},
               &Configuration::kct);
    rows.push_back(parkingKey(kct.rotator, false));
    rows.push_back(flagKey("MAX_EL_KCT", "180", "90", &Configuration::kct, &KctSettings::maxElevation180));
    rows.push_back(textKey("MOVENOW", &Configuration::kct, &KctSettings::movenowDirectory));
}

void addRotctldKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& hamlib) {
    using R = RotctldSettings;
    rows.push_back(banner(hamlib.section));
    rows.push_back(key(
        "HOST_ROTCTLD",
        [](KeyReader& r, const std::string& v) {
            if (isHostName(v)) r.config.rotctld.host = v;
        },
        [](const Configuration& c) { return c.rotctld.host; }));
    rows.push_back(clampedKey("PORT_ROTCTLD", 1, 65535, 4533, &Configuration::rotctld, &R::port));
    rows.push_back(flagKey("STOP_ROTCTLD", "N", "S", &Configuration::rotctld, &R::stopNorth));
    rows.push_back(flagKey("MAX_EL_ROTCTLD", "180", "90", &Configuration::rotctld, &R::maxElevation180));
    addLawKeys(rows, hamlib,
               {"STEP_ROTCTLD", "AZOFFSET_ROTCTLD", "ELOFFSET_ROTCTLD", "TESTAZ_ROTCTLD", "TESTEL_ROTCTLD"},
               &Configuration::rotctld);
    rows.push_back(parkingKey(hamlib.rotator, false));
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

std::vector<KeyRow> allKeys() {
    using C = Configuration;
    std::vector<KeyRow> rows;
    rows.push_back(banner(std::string("[ORVANTIS V") + programVersion + " DX]"));
    rows.push_back(key(
        "VERSION", [](KeyReader& r, const std::string& v) { r.config.fileVersion = v; },
        [](const C&) { return programVersion; }));
    rows.push_back(key(
        "LANGUAGE",
        [](KeyReader& r, const std::string& v) {
            r.config.language = Language::English;
            for (const auto& l : languageKeywords)
                if (v == l.keyword) r.config.language = l.language;
        },
        [](const C& c) { return languageKeywords[static_cast<int>(c.language)].keyword; }));
    rows.push_back(flagKey("WINDOW", "NORMAL", "REDUCED", &C::windowNormal));
    rows.push_back(flagKey("TRACKLINE", "ON", "OFF", &C::trackLine));
    rows.push_back(flagKey("SYNCHRO", "ON", "OFF", &C::synchro));
    rows.push_back(flagKey("TRACK_NOSTOP", "YES", nullptr, &C::trackNoStop));
    rows.push_back(flagKey("TRACK_STOP360", "YES", nullptr, &C::trackStop360));
    rows.push_back(flagKey("CONFIRM_QUIT", "YES", nullptr, &C::noConfirmQuit));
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
    rows.push_back(flagKey("SHOW_UTC", "YES", "NO", &C::showUtc));
    rows.push_back(flagKey("SHOW_24H", "YES", "NO", &C::show24h));
    rows.push_back(flagKey("ALARM", "ON", "OFF", &C::alarm));
    rows.push_back(clampedKey("ALARM_LENGTH", 1, 60, 10, &C::alarmLength));
    rows.push_back(flagKey("PREVIEW", "ON", "OFF", &C::preview));
    rows.push_back(clampedKey("PREVIEW_BEFORE", 1, 10, 5, &C::previewBefore));
    rows.push_back(textKey("MAP_PATHNAME", &C::mapPathName));
    rows.push_back(textKey("MAP_PATHNAME_180", &C::mapPathName180));
    rows.push_back(key(
        "LAST_DXCC", [](KeyReader& r, const std::string& v) { r.config.lastDxcc = v; },
        [](const C& c) { return when(!c.lastDxcc.empty(), c.lastDxcc); }));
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
    rows.push_back(key(
        "ALARM_TLE",
        [](KeyReader& r, const std::string& v) {
            if (v == "1")
                r.config.alarmTle = true;
            else if (v == "0")
                r.config.alarmTle = false;
        },
        [](const C& c) { return c.alarmTle ? "1" : "0"; }));
    rows.push_back(intKey("DELAY_TLE", std::nullopt, &C::delayTle));
    rows.push_back(flagKey("AUTODWN", "1", "0", &C::autoDownload));
    rows.push_back(intListKey("DISPLAY", &C::display, ListEnd::RestOfLine));
    rows.push_back(intListKey("DISPLAY_INIT", &C::displayInit, ListEnd::UpToComma));
    rows.push_back(intListKey("RESIZE", &C::resize, ListEnd::UpToComma));
    rows.push_back(intListKey("DISPLAY_24H", &C::display24h, ListEnd::UpToComma));
    rows.push_back(intListKey("DISPLAY_SUN", &C::displaySun, ListEnd::UpToComma));
    rows.push_back(intListKey("DISPLAY_MOON", &C::displayMoon, ListEnd::UpToComma));
    rows.push_back(intListKey("DISPLAY_HF", &C::displayHf, ListEnd::UpToComma));
    rows.push_back(intListKey("DISPLAY_MAP", &C::displayMap, ListEnd::RestOfLine));
    rows.push_back(intListKey("DISPLAY_DX", &C::displayDx, ListEnd::Comma, ","));
    rows.push_back(key(
        "SEPDXCC",
        [](KeyReader& r, const std::string& v) {
            if (!v.empty()) r.config.sepDxcc = v;
        },
        [](const C& c) { return when(c.sepDxcc != "\t", c.sepDxcc); }));
    rows.push_back(key(
        "ZOOM_MAP",
        [](KeyReader& r, const std::string& v) {
            for (const char* zoom : {"100", "125", "150", "175", "200"})
                if (v == zoom) r.config.zoomMap = std::stoi(v);
        },
        [](const C& c) { return std::to_string(c.zoomMap); }));
    rows.push_back(key(
        "ANT", [](KeyReader& r, const std::string& v) { r.config.antenna = rotator::interfaceOfKeyword(v); },
        [](const C& c) { return rotatorKeyword(c.antenna); }));

    for (const rotator::InterfaceDescriptor& rotator : rotator::interfaceTable()) {
        switch (rotator.link) {
        case rotator::LinkKind::Parallel:
            addParallelKeys(rows, rotator);
            break;
        case rotator::LinkKind::Serial:
            addSerialKeys(rows, rotator);
            break;
        case rotator::LinkKind::Program:
            addKctKeys(rows, rotator);
            break;
        case rotator::LinkKind::Network:
            addRotctldKeys(rows, rotator);
            break;
        }
    }
    rows.push_back(banner("[RADIO]"));
    rows.push_back(flagKey("RIG", "Y", "N", &C::rigctld, &RigctldSettings::enabled));
    rows.push_back(key(
        "HOST_RIGCTLD",
        [](KeyReader& r, const std::string& v) {
            if (isHostName(v)) r.config.rigctld.host = v;
        },
        [](const C& c) { return c.rigctld.host; }));
    rows.push_back(clampedKey("PORT_RIGCTLD", 1, 65535, 4532, &C::rigctld, &RigctldSettings::port));
    rows.push_back(clampedKey("STEP_RIG", 1, 10000, 10, &C::rigctld, &RigctldSettings::stepHz));
    rows.push_back(flagKey("FOLLOW_RIG", "Y", "N", &C::rigctld, &RigctldSettings::follow));
    rows.push_back(banner("[ALERTS]"));
    rows.push_back(flagKey("NOTIFY", "Y", "N", &C::alerts, &AlertSettings::notify));
    rows.push_back(flagKey("ALERT_RUN", "Y", "N", &C::alerts, &AlertSettings::runCommand));
    rows.push_back(textKey("ALERT_COMMAND", &C::alerts, &AlertSettings::command));

    rows.push_back(banner("[MAP]"));
    rows.push_back(intKey("CENTRE", std::nullopt, &C::mapCentre));
    // Three keys for one mode: each written ON or OFF, read only when ON. (The lambdas
    // copy the bindings by name: clang before 16 cannot capture a structured binding.)
    for (const auto& [name, mode] :
         {std::pair{"TRACE", TraceMode::Trace}, std::pair{"TRACE+", TraceMode::TracePlus},
          std::pair{"TRACE-", TraceMode::TraceMinus}})
        rows.push_back(key(
            name,
            [mode = mode](KeyReader& r, const std::string& v) {
                if (v == "ON") r.config.trace = mode;
            },
            [mode = mode](const C& c) { return onOff(c.trace == mode); }));
    rows.push_back(flagKey("GRID", "ON", "OFF", &C::grid));
    rows.push_back(flagKey("SUN", "ON", "OFF", &C::sun));
    rows.push_back(flagKey("SUNPLUS", "ON", "OFF", &C::sunPlus));
    // The map offers 10, 20, 30 and 60 s; anything else would be a period it cannot show.
    rows.push_back(key(
        "REFRESH",
        [](KeyReader& r, const std::string& v) {
            int s = 0;
            r.config.refresh = readInt(v, s) && (s == 10 || s == 20 || s == 30 || s == 60) ? s : 10;
        },
        [](const C& c) { return std::to_string(c.refresh); }));
    rows.push_back(intKey("PENWIDTH", 1, &C::penWidth));
    rows.push_back(flagKey("STAYONTOP", "ON", nullptr, &C::stayOnTop));

    rows.push_back(key(
        "PRINTFONT", [](KeyReader& r, const std::string& v) { readPrintFont(r.config.printFont, v); },
        [](const C& c) { return printFontText(c.printFont); }));
    rows.push_back(key(
        "PRINTFONT24", [](KeyReader& r, const std::string& v) { readPrintFont(r.config.printFont24, v); },
        [](const C& c) { return printFontText(c.printFont24); }));
    rows.push_back(key(
        "TCPIP_PORT", [](KeyReader& r, const std::string& v) { r.config.tcpPort = v; },
        [](const C& c) { return when(!c.tcpPort.empty(), c.tcpPort); }));
    rows.push_back(key(
        "IP_CHECKED", [](KeyReader& r, const std::string& v) { r.config.ipChecked.push_back(v); },
        [](const C& c) { return c.ipChecked; }));
    for (std::size_t n = 1; n <= 6; ++n) {
        const std::size_t i = n - 1;
        rows.push_back(key(
            "FAV" + std::to_string(n) + "AZ",
            [i](KeyReader& r, const std::string& v) { setIntIfValid(v, r.config.favourites[i].azimuth); },
            [i](const C& c) { return std::to_string(c.favourites[i].azimuth); }));
        rows.push_back(key(
            "FAV" + std::to_string(n) + "TXT",
            [i](KeyReader& r, const std::string& v) { r.config.favourites[i].label = v; },
            [i](const C& c) { return c.favourites[i].label; }));
    }
    rows.push_back(key(
        "MYLIST", [](KeyReader& r, const std::string& v) { r.config.myList = r.testedPath(v); },
        [](const C& c) { return when(!c.myList.empty(), c.myList); }));
    rows.push_back(flagKey("VERSTART", "1", "0", &C::verStart));
    rows.push_back(key(
        "VERSION_URL", [](KeyReader& r, const std::string& v) { r.config.releaseListUrl = v; },
        [](const C& c) { return when(!c.releaseListUrl.empty(), c.releaseListUrl); }));
    rows.push_back(flagKey("HTML", "1", nullptr, &C::html));
    rows.push_back(flagKey("UPLOAD", "1", nullptr, &C::upload));
    rows.push_back(intKey("PIXEL", std::nullopt, &C::pixel));
    // The web page's host settings: an empty value keeps the default, and is not written.
    for (const auto& [name, member] : {std::pair{"HOST", &C::host}, std::pair{"HOSTDIR", &C::hostDir},
                                       std::pair{"HOSTUSER", &C::hostUser}})
        rows.push_back(key(
            name,
            [member = member](KeyReader& r, const std::string& v) {
                if (!v.empty()) r.config.*member = v;
            },
            [member = member](const C& c) { return when(!(c.*member).empty(), c.*member); }));
    // The host's password lives in the secret store; one kept in the clear by an older
    // release is read and moves to the store at the next save that finds one.
    KeyRow hostPass = key(
        "HOSTPASS",
        [](KeyReader& r, const std::string& v) {
            if (v.empty()) return;
            r.config.hostPass = v;
            r.config.passwordsInClear[hostPassKey] = v;
        },
        [](const C&) { return Values{}; });
    hostPass.write = [](const KeyWriter& w, std::size_t) {
        const std::string kept = w.passwordInFile(hostPassKey);
        return kept.empty() ? Values{} : Values{kept};
    };
    rows.push_back(std::move(hostPass));
    rows.push_back(intKey("BROWSER_PERIOD", 1, &C::browserPeriod));
    rows.push_back(flagKey("NOCHECK", "1", nullptr, &C::noCheck));
    rows.push_back(key(
        "F_DOPPLER", [](KeyReader& r, const std::string& v) { readEmeFrequency(r, r.config.fDoppler, v); },
        [](const C& c) { return c.fDoppler; }));
    rows.push_back(key(
        "FDX_DOPPLER",
        [](KeyReader& r, const std::string& v) { readEmeFrequency(r, r.config.fdxDoppler, v); },
        [](const C& c) { return c.fdxDoppler; }));
    rows.push_back(key(
        "DX_EME",
        [](KeyReader& r, const std::string& v) {
            if (locatorToCoordinates(v)) r.config.dxEme = v;
        },
        [](const C& c) { return when(!c.dxEme.empty(), c.dxEme); }));
    rows.push_back(key(
        "BIAS_EME",
        [](KeyReader& r, const std::string& v) {
            int bias = 0;
            if (!readInt(v, bias) || bias < 1)
                bias = 0;
            else if (bias < 50)
                bias = 50;
            else if (bias > 1200)
                bias = 1200;
            r.config.biasEme = bias;
        },
        [](const C& c) { return std::to_string(c.biasEme); }));
    rows.push_back(flagKey("FORM_MOON", "1", "0", &C::formMoon));
    // Anything but SGP4 reads as the built-in model, the default; the key is written only for
    // SGP4, so that a file of the built-in model reads as before in every release.
    rows.push_back(key(
        "ORBIT_MODEL",
        [](KeyReader& r, const std::string& v) {
            r.config.orbitModel = v == "SGP4" ? OrbitModel::Sgp4 : OrbitModel::BuiltIn;
        },
        [](const C& c) { return when(c.orbitModel == OrbitModel::Sgp4, "SGP4"); }));
    return rows;
}

} // namespace

const std::vector<KeyRow>& configurationKeys() {
    static const std::vector<KeyRow> rows = allKeys();
    return rows;
}

} // namespace keys
} // namespace orv::data
