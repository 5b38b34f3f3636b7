/*
 * Registers the rows of keys for the windows, the clock, alarm, map, print, favourite and Moon
 * settings. Each row pairs a key name with a reader, which parses the file's text into the
 * Configuration, and a writer, which turns the field back into text. The helpers in the anonymous
 * namespace parse and format integer lists, print fonts and EME frequencies, and intListKey joins
 * readIntList and joinInts into one row. Each add function appends its rows to the shared vector
 * in the order they are pushed. Most readers leave a field unchanged when its text does not parse,
 * but REFRESH and BIAS_EME replace it with a fixed value.
 */
#include "configuration_key_rows.h"

#include "engine/station.h"
#include "field_rules.h"

// The keys of the windows: their states, places and sizes, the clock, alarm, map,
// print, favourite and Moon settings.

namespace orv::data::keys {

namespace {

// A failed parse leaves target as it was, so a font size of "abc" keeps the earlier size.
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
    // Works on a copy and erases each token with its comma, so the next find starts at the next
    // value. For example, "10,20,30" with N=3 and RestOfLine takes "10", then "20", then the whole
    // remainder "30".
    std::string rest = text;
    for (std::size_t i = 0; i < N; ++i) {
        const bool last = i + 1 == N;
        std::string token;
        // Every value but the last must end in a comma. With ListEnd::Comma the last one must as
        // well, which matches the trailing "," that DISPLAY_DX is written with.
        if (!last || lastEnd == ListEnd::Comma) {
            const auto comma = rest.find(',');
            // A missing comma or an empty value stops the read, so "10,,30" sets only values[0].
            if (comma == std::string::npos || comma == 0) return;
            token = rest.substr(0, comma);
            rest.erase(0, comma + 1);
        } else if (lastEnd == ListEnd::UpToComma) {
            // When there is no further comma, find returns npos and the token runs to the end.
            // Otherwise extra fields are dropped: "1,2,3,9" with N=3 takes 3 as the last value.
            token = rest.substr(0, rest.find(','));
        } else {
            // The whole remainder goes to readInt, so readInt alone decides whether a tail such as
            // "3,9" is accepted.
            token = rest;
        }
        int v = 0;
        if (!readInt(token, v)) return;
        // Values are stored one at a time, so an early stop leaves the later slots holding their
        // previous contents.
        values[i] = v;
    }
}

// The format is name,size,[flags]; the name is taken even when there is no comma, and then nothing
// else changes.
void readPrintFont(PrintFont& font, const std::string& value) {
    const auto first = value.find(',');
    font.name = value.substr(0, first);
    if (first == std::string::npos) return;
    const auto second = value.find(',', first + 1);
    // The size lies between the first and second comma; when there is no second comma, npos makes
    // the size run to the end of the text.
    setIntIfValid(value.substr(first + 1, second == std::string::npos ? second : second - first - 1),
                  font.size);
    // The style flags are cleared only once a size field exists, so a line holding just a name
    // keeps the earlier flags. Each flag word listed afterwards sets one flag, and an unknown word
    // is ignored.
    font.bold = font.italic = font.underline = font.strikeout = false;
    // The loop starts at the second comma. "Arial,10,BOLD,ITALIC" gives size 10 with bold and
    // italic set, and underline and strikeout cleared.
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
    // A frequency that emeFrequencyFromText rejects leaves target as it was. An accepted one is
    // stored through r.decimal.
    if (emeFrequencyFromText(value)) target = r.decimal(value);
}

// Joins the values with commas and adds no trailing comma, so {1,2,3} becomes "1,2,3".
template <std::size_t N> std::string joinInts(const std::array<int, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

// Writes the flags in the fixed order BOLD, ITALIC, UNDERLINE, STRIKEOUT, and readPrintFont
// accepts them in any order.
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

// The ending is appended only when writing. DISPLAY_DX passes "," so that its Comma-ended last
// value reads back.
template <std::size_t N>
KeyRow intListKey(const char* name, std::array<int, N> Configuration::*member, ListEnd lastEnd,
                  const char* ending = "") {
    return key(
        name, [=](KeyReader& r, const std::string& v) { readIntList(v, r.config.*member, lastEnd); },
        [=](const Configuration& c) { return joinInts(c.*member) + ending; });
}

} // namespace

// WINDOW, TRACKLINE, SYNCHRO
void addWindowStateKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(flagKey("WINDOW", "NORMAL", "REDUCED", &C::windowNormal));
    rows.push_back(flagKey("TRACKLINE", "ON", "OFF", &C::trackLine));
    rows.push_back(flagKey("SYNCHRO", "ON", "OFF", &C::synchro));
}

