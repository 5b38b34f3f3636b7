#pragma once
// What the rotator framework drives, behind small interfaces: the serial links, the
// parallel port, the external program, the pause between writes, and the window
// that shows what happens. Standard C++ only; the real links live in the Qt files.

#include "messages.h"
#include "parallel_cards.h"
#include "rotator_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv::rotator {

// A pause of n milliseconds during which the window keeps processing its events.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void wait(int milliseconds) = 0;
};

// One serial port, write only: 8N1, no flow control, DTR and RTS low.
class SerialLink {
public:
    virtual ~SerialLink() = default;
    // A system name ("ttyUSB0") or an absolute device path; used at the next open.
    virtual void setPortName(const std::string& name) = 0;
    // Applied at once when the port is open.
    virtual void setBaudRate(int baud) = 0;
    // Opens the port and purges both buffers; false when it cannot be opened.
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    // Write errors are ignored: a command is considered sent.
    virtual void write(const std::string& bytes) = 0;
    virtual void close() = 0;
};

// Where a parallel card sits: the kernel's port device, or only a typed base address.
struct ParallelAddress {
    std::string device; // "/dev/parport0"; empty for a typed address without a device
    unsigned base = 0;
    friend bool operator==(const ParallelAddress&, const ParallelAddress&) = default;
};

// The parallel port's data and control registers.
class ParallelPort {
public:
    virtual ~ParallelPort() = default;
    // Direct access to a typed base address; false when the process is not allowed.
    virtual bool grant(unsigned base) = 0;
    // Takes the port on demand and writes one register; false on failure.
    virtual bool write(const ParallelAddress& address, PortRegister reg, std::uint8_t value) = 0;
    // Gives the port back to the system.
    virtual void release() = 0;
};

// Starts a program detached with its arguments, without a shell.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // nullopt when started; otherwise the system's error number.
    virtual std::optional<int> startDetached(const std::string& program,
                                             const std::vector<std::string>& arguments) = 0;
};

// Why a network link ended on its own.
enum class NetworkFailure {
    Unreachable,   // refused, host not found, or no connection within the time-out
    Lost,          // the peer closed the connection or it broke
    NoAnswer,      // a command's answer did not come within the time-out
    EndlessAnswer, // more lines than any answer has, without the "RPRT" line that ends one
};

// A rotator daemon over TCP (Hamlib's rotctld): command lines out, one "RPRT n" answer
// per line back. Nothing here waits on the network: opening and writing return at
// once, and what happens later comes back through the listener.
class NetworkLink {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void networkAnswer(int code) = 0;
        // The link is already closed when this is called.
        virtual void networkFailed(NetworkFailure failure) = 0;
    };
    virtual ~NetworkLink() = default;
    virtual void setListener(Listener* listener) = 0;
    // Starts connecting unless a connection is open or coming up.
    virtual void open(const std::string& host, int port) = 0;
    virtual bool isOpen() const = 0;
    // One command line, without its line end; lines written while connecting wait.
    virtual void write(const std::string& line) = 0;
    // What was written still goes out, then the connection ends.
    virtual void close() = 0;
};

// The links of all interfaces.
class LinkSet {
public:
    virtual ~LinkSet() = default;
    virtual SerialLink& serial(RotatorInterface rotator) = 0; // one port object per serial interface
    virtual ParallelPort& parallel() = 0;
    virtual ProgramStarter& programs() = 0;
    virtual NetworkLink& network() = 0;
};

// What the framework tells the window.
class RotatorEvents {
public:
    virtual ~RotatorEvents() = default;
    virtual void beep() {}
    virtual void message(const Message&) {}
    // The 360-degree step stopped tracking: warning sound, main window restored, alarm window shown.
    virtual void stepAlarm() {}
    virtual void trackButton(bool /*pressed*/) {}
    virtual void azimuthRed(bool /*red*/) {}
    // The text of the last command, while the command display is on.
    virtual void commandText(const std::string&) {}
    // Satellite tracking starts: the Moon, Sun and HF beam windows stop their own tracking.
    virtual void stopOtherSources() {}
};

} // namespace orv::rotator
