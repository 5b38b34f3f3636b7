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

using keys::languageKeywords;
using keys::SerialKeys;
using keys::serialKeys;

namespace {

struct KeywordName {
    RotatorInterface rotator;
    const char* keyword;
};
constexpr KeywordName rotatorKeywords[] = {
    {RotatorInterface::PourSat, "POURSAT"},   {RotatorInterface::FodTrack, "FODTRACK"},
    {RotatorInterface::Gs232, "GS232"},       {RotatorInterface::ProSisTel, "PROSISTEL"},
    {RotatorInterface::EasyComm, "EASYCOMM"}, {RotatorInterface::TrakBox, "TRAKBOX"},
    {RotatorInterface::Kct, "KCT"},           {RotatorInterface::M2Orion, "M2ORION"},
    {RotatorInterface::Egis, "EGIS"},         {RotatorInterface::Hamlib, "HAMLIB"},
};

RotatorInterface rotatorFromKeyword(const std::string& text) {
    for (const auto& k : rotatorKeywords)
        if (text == k.keyword) return k.rotator;
    return RotatorInterface::None;
}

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

// The group number of a key such as "GROUP3" or "URL10"; 0 when not 1..10.
std::size_t groupNumber(const std::string& key, std::size_t prefixLength) {
    int n = 0;
    if (!readInt(key.substr(prefixLength), n) || n < 1 || n > static_cast<int>(groupCount)) return 0;
    return static_cast<std::size_t>(n);
}

struct Reader {
    Configuration& config;
    const ReadEnvironment& environment;
    ReadReport& report;

