/*
 * Tests how the program's settings file is read and written. The cases cover the defaults of a
 * first start, a write-then-read round trip, the key table that pairs each written key with its
 * reader and range, the fallback rule each key applies to a bad value, and how passwords move
 * between the file and a secret store. Most cases start from defaultConfiguration and feed it
 * lines through applyConfigurationLines, or a file through LoadConfiguration, then check fields.
 * Saves go through saveConfiguration into a TempDir with a MemorySecretStore, whose reachable flag
 * decides whether the store answers.
 */
#include "data/configuration.h"
#include "data/configuration_keys.h"
#include "data/secret_store.h"
#include "data/text_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sys/stat.h>

using namespace orv::data;
using orv::OrbitModel;
using orv::test::TempDir;
namespace fs = std::filesystem;

namespace {

// The predicate answers true for every path, so checks on element files and lists never empty a
// path that does not exist on this machine.
ReadEnvironment everyPathOpens() {
    return ReadEnvironment{'.', [](const std::string&) { return true; }};
}

// Starts from the defaults for "/prog" and applies the lines in order, so a later line for the
// same key sees the value an earlier one left. The report is copied out only when a pointer is
// given.
Configuration readLines(const std::vector<std::string>& lines, ReadReport* report = nullptr,
                        const ReadEnvironment& environment = everyPathOpens()) {
    Configuration config = defaultConfiguration("/prog");
    const auto r = applyConfigurationLines(config, lines, environment);
    if (report) *report = r;
    return config;
}

// A record where every key differs from its default.
Configuration everySettingChanged() {
    Configuration c = defaultConfiguration("/prog", ScreenMetrics{1920, 1.25L, 700, 500});
    c.language = Language::Deutsch;
    c.orbitModel = OrbitModel::Sgp4;
    c.windowNormal = false;
    c.trackLine = false;
    c.synchro = c.trackNoStop = c.trackStop360 = c.noConfirmQuit = true;
    c.qraLocator = "JN18DU";
    c.latitudeNorth = false;
    c.latitudeText = "48.854";
    c.longitudeWest = false;
    c.longitudeText = "2.347";
    c.altitudeText = "35.5";
    c.qraLocatorDx = "FN31PR";
    c.latitudeDxText = "41.7";
    c.longitudeDxText = "72.7";
    c.altitudeDxText = "12";
    c.minElevation = -3;
    c.localUtcText = "+1";
    c.timeZone = 2;
    c.showUtc = c.show24h = c.alarm = true;
    c.alarmLength = 42;
    c.preview = false;
    c.previewBefore = 9;
    c.mapPathName = "/maps/w\xe9st.jpg";
    c.mapPathName180 = "/maps/pacific.jpg";
    c.lastDxcc = "F - France";
    c.renames.addFromFile("25544", "ISS=Zarya");
    c.renames.addFromFile("07530", "OSCAR 7");
    // The reader keeps renames sorted, as the rename case below expects with AO-07 first. Sorting
    // here makes this record compare equal to the one read back.
    sortRenames(c.renames);
    c.groups[0].caption = "Amateur";
    // The empty third slot checks that a gap inside a group's list survives the round trip in its
    // place.
    c.groups[0].selectedCatalog = {"25544", "07530", "", "43017"};
    c.groups[9].caption = "Weather";
    // Only the fifteenth slot is set, so the writer must keep every empty slot before it.
    c.groups[9].selectedCatalog[14] = "33591";
    for (std::size_t n = 0; n < groupCount; ++n) {
        c.groups[n].elementFilePath = "/tle/g" + std::to_string(n + 1) + ".txt";
        c.groups[n].url = "https://example.org/" + std::to_string(n);
        c.groups[n].loginUrl = "https://login.example.org/" + std::to_string(n);
        c.groups[n].loginUserName = "user" + std::to_string(n);
    }
    // The last group. ACTIVE_GROUP=11 reads as 1 in a case below, so 10 is the highest value that
    // is kept.
    c.activeGroup = 10;
    c.alarmTle = false;
    c.delayTle = 7;
    c.autoDownload = true;
    c.display = {1, 2, 3, 4, 5, 6, 7, 8};
    c.displayInit = {450, 690};
    c.resize = {-10, 20};
    c.display24h = {11, 12};
    c.displaySun = {13, 14};
    c.displayMoon = {15, 16};
    c.displayHf = {17, 18};
    c.displayMap = {19, 20, 21, 22};
    c.displayDx = {23, 24, 25, 26};
    c.sepDxcc = ";";
    c.zoomMap = 175;
    c.antenna = RotatorInterface::EasyComm;
    c.poursat = {3, "", false, true, true, 4, "0.6", "1.1", "-5", 400, 170};
    c.fodtrack = {4, "3bc", false, true, false, 0, "0.7", "1.5", "7", 10, 20};
    c.gs232 = {"ttyUSB0", "9600", false, true, 5, -30, 15, 450, 180};
    c.prosistel = {"ttyS0", "4800", false, false, 0, 12, -15, 1, 2};
    c.easycomm = {"ttyACM1", "19200", true, true, 3, 1, -1, 3, 4};
    c.m2orion = {"ttyUSB3", "4800", false, true, 50, -2, 2, 5, 6};
    c.egis = {"ttyUSB4", "4800", false, false, 1, 30, -45, 7, 8};
    c.trakbox = {"ttyUSB5", "4800", true, false, 2, -7, 7, 9, 10};
    c.trakboxHost = true;
    c.kct = {4, 30, -15, 11, 12, true, "/opt/kct/"};
    c.rotctld = {"rotors.example.org", 14533, false, true, 25, -3, 4, 120, 35};
    c.rigctld = {true, "::1", 14532, 100, true};
    c.alerts = {true, true, "/usr/local/bin/pass alert"};
    c.parking = RotatorInterface::Egis;
    c.mapCentre = 1;
    c.trace = TraceMode::TraceMinus;
    c.grid = c.sun = c.sunPlus = c.stayOnTop = true;
    c.refresh = 60;
    c.penWidth = 5;
    c.printFont = {"DejaVu Sans Mono", 9, true, false, true, false};
    c.printFont24 = {"Liberation Mono", 12, false, true, false, true};
    c.tcpPort = "4533";
    c.ipChecked = {"127.0.0.1", "192.168.1.20"};
    for (std::size_t n = 0; n < 6; ++n)
        c.favourites[n] = {static_cast<int>(n * 45), "Beam " + std::to_string(n)};
    c.myList = "/home/op/list.bdx";
    c.verStart = c.html = c.upload = c.noCheck = c.formMoon = true;
    c.pixel = 3;
    c.host = "ftp.example.org";
    c.hostDir = "/www";
    c.hostUser = "op";
    c.browserPeriod = 60;
    c.fDoppler = "10.368";
    c.fdxDoppler = "1.296";
    c.dxEme = "JO65MJ";
    c.biasEme = 300;
    return c;
}

} // namespace

