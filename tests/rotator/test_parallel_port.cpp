// The Linux parallel port: what happens when the device is missing or is not a
// parallel port. No test writes to a real I/O port.

#include "rotator/parallel_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orv::rotator {
namespace {

TEST(LinuxParallelPort, DeviceThatCannotBeClaimedFails) {
    const auto notAPort =
        std::filesystem::temp_directory_path() / ("orvantis-parport-" + std::to_string(::getpid()));
    std::ofstream(notAPort) << "";
    LinuxParallelPort port;
    EXPECT_FALSE(port.write({notAPort.string(), 0x378}, PortRegister::Data, 1)); // a file refuses PPCLAIM
    EXPECT_FALSE(port.write({"/dev/orvantis-no-parport", 0x378}, PortRegister::Control, 0));
    port.release();
    port.release(); // twice is harmless
    std::filesystem::remove(notAPort);
}

TEST(LinuxParallelPort, AddressesOutsideThePortRangeAreRefused) {
    LinuxParallelPort port;
    EXPECT_FALSE(port.grant(0));
    EXPECT_FALSE(port.grant(0xFFFF));
    EXPECT_FALSE(port.write({"", 0}, PortRegister::Data, 1));
}

} // namespace
} // namespace orv::rotator