    bool canOpen(const std::string& path) const {
        return environment.canOpen ? environment.canOpen(path) : fileReadable(path);
    }
    std::string decimal(const std::string& value) const {
        return normaliseDecimal(value, environment.decimalSeparator);
    }
    // A path that cannot be opened is reported and dropped.
    std::string testedPath(const std::string& value) {
        if (value.empty() || canOpen(value)) return value;
        report.messages.emplace_back(messages::cantOpenSatelliteFile);
        return {};
    }
};

void readGroupLine(Reader& r, std::size_t n, const std::string& value) {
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

// Rules of the keys that carry a group number ("GROUP3=", "URL10=", ...).
void readNumberedKey(Reader& r, const std::string& key, const std::string& value) {
    struct Prefix {
        const char* text;
        void (*apply)(Reader&, GroupSettings&, std::size_t, const std::string&);
    };
    static constexpr Prefix prefixes[] = {
        {"GROUP",
         [](Reader& r, GroupSettings&, std::size_t n, const std::string& v) { readGroupLine(r, n, v); }},
        {"PATHNAME_G",
         [](Reader& r, GroupSettings& g, std::size_t n, const std::string& v) {
             g.elementFilePath = v;
             std::erase(r.report.unopenedElementFiles, n);
             if (!v.empty() && !r.canOpen(v)) r.report.unopenedElementFiles.push_back(n);
         }},
        {"URL", [](Reader&, GroupSettings& g, std::size_t, const std::string& v) { g.url = v; }},
        {"LOGIN_URL", [](Reader&, GroupSettings& g, std::size_t, const std::string& v) { g.loginUrl = v; }},
        {"LOGIN_USERNAME",
         [](Reader&, GroupSettings& g, std::size_t, const std::string& v) { g.loginUserName = v; }},
        // A password kept in the clear by an older release; it moves to the secret store
        // at the next save.
        {"LOGIN_PASSWORD",
         [](Reader&, GroupSettings& g, std::size_t, const std::string& v) {
             if (!v.empty()) g.loginPassword = v;
         }},
    };
    for (const auto& prefix : prefixes) {
        const std::string text = prefix.text;
        if (key.compare(0, text.size(), text) != 0) continue;
        const std::size_t n = groupNumber(key, text.size());
        if (n == 0) return;
        prefix.apply(r, r.config.groups[n - 1], n, value);
        return;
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

// An EME frequency in GHz, kept only when it is a number in (0, 12].
void readEmeFrequency(Reader& r, std::string& target, const std::string& value) {
    long double ghz = 0;
    if (readDecimal(value, ghz) && ghz > 0 && ghz <= 12) target = r.decimal(value);
}

using RuleMap = std::unordered_map<std::string, std::function<void(Reader&, const std::string&)>>;

// The keys of one parallel-port interface, by suffix ("POURSAT", "FODTRACK").
void addParallelRules(RuleMap& rules, const std::string& suffix,
                      ParallelRotatorSettings Configuration::*member) {
    auto settings = [member](Reader& r) -> ParallelRotatorSettings& { return r.config.*member; };
    rules["LPT_" + suffix] = [=](Reader& r, const std::string& v) {
        int n = 0;
        settings(r).lptIndex = readInt(v, n) && n >= 0 && n <= 4 ? n : 0;
    };
    rules["ADLPT_" + suffix] = [=](Reader& r, const std::string& v) {
        settings(r).lptAddressText = parseHexAddress(v) ? v : std::string();
    };
    rules["STOP_" + suffix] = [=](Reader& r, const std::string& v) { settings(r).stopNorth = v == "N"; };
    rules["MAX_EL_" + suffix] = [=](Reader& r, const std::string& v) {
        settings(r).maxElevation180 = v == "180";
    };
    rules["AZ_" + suffix] = [=](Reader& r, const std::string& v) { settings(r).azimuth450 = v == "450"; };
    rules["STEP_" + suffix] = [=](Reader& r, const std::string& v) {
        settings(r).step = clampedInt(v, 0, 5, 1);
    };
    rules["CALAZ_" + suffix] = [=](Reader& r, const std::string& v) {
        if (!v.empty()) settings(r).calibrationAz = r.decimal(v);
    };
    rules["CALEL_" + suffix] = [=](Reader& r, const std::string& v) {
        if (!v.empty()) settings(r).calibrationEl = r.decimal(v);
    };
    rules["ZERO_" + suffix] = [=](Reader& r, const std::string& v) {
        if (!v.empty()) settings(r).zeroAz = r.decimal(v);
    };
    rules["TESTAZ_" + suffix] = [=](Reader& r, const std::string& v) {
        settings(r).testAz = clampedInt(v, 0, 450, 0);
    };
    rules["TESTEL_" + suffix] = [=](Reader& r, const std::string& v) {
        settings(r).testEl = clampedInt(v, 0, 180, 0);
    };
}

void addSerialRules(RuleMap& rules, const SerialKeys& keys) {
    const auto member = keys.member;
    auto settings = [member](Reader& r) -> SerialRotatorSettings& { return r.config.*member; };
    rules[keys.port] = [=](Reader& r, const std::string& v) { settings(r).port = v; };
    if (*keys.speed)
        rules[keys.speed] = [=](Reader& r, const std::string& v) {
            if (!v.empty()) settings(r).speed = v;
        };
    if (*keys.stop)
        rules[keys.stop] = [=](Reader& r, const std::string& v) { settings(r).stopNorth = v == "N"; };
    if (*keys.maxEl)
        rules[keys.maxEl] = [=](Reader& r, const std::string& v) {
            settings(r).maxElevation180 = v == "180";
        };
    const int low = keys.stepLow, high = keys.stepHigh, elRange = keys.elOffsetRange;
    rules[keys.step] = [=](Reader& r, const std::string& v) {
        settings(r).step = clampedInt(v, low, high, 1);
    };
    rules[keys.azOffset] = [=](Reader& r, const std::string& v) {
        settings(r).azOffset = clampedInt(v, -30, 30, 0);
    };
    rules[keys.elOffset] = [=](Reader& r, const std::string& v) {
        settings(r).elOffset = clampedInt(v, -elRange, elRange, 0);
    };
    rules[keys.testAz] = [=](Reader& r, const std::string& v) {
        settings(r).testAz = clampedInt(v, 0, 450, 0);
    };
    rules[keys.testEl] = [=](Reader& r, const std::string& v) {
        settings(r).testEl = clampedInt(v, 0, 180, 0);
    };
}

// A host name or address: no blanks or controls, at most a DNS name's length.
bool validHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    return std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return c > ' ' && c < 127 && c != '/' && c != '\\'; });
}

// The Hamlib rotator, the radio and the pass alerts.
void addNetworkRules(RuleMap& m) {
    m["HOST_ROTCTLD"] = [](Reader& r, const std::string& v) {
        if (validHost(v)) r.config.rotctld.host = v;
    };
    m["PORT_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.port = clampedInt(v, 1, 65535, 4533);
    };
    m["STOP_ROTCTLD"] = [](Reader& r, const std::string& v) { r.config.rotctld.stopNorth = v == "N"; };
    m["MAX_EL_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.maxElevation180 = v == "180";
    };
    m["STEP_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.step = clampedInt(v, 1, 50, 10);
    };
    m["AZOFFSET_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.azOffset = clampedInt(v, -30, 30, 0);
    };
    m["ELOFFSET_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.elOffset = clampedInt(v, -15, 15, 0);
    };
    m["TESTAZ_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.testAz = clampedInt(v, 0, 450, 0);
    };
    m["TESTEL_ROTCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rotctld.testEl = clampedInt(v, 0, 180, 0);
    };
    m["RIG"] = [](Reader& r, const std::string& v) { r.config.rigctld.enabled = v == "Y"; };
    m["HOST_RIGCTLD"] = [](Reader& r, const std::string& v) {
        if (validHost(v)) r.config.rigctld.host = v;
    };
    m["PORT_RIGCTLD"] = [](Reader& r, const std::string& v) {
        r.config.rigctld.port = clampedInt(v, 1, 65535, 4532);
    };
    m["STEP_RIG"] = [](Reader& r, const std::string& v) {
        r.config.rigctld.stepHz = clampedInt(v, 1, 10000, 10);
    };
    m["FOLLOW_RIG"] = [](Reader& r, const std::string& v) { r.config.rigctld.follow = v == "Y"; };
    m["NOTIFY"] = [](Reader& r, const std::string& v) { r.config.alerts.notify = v == "Y"; };
    m["ALERT_RUN"] = [](Reader& r, const std::string& v) { r.config.alerts.runCommand = v == "Y"; };
    m["ALERT_COMMAND"] = [](Reader& r, const std::string& v) { r.config.alerts.command = v; };
}

const RuleMap& readRules() {
    static const RuleMap rules = [] {
        RuleMap m;
        m["VERSION"] = [](Reader& r, const std::string& v) { r.config.fileVersion = v; };
        m["LANGUAGE"] = [](Reader& r, const std::string& v) {
            r.config.language = Language::English;
            for (const auto& l : languageKeywords)
                if (v == l.keyword) r.config.language = l.language;
        };
        m["WINDOW"] = [](Reader& r, const std::string& v) { r.config.windowNormal = v == "NORMAL"; };
        m["TRACKLINE"] = [](Reader& r, const std::string& v) { r.config.trackLine = v == "ON"; };
        m["SYNCHRO"] = [](Reader& r, const std::string& v) { r.config.synchro = v == "ON"; };
        m["TRACK_NOSTOP"] = [](Reader& r, const std::string& v) { r.config.trackNoStop = v == "YES"; };
        m["TRACK_STOP360"] = [](Reader& r, const std::string& v) { r.config.trackStop360 = v == "YES"; };
        m["CONFIRM_QUIT"] = [](Reader& r, const std::string& v) { r.config.noConfirmQuit = v == "YES"; };
        m["QRA_LOCATOR"] = [](Reader& r, const std::string& v) { r.config.qraLocator = v; };
        m["LATTITUDE"] = [](Reader& r, const std::string& v) {
            if (v.empty()) return;
            r.config.latitudeNorth = v[0] == 'N';
            r.config.latitudeText = r.decimal(v.substr(1));
        };
        m["LONGITUDE"] = [](Reader& r, const std::string& v) {
            if (v.empty()) return;
            r.config.longitudeWest = v[0] == 'W';
            r.config.longitudeText = r.decimal(v.substr(1));
        };
        m["ALTITUDE"] = [](Reader& r, const std::string& v) { r.config.altitudeText = r.decimal(v); };
        m["QRA_LOCATOR_DX"] = [](Reader& r, const std::string& v) {
            r.config.qraLocatorDx = v.empty() ? "      " : v;
        };
        m["LATTITUDE_DX"] = [](Reader& r, const std::string& v) { r.config.latitudeDxText = r.decimal(v); };
        m["LONGITUDE_DX"] = [](Reader& r, const std::string& v) { r.config.longitudeDxText = r.decimal(v); };
        m["ALTITUDE_DX"] = [](Reader& r, const std::string& v) { r.config.altitudeDxText = r.decimal(v); };
        m["ELEVATION"] = [](Reader& r, const std::string& v) {
            r.config.minElevation = clampedInt(v, -5, 20, 0);
        };
        m["LOCAL-UTC"] = [](Reader& r, const std::string& v) { r.config.localUtcText = v; };
        m["TIME_ZONE"] = [](Reader& r, const std::string& v) {
            int state = 0;
            r.config.timeZone = readInt(v, state) && state >= -1 ? state : -1;
        };
        m["SHOW_UTC"] = [](Reader& r, const std::string& v) { r.config.showUtc = v == "YES"; };
        m["SHOW_24H"] = [](Reader& r, const std::string& v) { r.config.show24h = v == "YES"; };
        m["ALARM"] = [](Reader& r, const std::string& v) { r.config.alarm = v == "ON"; };
        m["ALARM_LENGTH"] = [](Reader& r, const std::string& v) {
            r.config.alarmLength = clampedInt(v, 1, 60, 10);
        };
        m["PREVIEW"] = [](Reader& r, const std::string& v) { r.config.preview = v == "ON"; };
        m["PREVIEW_BEFORE"] = [](Reader& r, const std::string& v) {
            r.config.previewBefore = clampedInt(v, 1, 10, 5);
        };
        m["MAP_PATHNAME"] = [](Reader& r, const std::string& v) { r.config.mapPathName = v; };
        m["MAP_PATHNAME_180"] = [](Reader& r, const std::string& v) { r.config.mapPathName180 = v; };
        m["LAST_DXCC"] = [](Reader& r, const std::string& v) { r.config.lastDxcc = v; };
        m["RENAME"] = [](Reader& r, const std::string& v) {
            const auto comma = v.find(',');
            if (comma != std::string::npos)
                r.config.renames.addFromFile(v.substr(0, comma), v.substr(comma + 1));
        };
        m["ACTIVE_GROUP"] = [](Reader& r, const std::string& v) {
            int n = 0;
            if (readInt(v, n) && n >= 1 && n <= static_cast<int>(groupCount)) r.config.activeGroup = n;
        };
        m["ALARM_TLE"] = [](Reader& r, const std::string& v) {
            if (v == "1")
                r.config.alarmTle = true;
            else if (v == "0")
                r.config.alarmTle = false;
        };
        m["DELAY_TLE"] = [](Reader& r, const std::string& v) { setIntIfValid(v, r.config.delayTle); };
        m["AUTODWN"] = [](Reader& r, const std::string& v) { r.config.autoDownload = v == "1"; };
        m["DISPLAY"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.display, ListEnd::RestOfLine);
        };
        m["DISPLAY_INIT"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.displayInit, ListEnd::UpToComma);
        };
        m["RESIZE"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.resize, ListEnd::UpToComma);
        };
        m["DISPLAY_24H"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.display24h, ListEnd::UpToComma);
        };
        m["DISPLAY_SUN"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.displaySun, ListEnd::UpToComma);
        };
        m["DISPLAY_MOON"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.displayMoon, ListEnd::UpToComma);
        };
        m["DISPLAY_HF"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.displayHf, ListEnd::UpToComma);
        };
        m["DISPLAY_MAP"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.displayMap, ListEnd::RestOfLine);
        };
        m["DISPLAY_DX"] = [](Reader& r, const std::string& v) {
            readIntList(v, r.config.displayDx, ListEnd::Comma);
        };
        m["SEPDXCC"] = [](Reader& r, const std::string& v) {
            if (!v.empty()) r.config.sepDxcc = v;
        };
        m["ZOOM_MAP"] = [](Reader& r, const std::string& v) {
            for (const char* zoom : {"100", "125", "150", "175", "200"})
                if (v == zoom) r.config.zoomMap = std::stoi(v);
        };
        m["ANT"] = [](Reader& r, const std::string& v) { r.config.antenna = rotatorFromKeyword(v); };
        m["PARKING"] = [](Reader& r, const std::string& v) { r.config.parking = rotatorFromKeyword(v); };

        addParallelRules(m, "POURSAT", &Configuration::poursat);
        addParallelRules(m, "FODTRACK", &Configuration::fodtrack);
        for (const auto& keys : serialKeys)
            addSerialRules(m, keys);
        m["TKB_HOST"] = [](Reader& r, const std::string& v) { r.config.trakboxHost = v == "Y"; };
        m["STEP_KCT"] = [](Reader& r, const std::string& v) { r.config.kct.step = clampedInt(v, 0, 5, 1); };
        m["AZOFFSET_KCT"] = [](Reader& r, const std::string& v) {
            r.config.kct.azOffset = clampedInt(v, -30, 30, 0);
        };
        m["ELOFFSET_KCT"] = [](Reader& r, const std::string& v) {
            r.config.kct.elOffset = clampedInt(v, -15, 15, 0);
        };
        m["TESTAZ_KCT"] = [](Reader& r, const std::string& v) {
            r.config.kct.testAz = clampedInt(v, 0, 450, 0);
        };
        m["TESTEL_KCT"] = [](Reader& r, const std::string& v) {
            r.config.kct.testEl = clampedInt(v, 0, 180, 0);
        };
        m["MAX_EL_KCT"] = [](Reader& r, const std::string& v) { r.config.kct.maxElevation180 = v == "180"; };
        m["MOVENOW"] = [](Reader& r, const std::string& v) { r.config.kct.movenowDirectory = v; };
        addNetworkRules(m);

        m["CENTRE"] = [](Reader& r, const std::string& v) { setIntIfValid(v, r.config.mapCentre); };
        m["TRACE"] = [](Reader& r, const std::string& v) {
            if (v == "ON") r.config.trace = TraceMode::Trace;
        };
        m["TRACE+"] = [](Reader& r, const std::string& v) {
            if (v == "ON") r.config.trace = TraceMode::TracePlus;
        };
        m["TRACE-"] = [](Reader& r, const std::string& v) {
            if (v == "ON") r.config.trace = TraceMode::TraceMinus;
        };
        m["GRID"] = [](Reader& r, const std::string& v) { r.config.grid = v == "ON"; };
        m["SUN"] = [](Reader& r, const std::string& v) { r.config.sun = v == "ON"; };
        m["SUNPLUS"] = [](Reader& r, const std::string& v) { r.config.sunPlus = v == "ON"; };
        // The map offers 10, 20, 30 and 60 s; anything else would be a period it cannot show.
        m["REFRESH"] = [](Reader& r, const std::string& v) {
            int s = 0;
            r.config.refresh = readInt(v, s) && (s == 10 || s == 20 || s == 30 || s == 60) ? s : 10;
        };
        m["PENWIDTH"] = [](Reader& r, const std::string& v) {
            int w = 0;
            if (readInt(v, w) && w >= 1) r.config.penWidth = w;
        };
        m["STAYONTOP"] = [](Reader& r, const std::string& v) { r.config.stayOnTop = v == "ON"; };

        m["PRINTFONT"] = [](Reader& r, const std::string& v) { readPrintFont(r.config.printFont, v); };
        m["PRINTFONT24"] = [](Reader& r, const std::string& v) { readPrintFont(r.config.printFont24, v); };
        m["TCPIP_PORT"] = [](Reader& r, const std::string& v) { r.config.tcpPort = v; };
        m["IP_CHECKED"] = [](Reader& r, const std::string& v) { r.config.ipChecked.push_back(v); };
        for (std::size_t n = 1; n <= 6; ++n) {
            const std::size_t i = n - 1;
            m["FAV" + std::to_string(n) + "AZ"] = [i](Reader& r, const std::string& v) {
                setIntIfValid(v, r.config.favourites[i].azimuth);
            };
            m["FAV" + std::to_string(n) + "TXT"] = [i](Reader& r, const std::string& v) {
                r.config.favourites[i].label = v;
            };
        }
        m["MYLIST"] = [](Reader& r, const std::string& v) { r.config.myList = r.testedPath(v); };
        m["VERSTART"] = [](Reader& r, const std::string& v) { r.config.verStart = v == "1"; };
        m["VERSION_URL"] = [](Reader& r, const std::string& v) { r.config.releaseListUrl = v; };
        m["HTML"] = [](Reader& r, const std::string& v) { r.config.html = v == "1"; };
        // Anything but SGP4 is the built-in model, the default.
        m["ORBIT_MODEL"] = [](Reader& r, const std::string& v) {
            r.config.orbitModel = v == "SGP4" ? OrbitModel::Sgp4 : OrbitModel::BuiltIn;
        };
        m["UPLOAD"] = [](Reader& r, const std::string& v) { r.config.upload = v == "1"; };
        m["PIXEL"] = [](Reader& r, const std::string& v) { setIntIfValid(v, r.config.pixel); };
        m["HOST"] = [](Reader& r, const std::string& v) {
            if (!v.empty()) r.config.host = v;
        };
        m["HOSTDIR"] = [](Reader& r, const std::string& v) {
            if (!v.empty()) r.config.hostDir = v;
        };
        m["HOSTUSER"] = [](Reader& r, const std::string& v) {
            if (!v.empty()) r.config.hostUser = v;
        };
        m["HOSTPASS"] = [](Reader& r, const std::string& v) {
            if (!v.empty()) r.config.hostPass = v;
        };
        m["BROWSER_PERIOD"] = [](Reader& r, const std::string& v) {
            int s = 0;
            if (readInt(v, s) && s >= 1) r.config.browserPeriod = s;
        };
        m["NOCHECK"] = [](Reader& r, const std::string& v) { r.config.noCheck = v == "1"; };
        m["F_DOPPLER"] = [](Reader& r, const std::string& v) { readEmeFrequency(r, r.config.fDoppler, v); };
        m["FDX_DOPPLER"] = [](Reader& r, const std::string& v) {
            readEmeFrequency(r, r.config.fdxDoppler, v);
        };
        m["DX_EME"] = [](Reader& r, const std::string& v) {
            if (v.size() == 6) r.config.dxEme = v;
        };
        m["BIAS_EME"] = [](Reader& r, const std::string& v) {
            int bias = 0;
            if (!readInt(v, bias) || bias < 1)
                bias = 0;
            else if (bias < 50)
                bias = 50;
            else if (bias > 1200)
                bias = 1200;
            r.config.biasEme = bias;
        };
        m["FORM_MOON"] = [](Reader& r, const std::string& v) { r.config.formMoon = v == "1"; };
        return m;
    }();
    return rules;
}

} // namespace

