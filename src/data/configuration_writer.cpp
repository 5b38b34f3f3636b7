// The configuration written back as the lines of Orvantis.ini, in the file's order.

#include "configuration.h"
#include "configuration_keys.h"

#include "decimal_text.h"
#include "engine/numeric.h"
#include "engine/trimmed.h"

#include <algorithm>

namespace orv::data {

using keys::languageKeywords;
using keys::serialKeys;

namespace {

// Comma-joined with no trailing comma. The DISPLAY_DX line below adds its own.
template <std::size_t N> std::string joinInts(const std::array<int, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

// "Arial" at size 10 with bold and strikeout is written as "Arial,10,BOLD,STRIKEOUT".
std::string printFontText(const PrintFont& font) {
    std::string text = font.name + "," + std::to_string(font.size);
    if (font.bold) text += ",BOLD";
    if (font.italic) text += ",ITALIC";
    if (font.underline) text += ",UNDERLINE";
    if (font.strikeout) text += ",STRIKEOUT";
    return text;
}

// Values never carry a line end, which would start a line of their own.
std::string oneLine(std::string value) {
    // CR and LF become spaces, so "a\nb" is written as "a b" and the next key still starts its own
    // line.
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

// Builds the file's lines in order. Key lines go through put, which adds "=" and oneLine. Section
// banners are pushed directly, with no "=". TIME_ZONE takes daylightStateNow from the caller
// rather than from the configuration, so it records the state at the time of the save.
std::vector<std::string> configurationLines(const Configuration& c, int daylightStateNow) {
    std::vector<std::string> lines;
    const auto put = [&lines](const std::string& key, const std::string& value) {
        lines.push_back(key + "=" + oneLine(value));
    };
    lines.push_back(std::string("[ORVANTIS V") + programVersion + " DX]");
    put("VERSION", programVersion);
    // The Language enum's integer value indexes languageKeywords, so the table's order must follow
    // that enum.
    put("LANGUAGE", languageKeywords[static_cast<int>(c.language)].keyword);
    put("WINDOW", c.windowNormal ? "NORMAL" : "REDUCED");
    put("TRACKLINE", onOff(c.trackLine));
    put("SYNCHRO", onOff(c.synchro));
    // These keys appear only when their flag is set; when the flag is false the line is left out.
    if (c.trackNoStop) put("TRACK_NOSTOP", "YES");
    if (c.trackStop360) put("TRACK_STOP360", "YES");
    if (c.noConfirmQuit) put("CONFIRM_QUIT", "YES");
    put("QRA_LOCATOR", c.qraLocator);
    // Puts the hemisphere letter in front of the number, N or S and W or E, the same layout the
    // hemisphere rows read.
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
    // One GROUPn line per group, numbered from 1. Every selectedCatalog slot is appended, empty
    // ones too, so caption "A" with slots "x" and "" gives "A,x,".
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
    // Adds the trailing comma that the DISPLAY_DX reader requires after its last value.
    put("DISPLAY_DX", joinInts(c.displayDx) + ",");
    // A tab separator is left out.
    if (c.sepDxcc != "\t") put("SEPDXCC", c.sepDxcc);
    put("ZOOM_MAP", std::to_string(c.zoomMap));
    put("ANT", rotatorKeyword(c.antenna));

    // Writes one parallel-port rotator's section. PARKING goes into the section of the rotator
    // that c.parking names.
    const auto parallel = [&](const char* banner, const std::string& suffix, const ParallelRotatorSettings& s,
                              RotatorInterface rotator) {
        lines.emplace_back(banner);
        put("LPT_" + suffix, std::to_string(s.lptIndex));
        // The address key appears only when an address is set.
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
    // The serialKeys table gives each serial rotator its banner and key names. Testing *name
    // checks the first character, so an empty name skips that key for a rotator without it.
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
        // TKB_HOST is written only in the TrakBox section.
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

    lines.emplace_back("[HAMLIB]");
    put("HOST_ROTCTLD", c.rotctld.host);
    put("PORT_ROTCTLD", std::to_string(c.rotctld.port));
    put("STOP_ROTCTLD", c.rotctld.stopNorth ? "N" : "S");
    put("MAX_EL_ROTCTLD", c.rotctld.maxElevation180 ? "180" : "90");
    put("STEP_ROTCTLD", std::to_string(c.rotctld.step));
    put("AZOFFSET_ROTCTLD", std::to_string(c.rotctld.azOffset));
    put("ELOFFSET_ROTCTLD", std::to_string(c.rotctld.elOffset));
    put("TESTAZ_ROTCTLD", std::to_string(c.rotctld.testAz));
    put("TESTEL_ROTCTLD", std::to_string(c.rotctld.testEl));
    if (c.parking == RotatorInterface::Hamlib) put("PARKING", "HAMLIB");
    lines.emplace_back("[RADIO]");
    put("RIG", c.rigctld.enabled ? "Y" : "N");
    put("HOST_RIGCTLD", c.rigctld.host);
    put("PORT_RIGCTLD", std::to_string(c.rigctld.port));
    put("STEP_RIG", std::to_string(c.rigctld.stepHz));
    put("FOLLOW_RIG", c.rigctld.follow ? "Y" : "N");
    lines.emplace_back("[ALERTS]");
    put("NOTIFY", c.alerts.notify ? "Y" : "N");
    put("ALERT_RUN", c.alerts.runCommand ? "Y" : "N");
    put("ALERT_COMMAND", c.alerts.command);

    lines.emplace_back("[MAP]");
    put("CENTRE", std::to_string(c.mapCentre));
    // Each of the three keys is ON only when trace equals its mode, so at most one of them is ON.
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
    // TCPIP_PORT is optional. IP_CHECKED repeats once for each address, in the order they are
    // stored.
    if (!c.tcpPort.empty()) put("TCPIP_PORT", c.tcpPort);
    for (const auto& address : c.ipChecked)
        put("IP_CHECKED", address);
    // FAV1 to FAV6, matching the six favourite rows that are read.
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
    // Written only for SGP4, so that a file of the built-in model reads as before in every release.
    if (c.orbitModel == OrbitModel::Sgp4) put("ORBIT_MODEL", "SGP4");
    // The lines carry no line ends; the caller joins them.
    return lines;
}

} // namespace orv::data