TEST(Configuration, NoFileGivesTheFirstStartDefaults) {
    TempDir dir;
    Configuration config = defaultConfiguration(dir.path(), ScreenMetrics{1920, 1.5L, 800, 600});
    // The folder is empty, so probeStartFiles reports no file and the load keeps every default
    // without producing a message.
    const auto report = LoadConfiguration(config, dir.path(), probeStartFiles(dir.path()).iniExisted, {});
    EXPECT_TRUE(report.messages.empty());
    EXPECT_EQ(config.language, Language::English);
    EXPECT_EQ(config.displayInit, (std::array<int, 2>{660, 1024})); // 440 x 683 at 1.5, halves to even
    EXPECT_EQ(config.display[0], 1920 - 390);
    EXPECT_EQ(config.display[6], 1200);
    EXPECT_EQ(config.groups[0].elementFilePath, (dir.path() / "amateur.txt").string());
    EXPECT_EQ(config.groups[0].caption, "G1 - Amateur");
    EXPECT_EQ(config.groups[3].caption, "G4");
    EXPECT_EQ(config.groups[0].url, "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv");
    // Groups without a built-in source get the bare scheme as their address.
    EXPECT_EQ(config.groups[1].url, "http://");
    EXPECT_EQ(config.antenna, RotatorInterface::None);
    // A first start writes the current layout, which uses catalogue numbers instead of satellite
    // names.
    EXPECT_FALSE(config.legacyGroupLayout());
}

TEST(Configuration, AFileWrittenByThisReleaseReadsBackToTheSameRecord) {
    TempDir dir;
    const Configuration written = everySettingChanged();
    MemorySecretStore store;
    // The store starts empty and answers, so every password in the record ends up in it rather
    // than in the file.
    const auto saved = saveConfiguration(written, dir.path(), store, 2);
    ASSERT_TRUE(saved.written) << saved.message;

    const auto lines = readTextLines(dir / configurationFileName);
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], "[ORVANTIS V3.8.5 DX]");
    EXPECT_EQ((*lines)[1], "VERSION=3.8.5");
    // The saved file is read-only for everyone.
    EXPECT_EQ(orv::test::permissionsOf(dir / configurationFileName), fs::perms(0444));
    // Checks the raw bytes, not the split lines, so the CR LF line ends and the upper-case
    // language word are both tested.
    EXPECT_NE(orv::test::readBytes(dir / configurationFileName).find("\r\nLANGUAGE=DEUTSCH\r\n"),
              std::string::npos);

    Configuration read = defaultConfiguration("/prog");
    // true tells the loader that a file existed at start. everyPathOpens keeps the invented
    // element paths of the record.
    const auto report = LoadConfiguration(read, dir.path(), true, everyPathOpens());
    EXPECT_TRUE(report.messages.empty());
    EXPECT_TRUE(read == written);
    // Field by field, so that a difference names its key.
    EXPECT_EQ(read.groups, written.groups);
    EXPECT_EQ(read.renames, written.renames);
    EXPECT_EQ(read.poursat, written.poursat);
    EXPECT_EQ(read.fodtrack, written.fodtrack);
    EXPECT_EQ(read.gs232, written.gs232);
    EXPECT_EQ(read.prosistel.port, written.prosistel.port);
    EXPECT_EQ(read.trakbox, written.trakbox);
    EXPECT_EQ(read.kct, written.kct);
    EXPECT_EQ(read.rotctld, written.rotctld);
    EXPECT_EQ(read.rigctld, written.rigctld);
    EXPECT_EQ(read.alerts, written.alerts);
    EXPECT_EQ(read.printFont, written.printFont);
    EXPECT_EQ(read.favourites, written.favourites);
    EXPECT_EQ(read.displayDx, written.displayDx);
}