// CONFIRM_QUIT
void addQuitConfirmationKey(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(flagKey("CONFIRM_QUIT", "YES", nullptr, &C::noConfirmQuit));
}

// SHOW_UTC .. LAST_DXCC: the clock, the pass alarm and preview, the map pictures
void addClockAndAlarmKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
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
}

// DISPLAY .. ZOOM_MAP: the windows' places and sizes
void addWindowLayoutKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    // DISPLAY and DISPLAY_MAP hand their whole remainder to readInt for the last value. The other
    // window lists cut their last value at the next comma.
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
            // An empty value keeps the current separator. The writer leaves the key out when the
            // separator is a tab.
            if (!v.empty()) r.config.sepDxcc = v;
        },
        [](const C& c) { return when(c.sepDxcc != "\t", c.sepDxcc); }));
    rows.push_back(key(
        "ZOOM_MAP",
        [](KeyReader& r, const std::string& v) {
            // Only these exact texts are accepted, so "110" or "100%" keeps the current zoom.
            // std::stoi cannot throw here, because v has just matched one of these digit strings.
            for (const char* zoom : {"100", "125", "150", "175", "200"})
                if (v == zoom) r.config.zoomMap = std::stoi(v);
        },
        [](const C& c) { return std::to_string(c.zoomMap); }));
}

// [ALERTS], [MAP] and the print fonts
void addAlertMapAndPrintKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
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
                // Any value but ON leaves trace as it is. If more than one of the three keys reads
                // ON, the last one read decides the mode.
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
            // Unlike most keys, an unusable value falls back to 10 rather than keeping the old
            // one: "15" gives 10.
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
}

// FAV1AZ .. MYLIST: the favourite headings and the user's place list
void addFavouriteAndPlaceListKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    // Six favourites, each with an AZ row and a TXT row. i is captured by value, so each row's
    // lambdas address their own slot.
    for (std::size_t n = 1; n <= 6; ++n) {
        const std::size_t i = n - 1;
        KeyRow azimuth = key(
            "FAV" + std::to_string(n) + "AZ",
            [i](KeyReader& r, const std::string& v) {
                int& heading = r.config.favourites[i].azimuth;
                // The bounds 0..359 are the same as the IntRange attached to the row below.
                heading = clampedInt(v, 0, 359, heading);
            },
            [i](const C& c) { return std::to_string(c.favourites[i].azimuth); });
        azimuth.range = IntRange{0, 359};
        rows.push_back(std::move(azimuth));
        rows.push_back(key(
            "FAV" + std::to_string(n) + "TXT",
            [i](KeyReader& r, const std::string& v) { r.config.favourites[i].label = v; },
            [i](const C& c) { return c.favourites[i].label; }));
    }
    rows.push_back(key(
        "MYLIST", [](KeyReader& r, const std::string& v) { r.config.myList = r.testedPath(v); },
        [](const C& c) { return when(!c.myList.empty(), c.myList); }));
}

// F_DOPPLER .. FORM_MOON: the Moon window's EME settings
void addMoonKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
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
            // The locator is stored only when locatorToCoordinates accepts it; otherwise the old
            // one stays.
            if (locatorToCoordinates(v)) r.config.dxEme = v;
        },
        [](const C& c) { return when(!c.dxEme.empty(), c.dxEme); }));
    rows.push_back(key(
        "BIAS_EME",
        [](KeyReader& r, const std::string& v) {
            int bias = 0;
            // An unparsable value or one below 1 gives 0. Values from 1 to 49 are raised to 50,
            // and values above 1200 are cut to 1200: "30" gives 50, "2000" gives 1200, and "-4"
            // gives 0.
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
}

} // namespace orv::data::keys
