/*
 * Fakes for each link and window callback the rotator framework uses. Each one appends a text line
 * to a single shared Journal that it holds by reference, so a test compares the whole sequence of
 * opens, writes, pauses, grants and closes in the order they happened. RecordingLinks owns one
 * serial fake per interface plus the parallel, program and network fakes, and hands them out
 * through the LinkSet overrides. Public knobs (absentPorts, grantAllowed, failWrites, error) let a
 * test make an open, grant, write or program start fail. The journal must outlive every fake.
 */
#pragma once
// Links that record what the framework does, in one journal, so that a test reads the
// exact order of opens, writes, pauses and closes.

#include "rotator/links.h"
#include "rotator/steering.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orv::rotator::test {

using Journal = std::vector<std::string>;

// The window's part of the hand-over: satellite tracking starting switches the other sources
// off through the steering, as the main window does; the Track button's state is noted.
class HandOverEvents final : public RotatorEvents {
public:
    // Only the Track button state is kept; the other RotatorEvents calls keep the base class's
    // behaviour.
    void trackButton(bool pressed) override { trackPressed = pressed; }
    void stopOtherSources() override {
        // With no steering set this does nothing, so a test that wants the hand-over must wire a
        // Steering in before tracking starts.
        if (steering) steering->satelliteTookOver();
    }
    // Not owned; the steering object must outlive these events.
    Steering* steering = nullptr;
    bool trackPressed = false;
};

// The protocol pauses are the link's business; a test that does not record them skips them.
class NoPause final : public Waiter {
public:
    // The milliseconds are discarded, so a pause takes no time and leaves no journal line.
    void wait(int) override {}
};

class RecordingWaiter final : public Waiter {
public:
    explicit RecordingWaiter(Journal& journal) : journal_(journal) {}
    // Logged as, for example, "wait 25", the form the framework tests match between writes.
    void wait(int milliseconds) override { journal_.push_back("wait " + std::to_string(milliseconds)); }

private:
    Journal& journal_;
};

class RecordingSerialLink final : public SerialLink {
public:
    // The absent-port set is shared with the sibling serial fakes, so inserting a name affects
    // every interface at once.
    RecordingSerialLink(Journal& journal, std::set<std::string>& absentPorts)
        : journal_(journal), absent_(absentPorts) {}
    void setPortName(const std::string& name) override { name_ = name; }
    void setBaudRate(int baud) override {
        baud_ = baud;
        // The baud is always kept for the next open's line. It is journalled as "baud N" only
        // while the port is open, so a change made before opening shows up only inside the "open"
        // line.
        if (open_) journal_.push_back("baud " + std::to_string(baud));
    }
    bool open() override {
        // A name in the absent set fails the open with no journal line and leaves the port closed.
        // It is matched against the name set last, not the one in effect at construction.
        if (absent_.count(name_)) return false;
        open_ = true;
        // For example "open ttyS0 9600": the port name and the baud set last.
        journal_.push_back("open " + name_ + " " + std::to_string(baud_));
        return true;
    }
    bool isOpen() const override { return open_; }
    void write(const std::string& bytes) override {
        // Writes to a closed port are dropped silently, so any recorded write proves the port was
        // open.
        if (open_) journal_.push_back(bytes);
    }
    void close() override {
        // A second close logs nothing, so each "close" line matches exactly one earlier open.
        if (open_) journal_.push_back("close " + name_);
        open_ = false;
    }

private:
    Journal& journal_;
    std::set<std::string>& absent_;
    std::string name_;
    int baud_ = 0;
    bool open_ = false;
};

class RecordingParallelPort final : public ParallelPort {
public:
    explicit RecordingParallelPort(Journal& journal) : journal_(journal) {}
    bool grant(unsigned base) override {
        // The grant is journalled whether or not it succeeds; grantAllowed alone decides the
        // result.
        journal_.push_back("grant " + addressText(base));
        return grantAllowed;
    }
    bool write(const ParallelAddress& address, PortRegister reg, std::uint8_t value) override {
        // The address is the device path when one is set, otherwise the base through addressText.
        // The byte is promoted to int, so it prints as a decimal number, as in "control 8
        // @/dev/parport0".
        journal_.push_back((reg == PortRegister::Data ? "data " : "control ") + std::to_string(value) + " @" +
                           (address.device.empty() ? addressText(address.base) : address.device));
        // The line is journalled even when failWrites makes the call report failure.
        return !failWrites;
    }
    void release() override { journal_.push_back("release"); }

