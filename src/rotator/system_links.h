#pragma once
// The real links of the interfaces: one serial port object per serial interface, the
// parallel port, the program starter and the rotator daemon's connection.

#include "links.h"
#include "parallel_port.h"
#include "program_starter.h"
#include "rotctld_link.h"
#include "serial_link.h"

#include <array>

namespace orv::rotator {

class SystemLinks final : public LinkSet {
public:
    SerialLink& serial(RotatorInterface rotator) override {
        return serial_[static_cast<std::size_t>(rotator)];
    }
    ParallelPort& parallel() override { return parallel_; }
    ProgramStarter& programs() override { return programs_; }
    NetworkLink& network() override { return network_; }

private:
    std::array<QtSerialLink, interfaceCount> serial_;
    LinuxParallelPort parallel_;
    DetachedProgramStarter programs_;
    RotctldLink network_;
};

} // namespace orv::rotator
