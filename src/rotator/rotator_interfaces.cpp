/*
 * Describes each supported rotator interface in one static row. A row holds its keyword and
 * configuration section, its captions, link kind, units and ranges, its configuration keys, and
 * the functions that build its write sequences. The framework and the panel look rows up through
 * descriptorOf and the helpers below instead of branching per interface. baudRateOf, stopSideOf
 * and maxElevationOf apply a row's flags over the values in a RotatorConfig. serialCommand,
 * stopSequence and commandDisplay reach the row's function pointers and fall back to an empty
 * sequence where a row has none. antennaSummary assembles the status line that the panel shows.
 */
#include "rotator_interfaces.h"

#include "data/configuration.h"
#include "easycomm.h"
#include "egis.h"
#include "gs232.h"
#include "kct.h"
#include "m2orion.h"
#include "prosistel.h"
#include "rotctld.h"
#include "trakbox.h"

#include <algorithm>

// The select captions are translated by the settings panel; the mark lets the translation
// tools collect them here, beside their interface.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace orv::rotator {

namespace {

using C = data::Configuration;

// The rows in the order of the configuration file.
std::span<const InterfaceDescriptor> rows() {
    // The ten rows are built once, on the first call, as a function-local static.
    // maxElevationUnits and the step limits are counted in the row's units per degree. M2-ORION's
    // 1799 at 10 units per degree is 179.9°, and its step range 1..50 matches 0..5 at one unit per
    // degree. keys lists nine names in a fixed order: port, baud, stop, max elevation, step,
    // azimuth offset, elevation offset, test azimuth, test elevation. A name is empty where the
    // interface has no such setting, as PourSat has no port key. Parallel rows carry calibration
    // and cardWrites instead of command and stop. TrakBox alone sets selected and quit, KCT alone
    // the program functions, and Hamlib alone networkPosition.
    static const InterfaceDescriptor table[] = {
        {
            .rotator = RotatorInterface::PourSat,
            .keyword = "POURSAT",
            .section = "[POURSAT]",
            .tabCaption = "PourSat",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select PourSat"),
            .objectSuffix = "HNV",
            .addressBoxName = "EditLPTPoursat",
            .statusName = "POURSAT",
            .messageLabel = "",
            .link = LinkKind::Parallel,
            .units = 1,
            .maxElevationUnits = 255,
            .minStepLow = 0,
            .minStepHigh = 5,
            .calibration = poursatCalibration,
            .cardSettings = &C::poursat,
            .keys = {"", "", "STOP_POURSAT", "MAX_EL_POURSAT", "STEP_POURSAT", "", "", "TESTAZ_POURSAT",
                     "TESTEL_POURSAT"},
            .cardWrites = poursat::writes,
        },
        {
            .rotator = RotatorInterface::FodTrack,
            .keyword = "FODTRACK",
            .section = "[FODTRACK]",
            .tabCaption = "FODTrack",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select FODTrack"),
            .objectSuffix = "FOD",
            .addressBoxName = "EditLPTFod",
            .statusName = "FODTRACK",
            .messageLabel = "",
            .link = LinkKind::Parallel,
            .units = 1,
            .maxElevationUnits = 255,
            .minStepLow = 0,
            .minStepHigh = 5,
            .calibration = fodtrackCalibration,
            .cardSettings = &C::fodtrack,
            .keys = {"", "", "STOP_FODTRACK", "MAX_EL_FODTRACK", "STEP_FODTRACK", "", "", "TESTAZ_FODTRACK",
                     "TESTEL_FODTRACK"},
            .cardWrites = fodtrack::writes,
        },
        {
            .rotator = RotatorInterface::Gs232,
            .keyword = "GS232",
            .section = "[GS-232]",
            .tabCaption = "GS-232",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select GS-232"),
            .objectSuffix = "GS",
            .statusName = "GS232",
            .messageLabel = "GS232 ",
            .link = LinkKind::Serial,
            .units = 1,
            .maxElevationUnits = 179,
            .minStepLow = 0,
            .minStepHigh = 5,
            .elOffsetRange = 15,
            .baudChoice = true,
            .serialSettings = &C::gs232,
            .keys = {"PORT_GS232", "BAUD_GS232", "STOP_GS232", "MAX_EL_GS232", "STEP_GS232", "AZOFFSET_GS",
                     "ELOFFSET_GS", "TESTAZ_GS232", "TESTEL_GS232"},
            .command = gs232::command,
            .stop = gs232::stop,
        },
        {
            .rotator = RotatorInterface::ProSisTel,
            .keyword = "PROSISTEL",
            .section = "[PROSISTEL]",
            .tabCaption = "ProSisTel",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select ProSisTel"),
            .objectSuffix = "Pro",
            .statusName = "PROSISTEL",
            .messageLabel = "ProSisTel ",
            .link = LinkKind::Serial,
            .units = 1,
            .maxElevationUnits = 179,
            .minStepLow = 0,
            .minStepHigh = 5,
            .elOffsetRange = 15,
            .serialSettings = &C::prosistel,
            .keys = {"PORT_PROSISTEL", "", "STOP_PROSISTEL", "MAX_EL_PROSISTEL", "STEP_PROSISTEL",
                     "AZOFFSET_PROSISTEL", "ELOFFSET_PROSISTEL", "TESTAZ_PROSISTEL", "TESTEL_PROSISTEL"},
            .command = prosistel::command,
            .stop = prosistel::stop,
            .axes = {prosistel::statusRequests, prosistel::azimuthCommand, prosistel::elevationCommand},
        },
        {
            .rotator = RotatorInterface::EasyComm,
            .keyword = "EASYCOMM",
            .section = "[EASYCOMM]",
            .tabCaption = "EasyComm",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select EasyComm"),
            .objectSuffix = "Easy",
            .statusName = "EASYCOMM",
            .messageLabel = "EasyComm ",
            .link = LinkKind::Serial,
            .units = 1,
            .maxElevationUnits = 179,
            .minStepLow = 0,
            .minStepHigh = 5,
            .elOffsetRange = 15,
            .baudChoice = true,
            .spacedOverlapCaption = true,
            .parkedPortChangeStops = false,
            .serialSettings = &C::easycomm,
            .keys = {"PORT_EASYCOMM", "BAUD_EASYCOMM", "STOP_EASYCOMM", "MAX_EL_EASYCOMM", "STEP_EASYCOMM",
                     "AZOFFSET_EASY", "ELOFFSET_EASY", "TESTAZ_EASYCOMM", "TESTEL_EASYCOMM"},
            .command = easycomm::command,
            .stop = easycomm::stop,
        },
        {
            .rotator = RotatorInterface::M2Orion,
            .keyword = "M2ORION",
            .section = "[M2ORION]",
            .tabCaption = "M2-ORION",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select M2-ORION"),
            .objectSuffix = "M2",
            .statusName = "M2-ORION",
            .messageLabel = "M2-ORION ",
            .link = LinkKind::Serial,
            .units = 10,
            .maxElevationUnits = 1799,
            .minStepLow = 1,
            .minStepHigh = 50,
            .elOffsetRange = 15,
            .serialSettings = &C::m2orion,
            .keys = {"PORT_M2ORION", "", "STOP_M2ORION", "MAX_EL_M2ORION", "STEP_M2ORION", "AZOFFSET_M2ORION",
                     "ELOFFSET_M2ORION", "TESTAZ_M2ORION", "TESTEL_M2ORION"},
            .command = m2orion::command,
            .stop = m2orion::stop,
        },
        {
            .rotator = RotatorInterface::Egis,
            .keyword = "EGIS",
            .section = "[EGIS]",
            .tabCaption = "EGIS",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select EGIS"),
            .objectSuffix = "EGI",
            .statusName = "EGIS",
            .messageLabel = "EGIS ",
            .link = LinkKind::Serial,
            .units = 100,
            .maxElevationUnits = 17999,
            .minStepLow = 1,
            .minStepHigh = 50,
            .elOffsetRange = 45,
            .serialSettings = &C::egis,
            .keys = {"PORT_EGIS", "", "STOP_EGIS", "MAX_EL_EGIS", "STEP_EGIS", "AZOFFSET_EGIS",
                     "ELOFFSET_EGIS", "TESTAZ_EGIS", "TESTEL_EGIS"},
            .command = egis::command,
            .stop = egis::stop,
        },
        {
            .rotator = RotatorInterface::TrakBox,
            .keyword = "TRAKBOX",
            .section = "[TRAKBOX]",
            .tabCaption = "TrakBox",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select TRAKBOX"),
            .objectSuffix = "TKB",
            .statusName = "TRAKBOX",
            .messageLabel = "TrakBox ",
            .link = LinkKind::Serial,
            .units = 1,
            .maxElevationUnits = 90,
            .minStepLow = 0,
            .minStepHigh = 5,
            .elOffsetRange = 15,
            .hasStopSide = false,
            .southShift = false,
            .portChangeStops = false,
            .serialSettings = &C::trakbox,
            .keys = {"PORT_TKB", "", "", "", "STEP_TKB", "AZOFFSET_TKB", "ELOFFSET_TKB", "TESTAZ_TKB",
                     "TESTEL_TKB"},
            .command = trakbox::command,
            .stop = trakbox::stop,
            .selected = trakbox::hostModeStart,
            .quit = trakbox::hostModeEnd,
        },
        {
            .rotator = RotatorInterface::Kct,
            .keyword = "KCT",
            .section = "[KCT]",
            .tabCaption = "KCT",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select KCT"),
            .objectSuffix = "Kct",
            .statusName = "KCT",
            .messageLabel = "",
            .link = LinkKind::Program,
            .units = 1,
            .maxElevationUnits = 180,
            .minStepLow = 0,
            .minStepHigh = 5,
            .elOffsetRange = 15,
            .southShift = false,
            .spacedOverlapCaption = true,
            .keys = {"", "", "", "MAX_EL_KCT", "STEP_KCT", "AZOFFSET_KCT", "ELOFFSET_KCT", "TESTAZ_KCT",
                     "TESTEL_KCT"},
            .programArguments = kct::arguments,
            .programStopDisplay = kct::stopDisplay,
        },
        {
            .rotator = RotatorInterface::Hamlib,
            .keyword = "HAMLIB",
            .section = "[HAMLIB]",
            .tabCaption = "Hamlib (rotctld)",
            .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select Hamlib (rotctld)"),
            .objectSuffix = "Hamlib",
            .statusName = "HAMLIB",
            .messageLabel = "Hamlib (rotctld) ",
            .link = LinkKind::Network,
            .units = 10,
            .maxElevationUnits = 1800,
            .minStepLow = 1,
            .minStepHigh = 50,
            .defaultStep = 10, // a degree, in tenths
            .elOffsetRange = 15,
            .keys = {"PORT_ROTCTLD", "", "STOP_ROTCTLD", "MAX_EL_ROTCTLD", "STEP_ROTCTLD", "AZOFFSET_ROTCTLD",
                     "ELOFFSET_ROTCTLD", "TESTAZ_ROTCTLD", "TESTEL_ROTCTLD"},
            .stop = rotctld::stop,
            .networkPosition = rotctld::position,
        },
    };
    // The array converts to a span over all ten rows.
    return table;
}

// Only one trailing '\r' is removed. "AZ\r" becomes "AZ", while "AZ\r\n" is returned unchanged
// because its last character is '\n'.
std::string withoutCarriageReturn(std::string text) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

} // namespace

