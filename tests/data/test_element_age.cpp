// The age of elements from their epochs: a copied old file is old whatever its date, a
// fresh one is fresh, and a mixed one is as old as its oldest chosen set.

#include "data/element_age.h"
#include "engine/element_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace orv;
using namespace orv::data;
using orv::test::TempDir;

namespace {

// The sample file's ISS set (epoch 18020.89808844: 2018-01-20 21:33:14 UTC).
const std::string issName = "ISS (ZARYA)";
const std::string issLine1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string issLine2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
const std::string foName = "JAS-2 (FO-29)";
const std::string foLine1 = "1 24278U 96046B   18020.85842795 -.00000002  00000-0  31335-4 0  9999";
const std::string foLine2 = "2 24278  98.5306 239.7962 0351150 133.0233 230.0898 13.53080693 58061";

// Line 1 with another epoch ("YYDDD.DDDDDDDD") and its checksum made right again.
std::string withEpoch(const std::string& line1, const std::string& epoch) {
    std::string line = line1.substr(0, 18) + epoch + line1.substr(32, 36);
    int sum = 0;
    for (char c : line)
        sum += c == '-' ? 1 : (c >= '0' && c <= '9' ? c - '0' : 0);
    return line + static_cast<char>('0' + sum % 10);
}

std::string set(const std::string& name, const std::string& line1, const std::string& line2) {
    return name + "\r\n" + line1 + "\r\n" + line2 + "\r\n";
}

// The file written now (a copy has today's date), read into group 1 with these satellites chosen.
SatelliteGroup groupOf(const TempDir& dir, const std::string& bytes,
                       std::initializer_list<std::string> chosen) {
    const auto path = dir / "amateur.txt";
    orv::test::writeBytes(path, bytes);
    SatelliteGroup group(1);
    group.elementFilePath = path.string();
    int slot = 1;
    for (const std::string& name : chosen)
        group.selectedName[static_cast<std::size_t>(slot++)] = name;
    if (readGroupElementFile(group, {}, nullptr, 2)) ADD_FAILURE() << "the file was not read";
    return group;
}

const DateTime december2026 = DateTime::fromCivil(2026, 12, 13, 19, 0);
// Days from the ISS epoch of the sample file to 13 December 2026 19:00 UTC.
const long double issAgeDecember2026 =
    december2026.days - DateTime::fromCivil(2018, 1, 20, 21, 33, 14.84L).days;

} // namespace

TEST(ElementAge, comesFromTheEpochNotFromTheFileDate) {
    TempDir dir;
    const std::string oldFile = set(issName, issLine1, issLine2) + set(foName, foLine1, foLine2);
    const std::string fresh = set(issName, withEpoch(issLine1, "26347.54166667"), issLine2);
    const std::string mixed =
        set(issName, withEpoch(issLine1, "26347.54166667"), issLine2) + set(foName, foLine1, foLine2);
    struct Case {
        const char* what;
        std::string bytes;
        std::initializer_list<std::string> chosen;
        long double days;
        std::string satellite;
    };
    const long double foAge = december2026.days - DateTime::fromCivil(2018, 1, 20, 20, 36, 8.2L).days;
    const Case cases[] = {
        {"a copied old file, ISS chosen", oldFile, {issName}, issAgeDecember2026, issName},
        {"a copied old file, nothing chosen: its newest set", oldFile, {}, issAgeDecember2026, issName},
        {"a fresh file: six hours old", fresh, {issName}, 0.25L, issName},
        {"a mixed file, both chosen: the oldest", mixed, {issName, foName}, foAge, foName},
        {"a mixed file, the fresh one chosen", mixed, {issName}, 0.25L, issName},
        {"a mixed file, nothing chosen: the newest", mixed, {}, 0.25L, issName},
        {"a chosen satellite the file lacks is passed over", mixed, {"AO-7", issName}, 0.25L, issName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto age = groupElementAge(groupOf(dir, c.bytes, c.chosen), december2026);
        ASSERT_TRUE(age.has_value());
        // The epochs carry eight decimals of a day: about a millisecond.
        EXPECT_NEAR(static_cast<double>(age->days), static_cast<double>(c.days), 1e-6);
        EXPECT_EQ(age->satellite, c.satellite);
    }
}

TEST(ElementAge, nothingWhenNoSetCanBeRead) {
    TempDir dir;
    SatelliteGroup group = groupOf(dir, "not an element file\r\n", {issName});
    EXPECT_FALSE(groupElementAge(group, december2026).has_value());
    EXPECT_FALSE(groupElementAge(SatelliteGroup(2), december2026).has_value());
}

TEST(ElementAge, limitAndWholeDays) {
    const struct {
        long double days;
        int limit;
        bool tooOld;
        int whole;
    } cases[] = {
        {3.0L, 3, true, 3},                // exactly the limit
        {3.0L - 1.0L / 1440, 3, false, 2}, // a minute younger
        {3257.9L, 14, true, 3257},
        {3257.9L, 0, false, 3257}, // no limit
        {-0.5L, 1, false, 0},      // an epoch a little ahead of the clock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.days));
        EXPECT_EQ(elementsTooOld(c.days, c.limit), c.tooOld);
        EXPECT_EQ(wholeDaysOld(c.days), c.whole);
    }
}

TEST(ElementAge, epochOfTheSet) {
    const auto read = readElementLines(issName, issLine1, issLine2);
    ASSERT_TRUE(std::holds_alternative<ElementSet>(read));
    EXPECT_NEAR(static_cast<double>(elementAgeDays(std::get<ElementSet>(read), december2026)),
                static_cast<double>(issAgeDecember2026), 1e-6);
}
