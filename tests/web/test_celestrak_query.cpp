// CelesTrak's query addresses built from a group name, a catalogue number or a satellite
// name, and read back from an address.

#include "web/celestrak_query.h"

#include <gtest/gtest.h>

using namespace orv::web;

// Each case is built into an address and parsed back, so celestrakAddress and celestrakSource must
// agree; in a name, characters such as space, brackets, '&' and '=' are percent-encoded, so a name
// cannot add a second FORMAT parameter.
TEST(CelestrakQuery, AddressesAreBuiltAndReadBack) {
    const struct {
        CelestrakQuery kind;
        std::string value;
        std::string format;
        std::string address;
    } cases[] = {
        {CelestrakQuery::Group, "amateur", "tle",
         "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle"},
        {CelestrakQuery::Group, "cubesat", "csv",
         "https://celestrak.org/NORAD/elements/gp.php?GROUP=cubesat&FORMAT=csv"},
        {CelestrakQuery::CatalogNumber, "25544", "tle",
         "https://celestrak.org/NORAD/elements/gp.php?CATNR=25544&FORMAT=tle"},
        {CelestrakQuery::Name, "ISS (ZARYA)", "tle",
         "https://celestrak.org/NORAD/elements/gp.php?NAME=ISS%20%28ZARYA%29&FORMAT=tle"},
        {CelestrakQuery::Name, "AO-7&FORMAT=x", "tle",
         "https://celestrak.org/NORAD/elements/gp.php?NAME=AO-7%26FORMAT%3Dx&FORMAT=tle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(celestrakAddress(c.kind, c.value, c.format), c.address);
        const auto source = celestrakSource(c.address);
        // An ASSERT ends the whole test at the first address that does not parse back, since the
        // checks below would read an empty optional.
        ASSERT_TRUE(source.has_value());
        EXPECT_EQ(source->kind, c.kind);
        EXPECT_EQ(source->value, c.value);
        EXPECT_EQ(source->format, c.format);
    }
}

// Refusal is an empty address: an empty group, a space, a parameter slipped into a group, a
// catalogue number with a letter, or a format carrying a parameter. Parsing refuses another path,
// another host, a missing FORMAT, two selectors, or an address without a host.
TEST(CelestrakQuery, ValuesThatCannotBeAQueryAreRefused) {
    EXPECT_EQ(celestrakAddress(CelestrakQuery::Group, ""), "");
    EXPECT_EQ(celestrakAddress(CelestrakQuery::Group, "ama teur"), "");
    EXPECT_EQ(celestrakAddress(CelestrakQuery::Group, "amateur&CATNR=1"), "");
    EXPECT_EQ(celestrakAddress(CelestrakQuery::CatalogNumber, "25544x"), "");
    EXPECT_EQ(celestrakAddress(CelestrakQuery::Name, "ISS", "tle&x=1"), "");
    for (const char* other :
         {"https://celestrak.org/NORAD/elements/amateur.txt",
          "https://example.org/gp.php?GROUP=amateur&FORMAT=tle",
          "https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur",
          "https://celestrak.org/NORAD/elements/gp.php?GROUP=a&CATNR=1&FORMAT=tle", "http://"})
        EXPECT_FALSE(celestrakSource(other).has_value()) << other;
}
