// The position lines, the address list and the port text.

#include "server/position_lines.h"
#include "server/server_settings.h"

#include <gtest/gtest.h>

#include <clocale>

namespace orv::server {
namespace {

// The expected strings fix the exact format: azimuth and elevation with one decimal (213 prints as
// "213.0"), and a bare "RR:0" when the integer Doppler is 0. A positive Doppler (1234) gives a
// negative RR and a negative one (-3335) a positive RR.
TEST(PositionLines, SatelliteLines) {
    EXPECT_EQ(satelliteInViewLine("AO-7", 123.4L, 5.0L, 1234),
              "AO-7 AZ:123.4 EL:5.0 RR:-0.369943893172 AH:Y");
    EXPECT_EQ(satelliteInViewLine("ISS", 0.0L, 89.9L, -3335), "ISS AZ:0.0 EL:89.9 RR:0.99980784743 AH:Y");
    EXPECT_EQ(satelliteInViewLine("ISS", 10.0L, 0.0L, 0), "ISS AZ:10.0 EL:0.0 RR:0 AH:Y");

    // The not-in-view line takes its numbers from a PassPoint instead of separate arguments, and
    // ends in "AH:N" where the in-view lines end in "AH:Y".
    PassPoint aos;
    aos.azimuthDeg = 213;
    aos.elevationDeg = 0;
    aos.dopplerInt = 2500;
    EXPECT_EQ(satelliteNotInViewLine("FO-29", aos), "FO-29 AZ:213.0 EL:0.0 RR:-0.749481145 AH:N");
}

TEST(PositionLines, NeverADecimalComma) {
    // A comma-decimal C library locale must not reach the lines, nor a comma in a name.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // Without the German locale on the machine, the test is skipped rather than failed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const std::string line = satelliteInViewLine("SAT,1", 123.4L, 45.6L, 1234);
    // The locale is restored before the assertion, so a failing check cannot leave later tests
    // running under a comma-decimal locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(line, "SAT.1 AZ:123.4 EL:45.6 RR:-0.369943893172 AH:Y");
}

TEST(PositionLines, MoonLines) {
    // Moon fields in order: azimuth, elevation, range rate, RS, and whether the moon is up. AZ and
    // EL get two decimals (182.456 becomes 182.46), RR and RS get eight.
    MoonLineFields up{182.456L, 23.5L, -0.00123456789L, 0.5L, true};
    EXPECT_EQ(moonLine(up), "MOON AZ:182.46 EL:23.50 RR:-0.00123457 RS:0.50000000 AH:Y");
    // While the moon is down, RR prints as 0.00000000 even though 0.3 was given. RS keeps its own
    // value (-0.25).
    MoonLineFields down{75.0L, -0.5L, 0.3L, -0.25L, false};
    EXPECT_EQ(moonLine(down), "MOON AZ:75.00 EL:-0.50 RR:0.00000000 RS:-0.25000000 AH:N");
}

TEST(ServerSettings, AddressListPutsLoopbackFirstWhenMissing) {
    struct Case {
        QList<QHostAddress> local;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {{}, {"127.0.0.1"}},
        {{QHostAddress("192.168.1.5"), QHostAddress("::1")}, {"127.0.0.1", "192.168.1.5", "::1"}},
        {{QHostAddress("10.0.0.2"), QHostAddress("127.0.0.1")}, {"10.0.0.2", "127.0.0.1"}},
        {{QHostAddress("10.0.0.2"), QHostAddress("10.0.0.2")}, {"127.0.0.1", "10.0.0.2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressList(c.local), c.expected);
    EXPECT_EQ(localAddressList().count(QStringLiteral("127.0.0.1")), 1);
}

TEST(ServerSettings, PortText) {
    EXPECT_EQ(portNumber("10987"), quint16(10987));
    EXPECT_EQ(portNumber(" 80 "), quint16(80));
    // Surrounding spaces are trimmed, but 0, anything above 65535, a sign, a fraction or any
    // non-digit gives an empty result.
    for (const char* bad : {"", "0", "65536", "abc", "12a", "-5", "1.5"})
        EXPECT_FALSE(portNumber(QString::fromLatin1(bad))) << bad;
}

TEST(ServerSettings, ExposedAddressesAreTheNonLoopbackOnes) {
    EXPECT_EQ(exposedAddresses({"127.0.0.1", "::1", "192.168.1.5", "127.0.0.2"}), QStringList{"192.168.1.5"});
}

} // namespace
} // namespace orv::server