    bool grantAllowed = true;
    bool failWrites = false;

private:
    Journal& journal_;
};

class RecordingStarter final : public ProgramStarter {
public:
    explicit RecordingStarter(Journal& journal) : journal_(journal) {}
    std::optional<int> startDetached(const std::string& program,
                                     const std::vector<std::string>& arguments) override {
        // Each argument is bracketed, for example "start /dir/Movenow.com [PA] [007]", so empty
        // arguments and argument boundaries remain visible.
        std::string line = "start " + program;
        for (const auto& argument : arguments)
            line += " [" + argument + "]";
        journal_.push_back(line);
        // Returns the error field as set by the test; the tests set 13 to see the framework report
        // an error number.
        return error;
    }
    std::optional<int> error;

private:
    Journal& journal_;
};

// The daemon's connection: journals what goes out; the test plays the daemon's side
// through the listener.
class RecordingNetworkLink final : public NetworkLink {
public:
    explicit RecordingNetworkLink(Journal& journal) : journal_(journal) {}
    void setListener(Listener* listener) override { listener_ = listener; }
    // The link counts as connected at once, with no handshake; a test plays the daemon afterwards.
    void open(const std::string& host, int port) override {
        open_ = true;
        journal_.push_back("connect " + host + ":" + std::to_string(port));
    }
    bool isOpen() const override { return open_; }
    void write(const std::string& line) override {
        if (open_) journal_.push_back(line);
    }
    void close() override {
        if (open_) journal_.push_back("disconnect");
        open_ = false;
    }
    // Calls the stored listener directly, so setListener must already have been called by the
    // framework.
    void answer(int code) { listener_->networkAnswer(code); }
    void fail(NetworkFailure failure) {
        // The link is marked closed before the listener hears of the failure, so the framework
        // sees it closed, and a later close() journals no "disconnect".
        open_ = false;
        listener_->networkFailed(failure);
    }

private:
    Journal& journal_;
    Listener* listener_ = nullptr;
    bool open_ = false;
};

class RecordingLinks final : public LinkSet {
public:
    explicit RecordingLinks(Journal& journal) : parallelPort(journal), starter(journal), daemon(journal) {
        // One serial fake per interface index from 0 to interfaceCount - 1. Each copy refers to
        // the same journal and absentPorts, which is declared before the fakes and so is already
        // constructed here.
        for (std::size_t i = 0; i < interfaceCount; ++i)
            links_.emplace(i, RecordingSerialLink(journal, absentPorts));
    }
    SerialLink& serial(RotatorInterface rotator) override {
        // at() throws for an interface index outside the map rather than creating a new link.
        return links_.at(static_cast<std::size_t>(rotator));
    }
    ParallelPort& parallel() override { return parallelPort; }
    ProgramStarter& programs() override { return starter; }
    NetworkLink& network() override { return daemon; }

    std::set<std::string> absentPorts; // names whose open fails
    RecordingParallelPort parallelPort;
    RecordingStarter starter;
    RecordingNetworkLink daemon;

private:
    std::map<std::size_t, RecordingSerialLink> links_;
};

class RecordingEvents final : public RotatorEvents {
public:
    explicit RecordingEvents(Journal& journal) : journal_(journal) {}
    void beep() override { journal_.push_back("beep"); }
    // The message is journalled in its English wording, so tests compare full text such as
    // "message GS232 ttyS9 error".
    void message(const Message& m) override { journal_.push_back("message " + englishText(m)); }
    void stepAlarm() override { journal_.push_back("alarm"); }
    // These two only store state, and add no journal line.
    void trackButton(bool pressed) override { trackPressed = pressed; }
    void azimuthRed(bool red) override { this->red = red; }
    void commandText(const std::string& text) override { journal_.push_back("label " + text); }
    // Unlike HandOverEvents, the hand-over is only journalled; no steering is involved.
    void stopOtherSources() override { journal_.push_back("other sources off"); }

    bool trackPressed = false;
    bool red = false;

private:
    Journal& journal_;
};

} // namespace orv::rotator::test
