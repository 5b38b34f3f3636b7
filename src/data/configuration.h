#pragma once
// The configuration file Orvantis.ini: one record with a field per key, the reader
// with every key's default and fallback, and the writer in key order.

#include "engine/orbit_track.h"
#include "engine/slot_count.h"
#include "rename_table.h"
#include "rotator_interface.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orv::data {

inline constexpr const char* programVersion = "3.8.5";
inline constexpr const char* configurationFileName = "Orvantis.ini";
inline constexpr const char* configurationTempName = "Orvantis.~in";
inline constexpr std::size_t groupCount = 10;

// Message texts of the configuration file (English; the windows translate them).
namespace messages {
inline constexpr const char* cantCreateIni = "Can't create Orvantis.ini";
inline constexpr const char* iniUnreadable =
    "Orvantis.ini exists but cannot be read: the program starts with the default settings and leaves "
    "the file as it is (the settings of this run will not be saved).";
inline constexpr const char* iniKeptUnreadable =
    "Orvantis.ini could not be read at start: it is left as it is and the settings of this run are not "
    "saved.";
inline constexpr const char* cantOpenSatelliteFile = "Can't open the satellite data file";
inline constexpr const char* localTimeChanged =
    "Local time has changed ! Please update time lag between local time/UTC.";
inline constexpr const char* movenowMissing =
    "Can't find Movenow.com in the relevant directory. Please check the path.";
inline constexpr const char* quitConfirmation = "You quit ORVANTIS ! Are you sure ?";
inline constexpr const char* startTracking = "Start tracking";
} // namespace messages

enum class Language { English, Spanish, French, Deutsch, Italian };

// "POURSAT", "GS232", ... as stored after "ANT=" and "PARKING="; empty for None.
std::string rotatorKeyword(RotatorInterface rotator);

enum class TraceMode { Trace, TracePlus, TraceMinus };

struct GroupSettings {
    std::string caption;
    // Slots 1..15 as stored: catalogue numbers (current layout) or names (legacy layout).
    std::array<std::string, slotCount> selectedCatalog;
    std::array<std::string, slotCount> selectedName;
    std::string elementFilePath;
    std::string url = "http://";
    std::string loginUrl = "http://";
    std::string loginUserName;
    std::string loginPassword; // kept in the secret store, never in the file
    friend bool operator==(const GroupSettings&, const GroupSettings&) = default;
};

struct ParallelRotatorSettings {
    int lptIndex = 0;           // 1..4 for "LPT1".."LPT3", "LPTx"; 0 none
    std::string lptAddressText; // hexadecimal base address typed for "LPTx"
    bool stopNorth = true;
    bool maxElevation180 = false;
    bool azimuth450 = false;
    int step = 1; // 0..5
    std::string calibrationAz;
    std::string calibrationEl;
    std::string zeroAz = "0";
    int testAz = 0; // 0..450
    int testEl = 0; // 0..180
    friend bool operator==(const ParallelRotatorSettings&, const ParallelRotatorSettings&) = default;
};

struct SerialRotatorSettings {
    std::string port;           // system name of the serial port; empty none
    std::string speed = "4800"; // used by GS-232 and EasyComm
    bool stopNorth = true;
    bool maxElevation180 = false;
    int step = 1;
    int azOffset = 0;
    int elOffset = 0;
    int testAz = 0;
    int testEl = 0;
    friend bool operator==(const SerialRotatorSettings&, const SerialRotatorSettings&) = default;
};

struct KctSettings {
    int step = 1; // 0..5
    int azOffset = 0;
    int elOffset = 0;
    int testAz = 0;
    int testEl = 0;
    bool maxElevation180 = false;
    std::string movenowDirectory = "c:\\radio\\kct\\";
    friend bool operator==(const KctSettings&, const KctSettings&) = default;
};

// The rotator daemon (Hamlib's rotctld) and the control-law settings of its interface.
struct RotctldSettings {
    std::string host = "127.0.0.1";
    int port = 4533;
    bool stopNorth = true;
    bool maxElevation180 = false;
    int step = 10; // tenths of a degree, 1..50
    int azOffset = 0;
    int elOffset = 0;
    int testAz = 0;
    int testEl = 0;
    friend bool operator==(const RotctldSettings&, const RotctldSettings&) = default;
};

