#include "configuration.h"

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

struct KeywordName {
    RotatorInterface rotator;
    const char* keyword;
};
constexpr KeywordName rotatorKeywords[] = {
    {RotatorInterface::PourSat, "POURSAT"},   {RotatorInterface::FodTrack, "FODTRACK"},
    {RotatorInterface::Gs232, "GS232"},       {RotatorInterface::ProSisTel, "PROSISTEL"},
    {RotatorInterface::EasyComm, "EASYCOMM"}, {RotatorInterface::TrakBox, "TRAKBOX"},
    {RotatorInterface::Kct, "KCT"},           {RotatorInterface::M2Orion, "M2ORION"},
    {RotatorInterface::Egis, "EGIS"},
};

RotatorInterface rotatorFromKeyword(const std::string& text) {
    for (const auto& k : rotatorKeywords)
        if (text == k.keyword) return k.rotator;
    return RotatorInterface::None;
}

struct LanguageName {
    Language language;
    const char* keyword;
};
constexpr LanguageName languageKeywords[] = {
    {Language::English, "ENGLISH"}, {Language::Spanish, "SPANISH"}, {Language::French, "FRENCH"},
    {Language::Deutsch, "DEUTSCH"}, {Language::Italian, "ITALIAN"},
};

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

template <std::size_t N> std::string joinInts(const std::array<int, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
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

std::string printFontText(const PrintFont& font) {
    std::string text = font.name + "," + std::to_string(font.size);
    if (font.bold) text += ",BOLD";
    if (font.italic) text += ",ITALIC";
    if (font.underline) text += ",UNDERLINE";
    if (font.strikeout) text += ",STRIKEOUT";
    return text;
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

// Key names of one serial interface; an empty name means the interface has no such key.
struct SerialKeys {
    SerialRotatorSettings Configuration::*member;
    const char* banner;
    const char* port;
    const char* speed;
    const char* stop;
    const char* maxEl;
    const char* step;
    int stepLow, stepHigh;
    const char* azOffset;
    const char* elOffset;
    int elOffsetRange;
    const char* testAz;
    const char* testEl;
    RotatorInterface rotator;
};

const SerialKeys serialKeys[] = {
    {&Configuration::gs232, "[GS-232]", "PORT_GS232", "BAUD_GS232", "STOP_GS232", "MAX_EL_GS232",
     "STEP_GS232", 0, 5, "AZOFFSET_GS", "ELOFFSET_GS", 15, "TESTAZ_GS232", "TESTEL_GS232",
     RotatorInterface::Gs232},
    {&Configuration::prosistel, "[PROSISTEL]", "PORT_PROSISTEL", "", "STOP_PROSISTEL", "MAX_EL_PROSISTEL",
     "STEP_PROSISTEL", 0, 5, "AZOFFSET_PROSISTEL", "ELOFFSET_PROSISTEL", 15, "TESTAZ_PROSISTEL",
     "TESTEL_PROSISTEL", RotatorInterface::ProSisTel},
    {&Configuration::easycomm, "[EASYCOMM]", "PORT_EASYCOMM", "BAUD_EASYCOMM", "STOP_EASYCOMM",
     "MAX_EL_EASYCOMM", "STEP_EASYCOMM", 0, 5, "AZOFFSET_EASY", "ELOFFSET_EASY", 15, "TESTAZ_EASYCOMM",
     "TESTEL_EASYCOMM", RotatorInterface::EasyComm},
    {&Configuration::m2orion, "[M2ORION]", "PORT_M2ORION", "", "STOP_M2ORION", "MAX_EL_M2ORION",
     "STEP_M2ORION", 1, 50, "AZOFFSET_M2ORION", "ELOFFSET_M2ORION", 15, "TESTAZ_M2ORION", "TESTEL_M2ORION",
     RotatorInterface::M2Orion},
    {&Configuration::egis, "[EGIS]", "PORT_EGIS", "", "STOP_EGIS", "MAX_EL_EGIS", "STEP_EGIS", 1, 50,
     "AZOFFSET_EGIS", "ELOFFSET_EGIS", 45, "TESTAZ_EGIS", "TESTEL_EGIS", RotatorInterface::Egis},
    {&Configuration::trakbox, "[TRAKBOX]", "PORT_TKB", "", "", "", "STEP_TKB", 0, 5, "AZOFFSET_TKB",
     "ELOFFSET_TKB", 15, "TESTAZ_TKB", "TESTEL_TKB", RotatorInterface::TrakBox},
};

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

// Values never carry a line end, which would start a line of their own.
std::string oneLine(std::string value) {
    std::replace(value.begin(), value.end(), '\r', ' ');
    std::replace(value.begin(), value.end(), '\n', ' ');
    return value;
}

const char* onOff(bool on) {
    return on ? "ON" : "OFF";
}
const char* yesNo(bool yes) {
    return yes ? "YES" : "NO";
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

std::vector<std::string> configurationLines(const Configuration& c, int daylightStateNow) {
    std::vector<std::string> lines;
    const auto put = [&lines](const std::string& key, const std::string& value) {
        lines.push_back(key + "=" + oneLine(value));
    };
    lines.push_back(std::string("[ORVANTIS V") + programVersion + " DX]");
    put("VERSION", programVersion);
    put("LANGUAGE", languageKeywords[static_cast<int>(c.language)].keyword);
    put("WINDOW", c.windowNormal ? "NORMAL" : "REDUCED");
    put("TRACKLINE", onOff(c.trackLine));
    put("SYNCHRO", onOff(c.synchro));
    if (c.trackNoStop) put("TRACK_NOSTOP", "YES");
    if (c.trackStop360) put("TRACK_STOP360", "YES");
    if (c.noConfirmQuit) put("CONFIRM_QUIT", "YES");
    put("QRA_LOCATOR", c.qraLocator);
    put("LATTITUDE", (c.latitudeNorth ? "N" : "S") + c.latitudeText);
    put("LONGITUDE", (c.longitudeWest ? "W" : "E") + c.longitudeText);
    put("ALTITUDE", c.altitudeText);
    put("QRA_LOCATOR_DX", c.qraLocatorDx);
    put("LATTITUDE_DX", c.latitudeDxText);
    put("LONGITUDE_DX", c.longitudeDxText);
    put("ALTITUDE_DX", c.altitudeDxText);
    put("ELEVATION", std::to_string(c.minElevation));
    put("LOCAL-UTC", c.localUtcText);
    put("TIME_ZONE", std::to_string(daylightStateNow));
    put("SHOW_UTC", yesNo(c.showUtc));
    put("SHOW_24H", yesNo(c.show24h));
    put("ALARM", onOff(c.alarm));
    put("ALARM_LENGTH", std::to_string(c.alarmLength));
    put("PREVIEW", onOff(c.preview));
    put("PREVIEW_BEFORE", std::to_string(c.previewBefore));
    put("MAP_PATHNAME", c.mapPathName);
    put("MAP_PATHNAME_180", c.mapPathName180);
    if (!c.lastDxcc.empty()) put("LAST_DXCC", c.lastDxcc);
    for (const auto& entry : c.renames.entries)
        if (!entry.oldKey.empty() && !entry.newName.empty())
            put("RENAME", entry.oldKey + "," + entry.newName);
    for (std::size_t n = 1; n <= groupCount; ++n) {
        const auto& group = c.groups[n - 1];
        std::string value = group.caption;
        for (const auto& entry : group.selectedCatalog)
            value += "," + entry;
        put("GROUP" + std::to_string(n), value);
    }
    put("ACTIVE_GROUP", std::to_string(c.activeGroup));
    for (std::size_t n = 1; n <= groupCount; ++n)
        put("PATHNAME_G" + std::to_string(n), c.groups[n - 1].elementFilePath);
    for (std::size_t n = 1; n <= groupCount; ++n)
        put("URL" + std::to_string(n), c.groups[n - 1].url);
    for (std::size_t n = 1; n <= groupCount; ++n)
        put("LOGIN_URL" + std::to_string(n), c.groups[n - 1].loginUrl);
    for (std::size_t n = 1; n <= groupCount; ++n)
        put("LOGIN_USERNAME" + std::to_string(n), c.groups[n - 1].loginUserName);
    // Passwords live in the secret store; the keys stay, empty, so older releases read them as "none".
    for (std::size_t n = 1; n <= groupCount; ++n)
        put("LOGIN_PASSWORD" + std::to_string(n), "");
    put("ALARM_TLE", c.alarmTle ? "1" : "0");
    put("DELAY_TLE", std::to_string(c.delayTle));
    put("AUTODWN", c.autoDownload ? "1" : "0");
    put("DISPLAY", joinInts(c.display));
    put("DISPLAY_INIT", joinInts(c.displayInit));
    put("RESIZE", joinInts(c.resize));
    put("DISPLAY_24H", joinInts(c.display24h));
    put("DISPLAY_SUN", joinInts(c.displaySun));
    put("DISPLAY_MOON", joinInts(c.displayMoon));
    put("DISPLAY_HF", joinInts(c.displayHf));
    put("DISPLAY_MAP", joinInts(c.displayMap));
    put("DISPLAY_DX", joinInts(c.displayDx) + ",");
    if (c.sepDxcc != "\t") put("SEPDXCC", c.sepDxcc);
    put("ZOOM_MAP", std::to_string(c.zoomMap));
    put("ANT", rotatorKeyword(c.antenna));

    const auto parallel = [&](const char* banner, const std::string& suffix, const ParallelRotatorSettings& s,
                              RotatorInterface rotator) {
        lines.emplace_back(banner);
        put("LPT_" + suffix, std::to_string(s.lptIndex));
        if (!s.lptAddressText.empty()) put("ADLPT_" + suffix, s.lptAddressText);
        put("STOP_" + suffix, s.stopNorth ? "N" : "S");
        put("MAX_EL_" + suffix, s.maxElevation180 ? "180" : "90");
        if (s.azimuth450) put("AZ_" + suffix, "450");
        put("STEP_" + suffix, std::to_string(s.step));
        put("CALAZ_" + suffix, s.calibrationAz);
        put("CALEL_" + suffix, s.calibrationEl);
        put("ZERO_" + suffix, s.zeroAz);
        put("TESTAZ_" + suffix, std::to_string(s.testAz));
        put("TESTEL_" + suffix, std::to_string(s.testEl));
        if (c.parking == rotator) put("PARKING", suffix);
    };
    parallel("[POURSAT]", "POURSAT", c.poursat, RotatorInterface::PourSat);
    parallel("[FODTRACK]", "FODTRACK", c.fodtrack, RotatorInterface::FodTrack);
    for (const auto& keys : serialKeys) {
        const auto& s = c.*keys.member;
        lines.emplace_back(keys.banner);
        if (!s.port.empty()) put(keys.port, s.port);
        if (*keys.speed) put(keys.speed, s.speed);
        if (*keys.stop) put(keys.stop, s.stopNorth ? "N" : "S");
        if (*keys.maxEl) put(keys.maxEl, s.maxElevation180 ? "180" : "90");
        put(keys.step, std::to_string(s.step));
        put(keys.azOffset, std::to_string(s.azOffset));
        put(keys.elOffset, std::to_string(s.elOffset));
        put(keys.testAz, std::to_string(s.testAz));
        put(keys.testEl, std::to_string(s.testEl));
        if (c.parking == keys.rotator) put("PARKING", rotatorKeyword(keys.rotator));
        if (keys.rotator == RotatorInterface::TrakBox) put("TKB_HOST", c.trakboxHost ? "Y" : "N");
    }
    lines.emplace_back("[KCT]");
    put("STEP_KCT", std::to_string(c.kct.step));
    put("AZOFFSET_KCT", std::to_string(c.kct.azOffset));
    put("ELOFFSET_KCT", std::to_string(c.kct.elOffset));
    put("TESTAZ_KCT", std::to_string(c.kct.testAz));
    put("TESTEL_KCT", std::to_string(c.kct.testEl));
    if (c.parking == RotatorInterface::Kct) put("PARKING", "KCT");
    put("MAX_EL_KCT", c.kct.maxElevation180 ? "180" : "90");
    put("MOVENOW", c.kct.movenowDirectory);

    lines.emplace_back("[MAP]");
    put("CENTRE", std::to_string(c.mapCentre));
    put("TRACE", onOff(c.trace == TraceMode::Trace));
    put("TRACE+", onOff(c.trace == TraceMode::TracePlus));
    put("TRACE-", onOff(c.trace == TraceMode::TraceMinus));
    put("GRID", onOff(c.grid));
    put("SUN", onOff(c.sun));
    put("SUNPLUS", onOff(c.sunPlus));
    put("REFRESH", std::to_string(c.refresh));
    put("PENWIDTH", std::to_string(c.penWidth));
    if (c.stayOnTop) put("STAYONTOP", "ON");

    put("PRINTFONT", printFontText(c.printFont));
    put("PRINTFONT24", printFontText(c.printFont24));
    if (!c.tcpPort.empty()) put("TCPIP_PORT", c.tcpPort);
    for (const auto& address : c.ipChecked)
        put("IP_CHECKED", address);
    for (std::size_t n = 1; n <= 6; ++n) {
        put("FAV" + std::to_string(n) + "AZ", std::to_string(c.favourites[n - 1].azimuth));
        put("FAV" + std::to_string(n) + "TXT", c.favourites[n - 1].label);
    }
    if (!c.myList.empty()) put("MYLIST", c.myList);
    put("VERSTART", c.verStart ? "1" : "0");
    if (!c.releaseListUrl.empty()) put("VERSION_URL", c.releaseListUrl);
    if (c.html) put("HTML", "1");
    if (c.upload) put("UPLOAD", "1");
    put("PIXEL", std::to_string(c.pixel));
    if (!c.host.empty()) put("HOST", c.host);
    if (!c.hostDir.empty()) put("HOSTDIR", c.hostDir);
    if (!c.hostUser.empty()) put("HOSTUSER", c.hostUser);
    put("BROWSER_PERIOD", std::to_string(c.browserPeriod));
    if (c.noCheck) put("NOCHECK", "1");
    put("F_DOPPLER", c.fDoppler);
    put("FDX_DOPPLER", c.fdxDoppler);
    if (!c.dxEme.empty()) put("DX_EME", c.dxEme);
    put("BIAS_EME", std::to_string(c.biasEme));
    put("FORM_MOON", c.formMoon ? "1" : "0");
    return lines;
}

std::string loginPasswordKey(std::size_t groupNumber) {
    return "LOGIN_PASSWORD" + std::to_string(groupNumber);
}

bool storeSecrets(const Configuration& config, SecretStore& store) {
    bool stored = true;
    const auto put = [&](const std::string& key, const std::string& secret) {
        // An empty password removes the stored one only when it was read at start:
        // a keyring that woke up during the session must not lose what it held.
        if (secret.empty() && !config.secretsLoaded) return;
        if (!store.write(key, secret) && !secret.empty()) stored = false;
    };
    for (std::size_t n = 1; n <= groupCount; ++n)
        put(loginPasswordKey(n), config.groups[n - 1].loginPassword);
    put(hostPassKey, config.hostPass);
    return stored;
}

void loadSecrets(Configuration& config, SecretStore& store) {
    config.secretsLoaded = store.isReachable();
    if (!config.secretsLoaded) return;
    for (std::size_t n = 1; n <= groupCount; ++n) {
        auto& password = config.groups[n - 1].loginPassword;
        if (password.empty()) password = store.read(loginPasswordKey(n)).value_or("");
    }
    if (config.hostPass.empty()) config.hostPass = store.read(hostPassKey).value_or("");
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