std::string rotatorKeyword(RotatorInterface rotator) {
    for (const auto& k : rotatorKeywords)
        if (k.rotator == rotator) return k.keyword;
    return {};
}

std::optional<unsigned> parseHexAddress(const std::string& text) {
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
    return fileVersion.empty() || fileVersion[0] < '3' || fileVersion[0] > '9';
}

Configuration defaultConfiguration(const std::filesystem::path& programDirectory,
                                   const ScreenMetrics& screen) {
    Configuration config;
    const auto scaled = [&screen](int size) { return static_cast<int>(roundToInt(size * screen.scale)); };
    config.display = {screen.screenWidth - scaled(260), 0, 0, 0, 0, 0, scaled(screen.designedWidth),
                      scaled(screen.designedHeight)};
    config.displayInit = {scaled(440), scaled(683)};
    for (std::size_t n = 1; n <= groupCount; ++n)
        config.groups[n - 1].caption = "G" + std::to_string(n);
    config.groups[0].caption = "G1 - Amateur";
    config.groups[0].elementFilePath = (programDirectory / "amateur.txt").string();
    config.groups[0].url = "https://celestrak.org/NORAD/elements/amateur.txt";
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
    Reader reader{config, environment, report};
    const Configuration defaults = config;
    const auto& rules = readRules();
    // A file without "VERSION=" is of the legacy layout.
    config.fileVersion.clear();
    for (const auto& line : lines) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        const auto rule = rules.find(key);
        if (rule != rules.end())
            rule->second(reader, value);
        else
            readNumberedKey(reader, key, value);
    }
    fallBackOutOfRange(config, defaults);
    keepFirstOfEach(config.ipChecked);
    trier_rename(config.renames);
    return report;
}