// Doppler tuning of the radio through Hamlib's rigctld.
struct RigctldSettings {
    bool enabled = false; // the radio panel is in use
    std::string host = "127.0.0.1";
    int port = 4532;
    int stepHz = 10;     // the radio's tuning step, 1..10000 Hz
    bool follow = false; // the user's dial offset is read back and kept
    friend bool operator==(const RigctldSettings&, const RigctldSettings&) = default;
};

// Pass alerts on the desktop and the user's command at AOS and LOS.
struct AlertSettings {
    bool notify = false;
    bool runCommand = false;
    std::string command; // a program path; run without a shell
    friend bool operator==(const AlertSettings&, const AlertSettings&) = default;
};

struct PrintFont {
    std::string name = "Courier New";
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

struct Favourite {
    int azimuth = 0;
    std::string label;
    friend bool operator==(const Favourite&, const Favourite&) = default;
};

// The "LPTx" address typed for a parallel interface; nullopt when the text is not a
// hexadecimal port number.
std::optional<unsigned> parseHexAddress(const std::string& text);

// Window sizes the defaults depend on, given by the windows at start.
struct ScreenMetrics {
    int screenWidth = 1024;
    long double scale = 1;   // laid-out width of the pass-table group box / 217
    int designedWidth = 683; // the main window's designed size
    int designedHeight = 440;
};

struct Configuration {
    std::string fileVersion = programVersion; // "VERSION=" as read; empty when the file had none
    Language language = Language::English;
    bool windowNormal = true;
    bool trackLine = true;
    bool synchro = false;
    bool trackNoStop = false;
    bool trackStop360 = false;
    bool noConfirmQuit = false; // "CONFIRM_QUIT=YES" means quitting is not confirmed
    std::string qraLocator;
    bool latitudeNorth = true;
    std::string latitudeText;
    bool longitudeWest = true;
    std::string longitudeText;
    std::string altitudeText = "0";
    std::string qraLocatorDx;
    std::string latitudeDxText;
    std::string longitudeDxText;
    std::string altitudeDxText = "0";
    int minElevation = 0; // -5..20
    std::string localUtcText;
    int timeZone = -1; // daylight-saving state at the last save: -1 none, 0 unknown, 1 standard, 2 daylight
    bool showUtc = false;
    bool show24h = false;
    bool alarm = false;
    int alarmLength = 10; // 1..60 s
    bool preview = true;
    int previewBefore = 5; // 1..10 min
    std::string mapPathName;
    std::string mapPathName180;
    std::string lastDxcc;
    RenameTable renames;
    std::array<GroupSettings, groupCount> groups;
    int activeGroup = 1;
    bool alarmTle = true;
    int delayTle = 3;
    bool autoDownload = false;
    // Main window: pass-table view left, top; initialisation panel left, top;
    // explorer view left, top, width, height.
    std::array<int, 8> display{};
    std::array<int, 2> displayInit{440, 683}; // height, width
    std::array<int, 2> resize{0, 0};          // height growth, width growth
    std::array<int, 2> display24h{159, 113};
    std::array<int, 2> displaySun{50, 50};
    std::array<int, 2> displayMoon{50, 50};
    std::array<int, 2> displayHf{50, 221};
    std::array<int, 4> displayMap{0, 181, 616, 382};
    std::array<int, 4> displayDx{401, 302, 456, 447};
    std::string sepDxcc = "\t";
    int zoomMap = 100;
    RotatorInterface antenna = RotatorInterface::None;
    ParallelRotatorSettings poursat;
    ParallelRotatorSettings fodtrack;
    SerialRotatorSettings gs232;
    SerialRotatorSettings prosistel;
    SerialRotatorSettings easycomm;
    SerialRotatorSettings m2orion;
    SerialRotatorSettings egis;
    SerialRotatorSettings trakbox;
    bool trakboxHost = false;
    KctSettings kct;
    RotctldSettings rotctld;
    RigctldSettings rigctld;
    AlertSettings alerts;
    RotatorInterface parking = RotatorInterface::None; // the last "PARKING=" line
    int mapCentre = 0;
    TraceMode trace = TraceMode::Trace;
    bool grid = false;
    bool sun = false;
    bool sunPlus = false;
    int refresh = 10;
    int penWidth = 3;
    bool stayOnTop = false;
    PrintFont printFont;
    PrintFont printFont24;
    std::string tcpPort = "10987";
    std::vector<std::string> ipChecked;
    std::array<Favourite, 6> favourites;
    std::string myList;
    bool verStart = false;
    // The address of the version list the release check reads; empty: no check is made.
    std::string releaseListUrl;
    bool html = false;
    bool upload = false;
    int pixel = 1;
    std::string host;
    std::string hostDir;
    std::string hostUser;
    std::string hostPass; // kept in the secret store, never in the file
    // Not a key: whether the passwords were read from the secret store this session.
    bool secretsLoaded = false;
    // Not a key: the passwords an older release left in the clear in the file, by their
    // store key. Until a store holds one, the file keeps it as it was.
    std::map<std::string, std::string> passwordsInClear;
    // Not a key: Orvantis.ini existed but could not be read; it is never written over in this run.
    bool existingFileUnreadable = false;
    int browserPeriod = 30;
    bool noCheck = false;
    std::string fDoppler = "1.000";
    std::string fdxDoppler = "1.000";
    std::string dxEme;
    int biasEme = 0;
    bool formMoon = false;
    // The orbit model of every computation; files of older releases lack the key.
    OrbitModel orbitModel = OrbitModel::BuiltIn;

