#pragma once
// The parallel port on Linux: the kernel's ppdev device (/dev/parportN, claimed while
// in use), or, for a typed base address the kernel does not know, direct port access
// through ioperm/outb when the process is allowed it.

#include "links.h"

namespace orv::rotator {

class LinuxParallelPort final : public ParallelPort {
public:
    LinuxParallelPort() = default;
    ~LinuxParallelPort() override;
    LinuxParallelPort(const LinuxParallelPort&) = delete;
    LinuxParallelPort& operator=(const LinuxParallelPort&) = delete;

    bool grant(unsigned base) override;
    bool write(const ParallelAddress& address, PortRegister reg, std::uint8_t value) override;
    void release() override;

private:
    bool claim(const std::string& device);

    int fd_ = -1;
    std::string device_;
    unsigned grantedBase_ = 0;
};

// The process can drive a parallel port: a detected port's device opens, or direct
// port access is allowed.
bool parallelAccessAvailable(const DetectedParallelPorts& ports);

} // namespace orv::rotator