TEST(Configuration, WriterEmitsSectionBannersInOrder) {
    // A line without '=' counts as a banner, so the list holds the sections in the order the
    // writer emits them.
    const auto lines = configurationLines(defaultConfiguration("/prog"), 1);
    std::vector<std::string> banners;
    for (const auto& line : lines)
        if (line.find('=') == std::string::npos) banners.push_back(line);
    EXPECT_EQ(banners,
              (std::vector<std::string>{"[ORVANTIS V3.8.5 DX]", "[POURSAT]", "[FODTRACK]", "[GS-232]",
                                        "[PROSISTEL]", "[EASYCOMM]", "[M2ORION]", "[EGIS]", "[TRAKBOX]",
                                        "[KCT]", "[HAMLIB]", "[RADIO]", "[ALERTS]", "[MAP]"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TIME_ZONE=1"), lines.end());
    // The DX window's value is written with a trailing comma. The DISPLAY_DX read case below shows
    // why: without it, the fourth value is not taken.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DISPLAY_DX=401,302,456,447,"), lines.end());
}

// A key written without a reader would lose its setting at the next start; two readers
// of one key would leave one of them dead.
TEST(Configuration, EveryWrittenKeyHasOneReader) {
    std::map<std::string, int> readers;
    std::vector<std::string> written;
    for (const auto& row : keys::configurationKeys()) {
        // A banner is only a section header, so no reader may claim it.
        if (row.isBanner()) {
            EXPECT_FALSE(row.read) << row.key;
            continue;
        }
        // Every key row must have a writer. The two loops below then require each written key to
        // have exactly one reader.
        ASSERT_TRUE(row.write) << row.key;
        written.push_back(row.key);
        if (row.read) ++readers[row.key];
    }
    for (const auto& [key, count] : readers)
        EXPECT_EQ(count, 1) << key;
    for (const auto& key : written)
        EXPECT_EQ(readers.count(key), 1u) << key;
}

// The range a window's box offers is the one the file keeps: a value past either end of
// a row's range reads as that end, and every box of the settings has a row with a range.
TEST(Configuration, KeyRangesAreTheReadersClamps) {
    int ranged = 0;
    for (const auto& row : keys::configurationKeys()) {
        // Numbered rows, and rows without a range, are not probed here.
        if (!row.range || row.numbered) continue;
        ++ranged;
        const IntRange range = *row.range;
        ASSERT_LE(range.low, range.high) << row.key;
        // Three probes per row: one below the range, one above it, and the low end itself. For
        // ELEVATION with range -5 to 20, ELEVATION=-6 must come back as ELEVATION=-5, ELEVATION=21
        // as ELEVATION=20, and ELEVATION=-5 unchanged.
        for (const auto& [value, expected] :
             {std::pair{range.low - 1, range.low}, std::pair{range.high + 1, range.high},
              std::pair{range.low, range.low}}) {
            // Each probe is read into a fresh default record and written out again, so the test
            // only passes if reader and writer agree on the clamp.
            const auto lines = configurationLines(readLines({row.key + "=" + std::to_string(value)}), 0);
            const std::string line = row.key + "=" + std::to_string(expected);
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
    }
    // A floor on the number of ranged rows, so a table that silently loses its ranges fails here
    // instead of passing with few probes.
    EXPECT_GT(ranged, 40);
    // Values offered by the settings windows' boxes. keyRange must give the same pairs, tying each
    // box to the clamp the reader applies.
    const struct {
        const char* key;
        IntRange range;
    } boxes[] = {
        {"ELEVATION", {-5, 20}},      {"STEP_RIG", {1, 10000}},      {"PORT_RIGCTLD", {1, 65535}},
        {"PORT_ROTCTLD", {1, 65535}}, {"STEP_EGIS", {1, 50}},        {"ELOFFSET_EGIS", {-45, 45}},
        {"STEP_POURSAT", {0, 5}},     {"TESTAZ_FODTRACK", {0, 450}}, {"STEP_ROTCTLD", {1, 50}},
        {"AZOFFSET_KCT", {-30, 30}},  {"TESTEL_TKB", {0, 180}},      {"ALARM_LENGTH", {1, 60}},
        {"DELAY_TLE", {1, 14}},       {"BROWSER_PERIOD", {10, 60}},  {"FAV6AZ", {0, 359}},
    };
    for (const auto& box : boxes)
        EXPECT_EQ(keys::keyRange(box.key), box.range) << box.key;
    // A key that has no range, and a key that is not in the table, both give no range.
    EXPECT_EQ(keys::keyRange("QRA_LOCATOR"), std::nullopt);
    EXPECT_EQ(keys::keyRange("NO_SUCH_KEY"), std::nullopt);
}

TEST(Configuration, ValuesNeverBreakALine) {
    Configuration c = defaultConfiguration("/prog");
    // A caption carrying CR LF followed by a second key must not start a new line of the file, or
    // reading it back would set HOSTUSER from the caption.
    c.groups[0].caption = "G1\r\nHOSTUSER=intruder";
    for (const auto& line : configurationLines(c, 0)) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_NE(line.rfind("HOSTUSER=", 0), 0u);
    }
}

// One table-driven read rule. The lines are fed to readLines, and check inspects the record that
// results.
struct ReadCase {
    const char* what;
    std::vector<std::string> lines;
    std::function<void(const Configuration&)> check;
};

const ReadCase readCases[] = {
    {"legacy layout: group entries are names cut at their bracket",
     {"GROUP2=Wx,NOAA 19 [+]  ,METEOR-M 2"},
     [](const Configuration& c) {
         // There is no VERSION line, so the old layout applies. Each entry is cut at its bracket
         // and its trailing spaces are dropped, and no catalogue numbers are filled in.
         EXPECT_TRUE(c.legacyGroupLayout());
         EXPECT_EQ(c.groups[1].selectedName[0], "NOAA 19");
         EXPECT_EQ(c.groups[1].selectedName[1], "METEOR-M 2");
         EXPECT_EQ(c.groups[1].selectedCatalog[0], "");
     }},
    {"current layout: a repeated number is stored empty",
     {"VERSION=3.8.5", "GROUP3=Leo,25338,25338 ,28654"},
     [](const Configuration& c) {
         EXPECT_EQ(c.groups[2].caption, "Leo");
         EXPECT_EQ(c.groups[2].selectedCatalog[0], "25338");
         // "25338 " repeats the first number once its trailing space is dropped, so its slot stays
         // empty while the slots around it are kept.
         EXPECT_EQ(c.groups[2].selectedCatalog[1], "");
         EXPECT_EQ(c.groups[2].selectedCatalog[2], "28654");
     }},
    {"catalogue numbers of any size are read as written",
     {"VERSION=3.8.5", "GROUP5=Six,123456,07530,999999999", "RENAME=339999,Last"},
     [](const Configuration& c) {
         // Six and nine digits are kept, and so is the leading zero of 07530. Numbers are stored
         // as text, with no width check.
         EXPECT_EQ(c.groups[4].selectedCatalog[0], "123456");
         EXPECT_EQ(c.groups[4].selectedCatalog[1], "07530");
         EXPECT_EQ(c.groups[4].selectedCatalog[2], "999999999");
         EXPECT_EQ(c.renames.entries[0].oldKey, "339999");
         // And written back the same way.
         const auto lines = configurationLines(c, 0);
         EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.starts_with("GROUP5=Six,123456,07530,999999999,");
                                }),
                   lines.end());
         EXPECT_NE(std::find(lines.begin(), lines.end(), "RENAME=339999,Last"), lines.end());
     }},
    {"VERSION of 2 or not a digit selects the legacy layout",
     {"VERSION=2.9", "GROUP1=A,ISS"},
     [](const Configuration& c) { EXPECT_EQ(c.groups[0].selectedName[0], "ISS"); }},
    {"a group number outside 1..10 or not a number is ignored",
     {"VERSION=3.8.5", "GROUP11=X,1", "GROUPA=Y,2", "GROUP0=Z,3", "PATHNAME_G11=/x", "URL0=http://x"},
     [](const Configuration& c) {
         // GROUP11, GROUPA and GROUP0 must not set any group. PATHNAME_G11 and URL0 fall under the
         // same rule for their keys.
         for (const auto& g : c.groups)
             EXPECT_NE(g.caption, "X");
         EXPECT_EQ(c.groups[0].caption, "G1 - Amateur");
     }},
    {"an empty caption takes nothing from the line",
     {"VERSION=3.8.5", "GROUP4=,11111"},
     [](const Configuration& c) {
         // With no caption, even the catalogue number after the comma is dropped, and the group
         // keeps its default caption.
         EXPECT_EQ(c.groups[3].caption, "G4");
         EXPECT_EQ(c.groups[3].selectedCatalog[0], "");
     }},
    {"DISPLAY_DX needs the trailing comma for its height",
     {"DISPLAY_DX=1,2,3,4"},
     [](const Configuration& c) {
         // With "1,2,3,4" and no trailing comma, only the first three values are taken, and the
         // height keeps its default.
         EXPECT_EQ(c.displayDx, (std::array<int, 4>{1, 2, 3, 447}));
     }},
    {"an integer list stops at its first bad value",
     {"DISPLAY_MAP=5,x,7,8", "DISPLAY_24H=9", "DISPLAY_SUN=1,2,3", "DISPLAY=,1,2"},
     [](const Configuration& c) {
         // Reading stops at "x", so only 5 is taken and the other three values keep their
         // defaults.
         EXPECT_EQ(c.displayMap, (std::array<int, 4>{5, 181, 616, 382}));
         EXPECT_EQ(c.display24h, (std::array<int, 2>{159, 113}));
         // A third value is ignored when the key holds two.
         EXPECT_EQ(c.displaySun, (std::array<int, 2>{1, 2}));
         // The first value is empty, so nothing of DISPLAY is taken and display[0] keeps its
         // default.
         EXPECT_EQ(c.display[0], 1024 - 260);
     }},
    {"zoom other than the five steps is ignored",
     {"ZOOM_MAP=110"},
     [](const Configuration& c) { EXPECT_EQ(c.zoomMap, 100); }},
    {"orbit model SGP4",
     {"ORBIT_MODEL=SGP4"},
     [](const Configuration& c) { EXPECT_EQ(c.orbitModel, OrbitModel::Sgp4); }},
    {"an unknown orbit model is the built-in one",
     {"ORBIT_MODEL=SGP8"},
     [](const Configuration& c) { EXPECT_EQ(c.orbitModel, OrbitModel::BuiltIn); }},
    {"EME bias ranges", {"BIAS_EME=30"}, [](const Configuration& c) { EXPECT_EQ(c.biasEme, 50); }},
    {"EME bias ceiling", {"BIAS_EME=5000"}, [](const Configuration& c) { EXPECT_EQ(c.biasEme, 1200); }},
    {"EME bias floor", {"BIAS_EME=-3"}, [](const Configuration& c) { EXPECT_EQ(c.biasEme, 0); }},
    {"EME bias not a number", {"BIAS_EME=lots"}, [](const Configuration& c) { EXPECT_EQ(c.biasEme, 0); }},
    {"EME frequency above 12 GHz is ignored, a comma is read as the separator",
     {"F_DOPPLER=24", "FDX_DOPPLER=10,368"},
     [](const Configuration& c) {
         // 24 is above the limit and is ignored, so the default stays. In "10,368" the comma is
         // read as the decimal separator and stored as a point.
         EXPECT_EQ(c.fDoppler, "1.000");
         EXPECT_EQ(c.fdxDoppler, "10.368");
     }},
    {"an empty latitude leaves latitude and hemisphere",
     {"LATTITUDE=S12.5", "LATTITUDE="},
     [](const Configuration& c) {
         // The second, empty line changes nothing, so the south hemisphere and the number from the
         // first line remain.
         EXPECT_FALSE(c.latitudeNorth);
         EXPECT_EQ(c.latitudeText, "12.5");
     }},
    {"hemisphere letters: anything but N is south, anything but W east",
     {"LATTITUDE=n1", "LONGITUDE=W2,5"},
     [](const Configuration& c) {
         // Only an upper-case N means north, so "n1" reads as south. Only W means west.
         EXPECT_FALSE(c.latitudeNorth);
         EXPECT_TRUE(c.longitudeWest);
         EXPECT_EQ(c.longitudeText, "2.5");
     }},
    {"an empty locator stays empty",
     {"QRA_LOCATOR="},
     [](const Configuration& c) { EXPECT_EQ(c.qraLocator, ""); }},
    {"rename lines: a repeated old name and lines beyond the 50th are ignored",
     [] {
         // Three leading lines: an old name, the same old name again, and a line without a comma.
         // Sixty more follow, from SAT100 to SAT159.
         std::vector<std::string> lines{"RENAME=AO-07,Oscar 7", "RENAME=AO-07,Other", "RENAME=nocomma"};
         for (int i = 0; i < 60; ++i)
             lines.push_back("RENAME=SAT" + std::to_string(100 + i) + ",N");
         return lines;
     }(),
     [](const Configuration& c) {
         int used = 0;
         for (const auto& e : c.renames.entries)
             used += !e.oldKey.empty();
         // AO-07 is kept once, the comma-less line is skipped, and 49 of the SAT lines fill the
         // table to 50. SAT100 to SAT148 are taken, so SAT148 sorts last.
         EXPECT_EQ(used, 50);
         EXPECT_EQ(c.renames.entries[0], (RenameEntry{"AO-07", "Oscar 7"})); // sorted first
         EXPECT_EQ(c.renames.entries[49].oldKey, "SAT148");
     }},
    {"CONFIRM_QUIT=YES means no confirmation",
     {"CONFIRM_QUIT=YES"},
     [](const Configuration& c) { EXPECT_TRUE(c.noConfirmQuit); }},
    {"the last PARKING line wins",
     {"PARKING=GS232", "PARKING=KCT"},
     [](const Configuration& c) { EXPECT_EQ(c.parking, RotatorInterface::Kct); }},
    {"clamped integers and their bad values",
     {"ELEVATION=99", "ALARM_LENGTH=x", "PREVIEW_BEFORE=0", "STEP_EGIS=70", "STEP_GS232=-",
      "ELOFFSET_EGIS=-44", "ELOFFSET_GS=-44", "AZOFFSET_TKB=abc", "TESTAZ_POURSAT=999",
      "TESTEL_KCT=2147483648"},
     [](const Configuration& c) {
         // 99 is clamped to the top of the -5 to 20 range.
         EXPECT_EQ(c.minElevation, 20);
         // A value that is not a number leaves the default for this key.
         EXPECT_EQ(c.alarmLength, 10);
         // 0 is below the range, so it reads as its low end, 1.
         EXPECT_EQ(c.previewBefore, 1);
         EXPECT_EQ(c.egis.step, 50);
         EXPECT_EQ(c.gs232.step, 1);
         EXPECT_EQ(c.egis.elOffset, -44);
         EXPECT_EQ(c.gs232.elOffset, -15);
         EXPECT_EQ(c.trakbox.azOffset, 0);
         EXPECT_EQ(c.poursat.testAz, 450);
         // 2147483648 is one past the largest 32-bit int. It reads as 0 rather than being clamped
         // to the top of the range.
         EXPECT_EQ(c.kct.testEl, 0);
     }},
    {"unchanged-on-bad keys keep their earlier value",
     {"DELAY_TLE=5", "DELAY_TLE=five", "PENWIDTH=0", "ALARM_TLE=0", "ALARM_TLE=maybe", "REFRESH=15"},
     [](const Configuration& c) {
         // On these keys a bad value leaves whatever an earlier line set, not the default: "five"
         // keeps the 5 from the line before.
         EXPECT_EQ(c.delayTle, 5);
         EXPECT_EQ(c.penWidth, 3);
         // "maybe" is rejected, so the false set by "0" on the line before stays.
         EXPECT_FALSE(c.alarmTle);
         // 15 is not taken, and refresh keeps 10.
         EXPECT_EQ(c.refresh, 10);
     }},
    {"TIME_ZONE accepts -1 and non-negative values",
     {"TIME_ZONE=-2"},
     [](const Configuration& c) { EXPECT_EQ(c.timeZone, -1); }},
    {"IP_CHECKED accumulates",
     {"IP_CHECKED=10.0.0.1", "IP_CHECKED=10.0.0.2", "IP_CHECKED=10.0.0.1"},
     [](const Configuration& c) {
         // A repeated address is dropped, and the first-seen order is kept.
         EXPECT_EQ(c.ipChecked, (std::vector<std::string>{"10.0.0.1", "10.0.0.2"}));
     }},
    {"station settings outside their fields' ranges fall back to their defaults",
     {"LOCAL-UTC=99", "ALTITUDE=1e308", "LATTITUDE=S999.5", "LONGITUDE=E-3"},
     [](const Configuration& c) {
         // Each of these values is outside its field's range, so every field returns to its
         // default. For LATTITUDE and LONGITUDE the hemisphere flag is reset as well, so S999.5
         // leaves north and E-3 leaves west.
         EXPECT_EQ(c.localUtcText, "");
         EXPECT_EQ(c.altitudeText, "0");
         EXPECT_EQ(c.latitudeText, "");
         EXPECT_TRUE(c.latitudeNorth);
         EXPECT_EQ(c.longitudeText, "");
         EXPECT_TRUE(c.longitudeWest);
     }},
    {"station settings at the ends of their ranges, and lone signs, are kept",
     {"LOCAL-UTC=-12", "ALTITUDE=8000", "LATTITUDE=S89,99", "LONGITUDE=E180"},
     [](const Configuration& c) {
         EXPECT_EQ(c.localUtcText, "-12");
         EXPECT_EQ(c.altitudeText, "8000");
         // The ends of the ranges are accepted, and "89,99" is stored with a point.
         EXPECT_EQ(c.latitudeText, "89.99");
         EXPECT_FALSE(c.latitudeNorth);
         EXPECT_EQ(c.longitudeText, "180");
         EXPECT_FALSE(c.longitudeWest);
         // A lone sign is kept as text. LOCAL-UTC is read twice, and the last line, "+", wins.
         const Configuration signs = readLines({"LOCAL-UTC=-", "ALTITUDE=-", "LOCAL-UTC=+"});
         EXPECT_EQ(signs.localUtcText, "+");
         EXPECT_EQ(signs.altitudeText, "-");
     }},
    {"station settings that are not numbers fall back",
     {"LOCAL-UTC=nan", "ALTITUDE=inf", "LATTITUDE=Nabc"},
     [](const Configuration& c) {
         // "nan", "inf" and "abc" fall back like values out of range.
         EXPECT_EQ(c.localUtcText, "");
         EXPECT_EQ(c.altitudeText, "0");
         EXPECT_EQ(c.latitudeText, "");
     }},
    {"print font: name, size and known style words",
     {"PRINTFONT=Courier New,11,BOLD,HUGE,STRIKEOUT"},
     [](const Configuration& c) {
         // HUGE is not a style word, so it is skipped and the words after it are still read.
         EXPECT_EQ(c.printFont, (PrintFont{"Courier New", 11, true, false, false, true}));
     }},
    {"a value may hold '=', keys are case-sensitive, lines without a key are skipped",
     {"HOSTDIR=/a=b", "language=FRENCH", "=FRENCH", "LANGUAGE", "[MAP]"},
     [](const Configuration& c) {
         // Only the first '=' splits key from value. The lower-case key, the line with an empty
         // key, the line without '=' and the banner all leave the language at its default.
         EXPECT_EQ(c.hostDir, "/a=b");
         EXPECT_EQ(c.language, Language::English);
     }},
    {"the network rotator, the radio and the alerts: bad values fall back, older files lack them",
     {"ANT=HAMLIB", "PARKING=HAMLIB", "HOST_ROTCTLD=bad host", "PORT_ROTCTLD=70000", "STEP_ROTCTLD=0",
      "PORT_RIGCTLD=x", "STEP_RIG=0", "RIG=Y", "FOLLOW_RIG=maybe"},
     [](const Configuration& c) {
         // HAMLIB is accepted both as the rotator and as the parking interface.
         EXPECT_EQ(c.antenna, RotatorInterface::Hamlib);
         EXPECT_EQ(c.parking, RotatorInterface::Hamlib);
         // A host with a space falls back to the local address, and port 70000 is clamped to
         // 65535.
         EXPECT_EQ(c.rotctld.host, "127.0.0.1");
         EXPECT_EQ(c.rotctld.port, 65535);
         EXPECT_EQ(c.rotctld.step, 1);
         // A port that is not a number falls back to its default rather than being clamped.
         EXPECT_EQ(c.rigctld.port, 4532);
         EXPECT_EQ(c.rigctld.stepHz, 1);
         // RIG=Y turns the radio on. FOLLOW_RIG=maybe is not accepted, so following stays off.
         EXPECT_TRUE(c.rigctld.enabled);
         EXPECT_FALSE(c.rigctld.follow);
         // No ALERTS keys are given, so the alerts keep their defaults, the way a file from an
         // older release would read.
         EXPECT_FALSE(c.alerts.notify);
         EXPECT_EQ(c.alerts.command, "");
     }},
    {"unknown language and rotator names fall back",
     {"LANGUAGE=KLINGON", "ANT=ROTOR9000"},
     [](const Configuration& c) {
         EXPECT_EQ(c.language, Language::English);
         EXPECT_EQ(c.antenna, RotatorInterface::None);
     }},
    {"typed parallel address must be hexadecimal",
     {"ADLPT_POURSAT=378", "ADLPT_FODTRACK=xyz", "LPT_POURSAT=9"},
     [](const Configuration& c) {
         // The address is kept as typed text and parsed as hexadecimal only when used: "378" gives
         // 0x378.
         EXPECT_EQ(c.poursat.lptAddressText, "378");
         EXPECT_EQ(parseHexAddress(c.poursat.lptAddressText), 0x378u);
         // "xyz" is not hexadecimal and is stored empty. The out-of-range LPT_POURSAT=9 reads as
         // index 0.
         EXPECT_EQ(c.fodtrack.lptAddressText, "");
         EXPECT_EQ(c.poursat.lptIndex, 0);
     }},
    {"ground-track modes exclude each other; OFF changes nothing",
     {"TRACE+=ON", "TRACE=OFF", "TRACE-=OFF"},
     [](const Configuration& c) { EXPECT_EQ(c.trace, TraceMode::TracePlus); }},
    {"DX EME locator must be a locator",
     {"DX_EME=JO6", "ACTIVE_GROUP=11"},
     [](const Configuration& c) {
         // Three characters are not a locator, so the value stays empty. The active group of 11 is
         // out of range and reads as 1.
         EXPECT_EQ(c.dxEme, "");
         EXPECT_EQ(c.activeGroup, 1);
     }},
    {"DX EME locator of a square",
     {"DX_EME=JO65"},
     [](const Configuration& c) { EXPECT_EQ(c.dxEme, "JO65"); }},
    {"DX EME locator of an extended square",
     {"DX_EME=JO65HP12"},
     [](const Configuration& c) { EXPECT_EQ(c.dxEme, "JO65HP12"); }},
};

