#include "parallel_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define ORVANTIS_PORT_IO 1
#endif

namespace orv::rotator {

namespace {

constexpr unsigned registerSpan = 3; // data, status, control

bool directAccess(unsigned base, bool on) {
#ifdef ORVANTIS_PORT_IO
    return ::ioperm(base, registerSpan, on ? 1 : 0) == 0;
#else
    (void)base;
    (void)on;
    return false;
#endif
}

} // namespace

LinuxParallelPort::~LinuxParallelPort() {
    release();
    if (grantedBase_ != 0) directAccess(grantedBase_, false);
}

bool LinuxParallelPort::grant(unsigned base) {
    if (base == 0 || base > 0xFFFF - registerSpan) return false;
    if (base == grantedBase_) return true;
    if (!directAccess(base, true)) return false;
    if (grantedBase_ != 0) directAccess(grantedBase_, false);
    grantedBase_ = base;
    return true;
}

bool LinuxParallelPort::claim(const std::string& device) {
    if (fd_ >= 0 && device == device_) return true;
    release();
    const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    if (::ioctl(fd, PPCLAIM) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    device_ = device;
    return true;
}

bool LinuxParallelPort::write(const ParallelAddress& address, PortRegister reg, std::uint8_t value) {
    if (!address.device.empty()) {
        if (!claim(address.device)) return false;
        unsigned char byte = value;
        return ::ioctl(fd_, reg == PortRegister::Data ? PPWDATA : PPWCONTROL, &byte) == 0;
    }
#ifdef ORVANTIS_PORT_IO
    if (!grant(address.base)) return false;
    ::outb(value, address.base + (reg == PortRegister::Control ? 2 : 0));
    return true;
#else
    return false;
#endif
}

void LinuxParallelPort::release() {
    if (fd_ < 0) return;
    ::ioctl(fd_, PPRELEASE);
    ::close(fd_);
    fd_ = -1;
    device_.clear();
}

bool parallelAccessAvailable(const DetectedParallelPorts& ports) {
    for (const auto& port : ports) {
        if (port.device.empty()) continue;
        const int fd = ::open(port.device.c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    // Probing only sets and clears the permission; no port is touched.
    constexpr unsigned probeBase = 0x378;
    if (!directAccess(probeBase, true)) return false;
    directAccess(probeBase, false);
    return true;
}

} // namespace orv::rotator