// Gives callers every row, in the file's order, for iteration.
std::span<const InterfaceDescriptor> interfaceTable() {
    return rows();
}

// A linear search. A value without a row, such as RotatorInterface::None, gets the first row
// (PourSat), so callers always receive a reference.
const InterfaceDescriptor& descriptorOf(RotatorInterface rotator) {
    for (const InterfaceDescriptor& row : rows())
        if (row.rotator == rotator) return row;
    return rows().front();
}

RotatorInterface interfaceOfKeyword(const std::string& keyword) {
    // An exact, case-sensitive match: "GS232" finds the GS-232 row, while "gs232" or the section
    // text "[GS-232]" returns None.
    for (const InterfaceDescriptor& row : rows())
        if (keyword == row.keyword) return row.rotator;
    return RotatorInterface::None;
}

int baudRateOf(RotatorInterface rotator, const RotatorConfig& config) {
    // Without a baud choice, the rate is always fixedBaudRate, whatever config.baudRate holds.
    return descriptorOf(rotator).baudChoice ? config.baudRate : fixedBaudRate;
}

StopSide stopSideOf(RotatorInterface rotator, const RotatorConfig& config) {
    // In the table only TrakBox clears hasStopSide, so its stop side is always reported as North.
    return descriptorOf(rotator).hasStopSide ? config.stopSide : StopSide::North;
}