    // The group lines hold names (files before format 3) instead of catalogue numbers.
    bool legacyGroupLayout() const;

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

// The record before any file is read: every key's default, window sizes scaled to the
// screen, group 1 bound to "amateur.txt" in the program directory.
Configuration defaultConfiguration(const std::filesystem::path& programDirectory,
                                   const ScreenMetrics& screen = {});

// What the reader needs from the system.
struct ReadEnvironment {
    char decimalSeparator = '.';
    // Element-file and list paths are tested by opening them; tests and fuzzing replace it.
    std::function<bool(const std::string&)> canOpen;
};

struct ReadReport {
    std::vector<std::string> messages; // English texts to show, in order
    // Groups (1..10) whose element file could not be opened: the path is kept (a drive
    // not yet mounted comes back) and the window names the file and the group.
    std::vector<std::size_t> unopenedElementFiles;
};

// Applies the lines of a configuration file to config (which holds the defaults),
// then sorts the rename table.
ReadReport applyConfigurationLines(Configuration& config, const std::vector<std::string>& lines,
                                   const ReadEnvironment& environment);

// Flags taken once at start, before any window exists.
struct StartFiles {
    bool iniExisted = false;
    bool datExisted = false;
};
StartFiles probeStartFiles(const std::filesystem::path& programDirectory);

// LoadConfiguration's file part: reads Orvantis.ini when iniExisted and applies it. A file
// that exists but cannot be read is reported and marks the record so that it is kept.
ReadReport LoadConfiguration(Configuration& config, const std::filesystem::path& programDirectory,
                             bool iniExisted, const ReadEnvironment& environment);

// The lines of the file in key order, banner first; timeZone is the daylight-saving
// state at the moment of writing. Passwords are written as empty keys.
// clearPasswords: the passwords (by store key) that stay in the clear because no store holds them.
std::vector<std::string> configurationLines(const Configuration& config, int daylightStateNow,
                                            const std::map<std::string, std::string>& clearPasswords = {});

class SecretStore;

struct SecretsOutcome {
    // False when the store could not be reached for a non-empty password (which then
    // lives for this session only, or in the clear where an older file had it).
    bool stored = true;
    // The passwords found in the clear that no store took, unchanged in this session: the
    // file keeps them, so that no login loses its password.
    std::map<std::string, std::string> keptInClear;
};

// Moves the passwords into the store. Passwords that could not be read at start are never
// removed from the store.
SecretsOutcome storeSecrets(const Configuration& config, SecretStore& store);
// Fills the passwords the file left empty from the store; records whether it answered.
void loadSecrets(Configuration& config, SecretStore& store);

struct SaveResult {
    bool written = false;
    bool secretsStored = true;
    bool passwordsKeptInClear = false; // some stay in the file until a keyring holds them
    std::string message;               // English text to show when not written
};

// saveConfiguration: the passwords go to the store, the lines to Orvantis.~in, which
// replaces Orvantis.ini (left read-only; a symbolic link is written through to its
// target). On failure, and when the file could not be read at start, the old file stays.
SaveResult saveConfiguration(const Configuration& config, const std::filesystem::path& programDirectory,
                             SecretStore& secrets, int daylightStateNow);

// Secret-store keys of the passwords.
std::string loginPasswordKey(std::size_t groupNumber);
inline constexpr const char* hostPassKey = "HOSTPASS";

} // namespace orv::data
