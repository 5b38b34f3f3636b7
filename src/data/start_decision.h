#pragma once
// What the program does once the configuration is read: the rotator choices that
// depend on the ports present, the tracking hint's summary, and whether it starts
// the live display or asks for the station first.

#include "configuration.h"
#include "engine/station.h"

#include <string>
#include <vector>

namespace orv::data {

// Ports and programs found on this computer at start.
struct PortFacts {
    bool parallelAccess = false;          // the process may drive a parallel port
    bool parallelAddressKnown = false;    // a parallel port was detected or an "LPTx" address typed
    std::vector<std::string> serialPorts; // system names of the serial ports present
};

// The rotator choices in force for this run.
struct RotatorChoice {
    RotatorInterface selected = RotatorInterface::None;
    int poursatLpt = 0; // 1..4, 0 none
    int fodtrackLpt = 0;
    std::vector<std::string> messages; // English texts to show, in order
};

// Applies the stored choices to the ports present: parallel choices need access and a
// known address; a serial interface whose port is gone is not selected; KCT needs its
// program. The record keeps the stored names, so that a port plugged in again is
// found at the next start.
RotatorChoice applyPortFacts(const Configuration& config, const PortFacts& facts);

// The text after "Start tracking" in the tracking button's hint, e.g.
// " [Ant=GS232/ttyUSB0/4800/Stop:N/El max:90/El min:0]"; empty when no interface.
std::string RotatorSummary(const Configuration& config, RotatorInterface rotator);

// Facts the start decision needs besides the record.
struct StartFacts {
    bool elementFileRead = false;            // the active group's element file was read
    int daylightStateNow = 0;                // 0 unknown, 1 standard, 2 daylight
    std::vector<std::string> localAddresses; // the server's address list
};

enum class StartAction {
    Initialisation,        // incomplete station: the initialisation panel
    DaylightSavingChanged, // the initialisation panel with the "Local time has changed" warning
    LivePasses,            // the pass table is built by the start timer
};

struct StartDecision {
    StartAction action = StartAction::Initialisation;
    Station station; // set when the station fields convert
    int rememberedDaylightState = -1;
    bool startServer = false; // a ticked local address and a port: start the TCP server
    std::string message;      // English text to show (daylight-saving change)
};

StartDecision decideStart(const Configuration& config, const StartFacts& facts);

} // namespace orv::data