int maxElevationOf(RotatorInterface rotator, const RotatorConfig& config) {
    // Without a stop side, the maximum elevation is always 90 regardless of the config. That is
    // why antennaSummary shows "El max:90/" for TrakBox.
    return descriptorOf(rotator).hasStopSide ? config.maxElevation : 90;
}

WriteSequence serialCommand(RotatorInterface rotator, long long a, long long e) {
    // a and e go to the row's command unchanged. Rows without a command, such as the parallel
    // cards, KCT and Hamlib, give an empty sequence.
    const CommandFunction command = descriptorOf(rotator).command;
    return command ? command(a, e) : WriteSequence{};
}

// The label shows each positioning frame without its carriage return, separated by a
// blank; a carriage return would only break the label's line. The frames sent before
// every move are not shown.
std::string commandDisplay(RotatorInterface rotator, const WriteSequence& command) {
    // Frames equal to any frame of the row's axes.before sequence (ProSisTel's status requests in
    // the table) are skipped wherever they appear. Every other row has no before function, so
    // nothing is hidden. A command of frames "A\r" and "B\r" shows as "A B".
    const StopFunction before = descriptorOf(rotator).axes.before;
    const WriteSequence hidden = before ? before() : WriteSequence{};
    std::string text;
    for (const Write& write : command) {
        if (std::find(hidden.begin(), hidden.end(), write) != hidden.end()) continue;
        if (!text.empty()) text += ' ';
        text += withoutCarriageReturn(write.bytes);
    }
    return text;
}

WriteSequence stopSequence(RotatorInterface rotator) {
    // Rows without a stop function, the parallel cards and KCT in the table, give an empty
    // sequence.
    const StopFunction stop = descriptorOf(rotator).stop;
    return stop ? stop() : WriteSequence{};
}

std::string antennaSummary(RotatorInterface rotator, const std::string& name, const std::string& link,
                           bool stopNorth, bool elevation180, int minElevationDeg) {
    // hasStopSide comes from the row, so the caller's stopNorth and elevation180 take effect only
    // for interfaces with a stop side.
    const bool hasStopSide = descriptorOf(rotator).hasStopSide;
    std::string status = " [Ant=" + name + "/" + link;
    if (hasStopSide) status += stopNorth ? "Stop:N/" : "Stop:S/";
    // "El max:180/" needs both a stop side and elevation180. Everything else, TrakBox included,
    // reads "El max:90/", and TrakBox also shows no "Stop:" part.
    status += hasStopSide && elevation180 ? "El max:180/" : "El max:90/";
    // minElevationDeg is printed as given. A value of 0 ends the line with "El min:0]".
    return status + "El min:" + std::to_string(minElevationDeg) + "]";
}

} // namespace orv::rotator
