#pragma once
// Messages of the rotator framework to the user, in English; the windows translate the
// fixed texts and show the message with a beep as the message's kind says.

#include "parallel_cards.h"

#include <string>

namespace orv::rotator {

namespace text {
inline constexpr const char* portErrorSuffix = " error";
inline constexpr const char* movenowMissing =
    "Can't find Movenow.com in the relevant directory. Please check the path.";
inline constexpr const char* movenowStartError = "movenow.com error #";
inline constexpr const char* invalidLptAddress =
    "Enter a VALID address as a 4 hexadecimal character string.\r\n"
    "This address must be associated to an existing LPT port.\r\n"
    "A non-valid address may generate a system error!\r\n";
inline constexpr const char* detectedLptPorts = "Detected LPT ports:\r\n";
inline constexpr const char* noLptPort = "NONE";
inline constexpr const char* parallelAccessMissing =
    "The parallel port cannot be driven: no access to a parallel port device (/dev/parport*) and no "
    "permission for direct port access.\r\nThis access is required to control an LPT port. Load the "
    "ppdev module and give your user access to the parallel port devices (group lp), then restart the "
    "program.";
inline constexpr const char* stepAlarm =
    "Tracking has been stopped on a 360° azimuth step. Nevertheless, do you want to resume tracking ?";
inline constexpr const char* noAntenna = " [NO Ant]";
inline constexpr const char* overlapNorth = "Overlap 360-450°";
inline constexpr const char* overlapSouth = "Overlap 180-270°";
inline constexpr const char* overlapNorthSpaced = "Overlap 360 - 450°";
inline constexpr const char* overlapSouthSpaced = "Overlap 180 - 270°";
inline constexpr const char* networkUnreachable =
    "Hamlib (rotctld) at %1 cannot be reached. Is rotctld running? Tracking is stopped; the next start "
    "connects again.";
inline constexpr const char* networkLost =
    "The connection to Hamlib (rotctld) at %1 was lost. Tracking is stopped; the next start connects again.";
inline constexpr const char* networkNoAnswer =
    "Hamlib (rotctld) at %1 does not answer. Tracking is stopped; the next start connects again.";
inline constexpr const char* networkEndlessAnswer =
    "Hamlib (rotctld) at %1 sends an answer without end (no \"RPRT\" line). Tracking is stopped; the next "
    "start connects again.";
inline constexpr const char* arsvcomNote =
    "If using ARSVCOM, please choose GS232 and the virtual COM port created by ARSVCOM";
} // namespace text

enum class MessageId {
    PortError,             // detail: the interface's label and the port name, "GS232 ttyUSB0"
    MovenowMissing,        // warning
    MovenowStartError,     // detail: the system's error number
    InvalidLptAddress,     // detail: the detected ports, "LPT1 : 0378 / " or "NONE"
    ParallelAccessMissing, // error
    NetworkUnreachable,    // detail: the daemon's "host:port"
    NetworkLost,           // detail: the daemon's "host:port"
    NetworkNoAnswer,       // detail: the daemon's "host:port"
    NetworkEndlessAnswer,  // detail: the daemon's "host:port"
};

enum class Severity { Warning, Error };

struct Message {
    MessageId id;
    std::string detail;
    Severity severity() const;
    friend bool operator==(const Message&, const Message&) = default;
};

// The fixed English text of a message, with "%1" where a network message's detail goes.
const char* fixedText(MessageId id);
// The whole English text: the fixed part with the detail where it belongs.
std::string englishText(const Message& message);
// The detected-port list of the invalid-address warning.
std::string detectedPortList(const DetectedParallelPorts& ports);

} // namespace orv::rotator