TEST(ConfigurationReadRules, EachKeyFallsBackAsItsRuleSays) {
    // Each case starts from a fresh default record. SCOPED_TRACE adds the case's description to
    // any failure inside check.
    for (const auto& c : readCases) {
        SCOPED_TRACE(c.what);
        c.check(readLines(c.lines));
    }
}

TEST(Configuration, AnElementFileThatCannotBeOpenedIsKeptAndReportedWithItsGroup) {
    TempDir dir;
    orv::test::writeBytes(dir / "good.txt", "x");
    fs::create_directory(dir / "folder.txt");
    Configuration config = defaultConfiguration(dir.path());
    // An empty ReadEnvironment is used here instead of everyPathOpens, so the test expects the
    // files to be checked for real: good.txt opens, while gone.txt and a folder do not.
    const auto report = applyConfigurationLines(
        config,
        {"PATHNAME_G1=" + (dir / "good.txt").string(), "PATHNAME_G2=" + (dir / "gone.txt").string(),
         "PATHNAME_G4=" + (dir / "good.txt").string(), "PATHNAME_G4=" + (dir / "gone.txt").string(),
         "PATHNAME_G5=" + (dir / "gone.txt").string(), "PATHNAME_G5=" + (dir / "good.txt").string(),
         "PATHNAME_G6=" + (dir / "folder.txt").string(), "MYLIST=" + (dir / "gone.bdx").string(),
         "PATHNAME_G3="},
        ReadEnvironment{});
    EXPECT_EQ(config.groups[0].elementFilePath, (dir / "good.txt").string());
    // A drive not yet mounted comes back: the path stays for the next start.
    EXPECT_EQ(config.groups[1].elementFilePath, (dir / "gone.txt").string());
    EXPECT_EQ(config.groups[5].elementFilePath, (dir / "folder.txt").string());
    // Group numbers start at 1. G4's last path is missing and is reported, G5's last path opens
    // and is not reported, and G6 points at a folder. Three groups fail, yet only one message is
    // produced.
    EXPECT_EQ(report.unopenedElementFiles, (std::vector<std::size_t>{2, 4, 6}));
    // Unlike element files, a list file that cannot be opened is cleared from the record.
    EXPECT_EQ(config.myList, "");
    EXPECT_EQ(report.messages, (std::vector<std::string>(1, "Can't open the satellite data file")));
}