StartFiles probeStartFiles(const std::filesystem::path& programDirectory) {
    std::error_code error;
    return StartFiles{std::filesystem::exists(programDirectory / configurationFileName, error),
                      std::filesystem::exists(programDirectory / "Orvantis.dat", error)};
}

ReadReport LoadConfiguration(Configuration& config, const std::filesystem::path& programDirectory,
                             bool iniExisted, const ReadEnvironment& environment) {
    if (!iniExisted) {
        trier_rename(config.renames);
        return {};
    }
    auto read = readRegularFile((programDirectory / configurationFileName).string());
    if (!std::holds_alternative<std::string>(read)) {
        // A file that is there but cannot be read holds the user's settings all the same:
        // it is reported, and this run never writes over it.
        ReadReport report;
        if (std::get<FileReadError>(read) != FileReadError::Missing) {
            config.existingFileUnreadable = true;
            report.messages.emplace_back(messages::iniUnreadable);
        }
        trier_rename(config.renames);
        return report;
    }
    return applyConfigurationLines(config, splitTextLines(std::get<std::string>(read)), environment);
}

SaveResult save_configuration(const Configuration& config, const std::filesystem::path& programDirectory,
                              SecretStore& secrets, int daylightStateNow) {
    SaveResult result;
    result.secretsStored = storeSecrets(config, secrets);
    if (config.existingFileUnreadable) {
        result.message = messages::iniKeptUnreadable;
        return result;
    }
    result.written = replaceFileAtomically(
        programDirectory / configurationFileName, programDirectory / configurationTempName,
        configurationLines(config, daylightStateNow), ReplaceOptions{true});
    if (!result.written) result.message = messages::cantCreateIni;
    return result;
}

} // namespace orv::data