TEST(Configuration, MalformedFileIsReadAroundItsBadLines) {
    TempDir dir;
    // The first banner lacks its ']'. The next line holds NUL, control and high bytes around an
    // '='.
    std::string bytes = "[ORVANTIS V3.8.5 DX\r\n";
    bytes += std::string("\0\x01\xff=\xfe\n", 6);
    // A value two million digits long, and a group line of a million commas, must be read around
    // without changing anything else.
    bytes += "DISPLAY=" + std::string(2'000'000, '9') + "\r\n";
    bytes += "GROUP1=Big" + std::string(1'000'000, ',') + "\n";
    bytes += "ELEVATION=" + std::string(100'000, '1') + "\r\n";
    // A broken section banner comes before LANGUAGE, and the file ends on a lone '[' with no line
    // end.
    bytes += "[GS-232\r\nLANGUAGE=ITALIAN\r\n[";
    orv::test::writeBytes(dir / configurationFileName, bytes);
    Configuration config = defaultConfiguration(dir.path());
    LoadConfiguration(config, dir.path(), true, everyPathOpens());
    EXPECT_EQ(config.language, Language::Italian);
    // The overlong ELEVATION value is not clamped to 20 the way ELEVATION=99 is; minElevation
    // stays 0.
    EXPECT_EQ(config.minElevation, 0);
    EXPECT_EQ(config.display[1], 0);
}

TEST(Configuration, PasswordsMoveFromAnOldFileIntoTheStore) {
    TempDir dir;
    // A file from 3.8.4 stores both passwords in the clear.
    orv::test::writeBytes(dir / configurationFileName,
                          orv::test::crlf({"[ORVANTIS V3.8.4 DX]", "VERSION=3.8.4", "LOGIN_PASSWORD3=s3cret",
                                           "HOSTPASS=ftp-pw", "HOSTUSER=op"}));
    Configuration config = defaultConfiguration(dir.path());
    LoadConfiguration(config, dir.path(), true, everyPathOpens());
    MemorySecretStore store;
    // The store is empty, so loadSecrets leaves the passwords read from the file in place.
    loadSecrets(config, store);
    EXPECT_EQ(config.groups[2].loginPassword, "s3cret");
    EXPECT_EQ(config.hostPass, "ftp-pw");

    const auto saved = saveConfiguration(config, dir.path(), store, 1);
    ASSERT_TRUE(saved.written);
    // The store answers, so the save moves both passwords into it under their key names.
    EXPECT_TRUE(saved.secretsStored);
    EXPECT_EQ(store.secrets.at("LOGIN_PASSWORD3"), "s3cret");
    EXPECT_EQ(store.secrets.at("HOSTPASS"), "ftp-pw");
    const std::string bytes = orv::test::readBytes(dir / configurationFileName);
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
    EXPECT_EQ(bytes.find("ftp-pw"), std::string::npos);
    // The key line stays in the file with an empty value.
    EXPECT_NE(bytes.find("\r\nLOGIN_PASSWORD3=\r\n"), std::string::npos);

    Configuration again = defaultConfiguration(dir.path());
    LoadConfiguration(again, dir.path(), true, everyPathOpens());
    // Once the file holds an empty value, only the store can supply the password.
    EXPECT_EQ(again.groups[2].loginPassword, "");
    loadSecrets(again, store);
    EXPECT_EQ(again.groups[2].loginPassword, "s3cret");
    EXPECT_EQ(again.hostPass, "ftp-pw");
}

TEST(Configuration, WithoutAKeyringPasswordsStayOutOfTheFile) {
    TempDir dir;
    Configuration config = defaultConfiguration(dir.path());
    config.groups[0].loginPassword = "session-only";
    MemorySecretStore store;
    // The store cannot be reached, so the session's password goes nowhere: not into the file and
    // not into the store.
    store.reachable = false;
    const auto saved = saveConfiguration(config, dir.path(), store, 1);
    EXPECT_TRUE(saved.written);
    EXPECT_FALSE(saved.secretsStored);
    EXPECT_EQ(orv::test::readBytes(dir / configurationFileName).find("session-only"), std::string::npos);
}

// Without a keyring, a password an older file kept in the clear stays there: the next
// login must not go out with an empty password. Changed in the session, it is the user's
// new one, which never goes into the file; a keyring that answers takes them all.
TEST(Configuration, WithoutAKeyringAPasswordFromAnOldFileStaysInItUntilAKeyringHoldsIt) {
    TempDir dir;
    orv::test::writeBytes(dir / configurationFileName,
                          orv::test::crlf({"[ORVANTIS V3.8.4 DX]", "VERSION=3.8.4", "LOGIN_PASSWORD3=s3cret",
                                           "HOSTPASS=ftp-pw", "HOSTUSER=op"}));
    MemorySecretStore store;
    store.reachable = false;
    const auto start = [&] {
        Configuration config = defaultConfiguration(dir.path());
        LoadConfiguration(config, dir.path(), true, everyPathOpens());
        loadSecrets(config, store);
        return config;
    };
    // Two full start-and-save runs. A save that keeps the passwords in the clear must leave a file
    // that the next start reads the same way.
    for (int run = 0; run < 2; ++run) {
        const Configuration config = start();
        EXPECT_EQ(config.groups[2].loginPassword, "s3cret") << run;
        EXPECT_EQ(config.hostPass, "ftp-pw") << run;
        const auto saved = saveConfiguration(config, dir.path(), store, 1);
        ASSERT_TRUE(saved.written);
        EXPECT_FALSE(saved.secretsStored);
        EXPECT_TRUE(saved.passwordsKeptInClear);
    }
    const std::string kept = orv::test::readBytes(dir / configurationFileName);
    EXPECT_NE(kept.find("\r\nLOGIN_PASSWORD3=s3cret\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\r\nHOSTPASS=ftp-pw\r\n"), std::string::npos) << kept;

    Configuration changed = start();
    changed.hostPass = "typed-now";
    // The changed host password is not written. Its whole HOSTPASS line leaves the file, while the
    // unchanged group password stays in the clear.
    const auto saved = saveConfiguration(changed, dir.path(), store, 1);
    EXPECT_TRUE(saved.passwordsKeptInClear); // the group's password is still the file's
    const std::string bytes = orv::test::readBytes(dir / configurationFileName);
    EXPECT_EQ(bytes.find("HOSTPASS="), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("typed-now"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nLOGIN_PASSWORD3=s3cret\r\n"), std::string::npos) << bytes;

    // Once the store answers, one save moves every password out of the file.
    store.reachable = true;
    const auto stored = saveConfiguration(start(), dir.path(), store, 1);
    EXPECT_TRUE(stored.secretsStored);
    EXPECT_FALSE(stored.passwordsKeptInClear);
    EXPECT_EQ(store.secrets.at("LOGIN_PASSWORD3"), "s3cret");
    EXPECT_EQ(orv::test::readBytes(dir / configurationFileName).find("s3cret"), std::string::npos);
}

TEST(Configuration, AKeyringThatWakesUpDuringTheSessionKeepsItsPasswords) {
    TempDir dir;
    MemorySecretStore store;
    store.secrets["LOGIN_PASSWORD1"] = "kept";
    store.secrets["HOSTPASS"] = "kept-too";
    // The store cannot be reached at start, so the session begins with empty passwords.
    store.reachable = false;
    Configuration config = defaultConfiguration(dir.path());
    loadSecrets(config, store);
    EXPECT_EQ(config.groups[0].loginPassword, "");

    // Reachable again at quit: the empty passwords of this session remove nothing, a
    // password typed in this session is stored.
    store.reachable = true;
    config.groups[1].loginPassword = "typed";
    // The save runs while the store answers again. The empty passwords of this session leave the
    // stored ones alone, and the typed one is added.
    ASSERT_TRUE(saveConfiguration(config, dir.path(), store, 1).written);
    EXPECT_EQ(store.secrets.at("LOGIN_PASSWORD1"), "kept");
    EXPECT_EQ(store.secrets.at("HOSTPASS"), "kept-too");
    EXPECT_EQ(store.secrets.at("LOGIN_PASSWORD2"), "typed");

    // Read at start, a password the user emptied is removed.
    Configuration next = defaultConfiguration(dir.path());
    loadSecrets(next, store);
    next.groups[0].loginPassword.clear();
    saveConfiguration(next, dir.path(), store, 1);
    // This session read LOGIN_PASSWORD1 from the store and then emptied it, so the save removes
    // the stored entry.
    EXPECT_EQ(store.secrets.count("LOGIN_PASSWORD1"), 0u);
}

TEST(Configuration, AFailedSaveKeepsThePreviousFile) {
    TempDir dir;
    const std::string old = orv::test::crlf({"[ORVANTIS V3.8.5 DX]", "VERSION=3.8.5", "LANGUAGE=FRENCH"});
    orv::test::writeBytes(dir / configurationFileName, old);
    // The old file is read-only, and the next save is expected to succeed despite that.
    fs::permissions(dir / configurationFileName, fs::perms(0444));
    // The temporary file's place is held by a folder that is not ours to delete.
    fs::create_directories(dir / configurationTempName / "keep");
    MemorySecretStore store;
    const auto saved = saveConfiguration(defaultConfiguration(dir.path()), dir.path(), store, 1);
    EXPECT_FALSE(saved.written);
    // The save fails while the temporary name is taken, and the old bytes stay untouched.
    EXPECT_EQ(saved.message, "Can't create Orvantis.ini");
    EXPECT_EQ(orv::test::readBytes(dir / configurationFileName), old);

    // Once the place is free again the next save succeeds.
    fs::remove_all(dir / configurationTempName);
    // The previous file is still read-only at this point, so only the folder in the temporary
    // file's place caused the failure.
    EXPECT_TRUE(saveConfiguration(defaultConfiguration(dir.path()), dir.path(), store, 1).written);
}

TEST(Configuration, AnOlderReleasesFileIsReadAndRewrittenInTheCurrentForm) {
    TempDir dir;
    // ORVANTIS_FIXTURES names the folder of files the tests read.
    fs::copy_file(fs::path(ORVANTIS_FIXTURES) / "data" / "legacy.ini", dir / configurationFileName);
    Configuration config = defaultConfiguration(dir.path());
    LoadConfiguration(config, dir.path(), true, everyPathOpens());
    EXPECT_TRUE(config.legacyGroupLayout());
    EXPECT_EQ(config.groups[0].selectedName[0], "AO-07");
    EXPECT_EQ(config.groups[0].selectedName[1], "ISS (ZARYA)");
    EXPECT_EQ(config.language, Language::French);
    EXPECT_EQ(config.latitudeText, "48.854");
    // The file holds more than one PARKING line. The last one decides, and the rewrite below keeps
    // only that one.
    EXPECT_EQ(config.parking, RotatorInterface::Kct); // the last PARKING line
    EXPECT_EQ(config.trace, TraceMode::TracePlus);
    EXPECT_EQ(config.fDoppler, "10.368");
    EXPECT_EQ(config.displayDx, (std::array<int, 4>{1, 2, 3, 4}));
    // The old file stores this password in the clear. The save below moves it, and the file's
    // HOSTPASS, into the store.
    EXPECT_EQ(config.groups[0].loginPassword, "hunter2");

    MemorySecretStore store;
    ASSERT_TRUE(saveConfiguration(config, dir.path(), store, 1).written);
    const auto lines = readTextLines(dir / configurationFileName).value();
    EXPECT_EQ(lines[0], "[ORVANTIS V3.8.5 DX]");
    EXPECT_EQ(lines[1], "VERSION=3.8.5");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "PARKING=KCT"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "PARKING=GS232"), 0);
    // The built-in model, the default, adds no line an older release would not know.
    EXPECT_EQ(config.orbitModel, OrbitModel::BuiltIn);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("ORBIT_MODEL"); }));
    EXPECT_EQ(store.secrets.at("LOGIN_PASSWORD1"), "hunter2");
    EXPECT_EQ(store.secrets.at("HOSTPASS"), "ftp-secret");
}

// An Orvantis.ini that is there but cannot be read still holds the user's settings.
TEST(Configuration, AnExistingFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
    // Three kinds of file that exist but cannot be read: a folder, a named pipe, and a file of
    // more than 9 MiB.
    const std::vector<std::function<void(const fs::path&)>> unreadable = {
        [](const fs::path& ini) { fs::create_directory(ini); },
        [](const fs::path& ini) { ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0); },
        [](const fs::path& ini) {
            orv::test::writeBytes(ini, "LANGUAGE=FRENCH\r\n" + std::string(9 * 1024 * 1024, 'x'));
        },
    };
    for (const auto& make : unreadable) {
        TempDir dir;
        const fs::path ini = dir / configurationFileName;
        make(ini);
        // The file's kind is recorded before the load, to check afterwards that the save left it
        // as it was.
        const auto before = fs::symlink_status(ini).type();
        Configuration config = defaultConfiguration(dir.path());
        const ReadReport report = LoadConfiguration(config, dir.path(), true, everyPathOpens());
        ASSERT_EQ(report.messages.size(), 1u);
        EXPECT_EQ(report.messages[0], messages::iniUnreadable);
        // No setting is taken from the unreadable file, not even the LANGUAGE line at the start of
        // the large one.
        EXPECT_EQ(config.language, Language::English);

        MemorySecretStore store;
        const SaveResult saved = saveConfiguration(config, dir.path(), store, 1);
        EXPECT_FALSE(saved.written);
        EXPECT_EQ(saved.message, messages::iniKeptUnreadable);
        EXPECT_EQ(fs::symlink_status(ini).type(), before);
        // The save refuses before creating its temporary file.
        EXPECT_FALSE(fs::exists(dir / configurationTempName));
    }
    // A file that vanished since the start is simply absent.
    TempDir dir;
    Configuration config = defaultConfiguration(dir.path());
    // iniExisted is true, but the file is absent when loading, and that produces no message.
    EXPECT_TRUE(LoadConfiguration(config, dir.path(), true, everyPathOpens()).messages.empty());
    EXPECT_FALSE(config.existingFileUnreadable);
}

TEST(Configuration, ALinkedFileIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_directories(dir / "dotfiles");
    orv::test::writeBytes(dir / "dotfiles" / "orvantis.ini", "LANGUAGE=FRENCH\r\n");
    fs::create_directories(dir / "home");
    // The link is relative, so the loader and the writer must resolve it from the link's own
    // folder.
    fs::create_symlink("../dotfiles/orvantis.ini", dir / "home" / configurationFileName);
    Configuration config = defaultConfiguration(dir / "home");
    LoadConfiguration(config, dir / "home", true, everyPathOpens());
    EXPECT_EQ(config.language, Language::French);
    config.language = Language::Italian;
    MemorySecretStore store;
    ASSERT_TRUE(saveConfiguration(config, dir / "home", store, 1).written);
    // The save writes through to the target, and the link stays a link.
    EXPECT_TRUE(fs::is_symlink(dir / "home" / configurationFileName));
    const auto lines = readTextLines(dir / "dotfiles" / "orvantis.ini").value();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LANGUAGE=ITALIAN"), lines.end());
    // No temporary file is left behind, either next to the target or next to the link.
    EXPECT_FALSE(fs::exists(dir / "dotfiles" / configurationTempName));
    EXPECT_FALSE(fs::exists(dir / "home" / configurationTempName));
}

TEST(Configuration, ManyRepeatedAddressesAreReadOnce) {
    std::vector<std::string> lines;
    for (int i = 0; i < 400000; ++i)
        lines.push_back(i % 2 ? "IP_CHECKED=" : "IP_CHECKED=10.0.0." + std::to_string(i % 7));
    const Configuration c = readLines(lines);
    EXPECT_EQ(c.ipChecked, (std::vector<std::string>{"10.0.0.0", "", "10.0.0.2", "10.0.0.4", "10.0.0.6",
                                                     "10.0.0.1", "10.0.0.3", "10.0.0.5"}));
}
