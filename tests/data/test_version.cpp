#include "data/version.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;

TEST(ConvVersion, FirstCharacterOfEachPart) {
    const std::pair<const char*, int> cases[] = {
        {"3.8.5", 385}, {"3.10.0", 310}, {"4.0", 400}, {"", 0},       {"v3.8", 0},
        {"3", 300},     {"3.x.5", 300},  {".5", 50},   {"3..7", 307}, {"12.3.4", 134},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ConvVersion(text), value) << text;
}

TEST(GetVersion, ReadsTheProgramLineAndDeletesTheFile) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string version;
    };
    const Case cases[] = {
        {"our line among others", "other=9.9.9\r\norvantis=3.9.0\r\n", "3.9.0"},
        {"LF line ends, value with '='", "orvantis=3.9=beta\n", "3.9=beta"},
        {"an HTML page", "<!DOCTYPE html>\norvantis=3.9.0\n", ""},
        {"no line for us", "orvantisX=4.0\n=orvantis\n", ""},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        orv::test::writeBytes(dir / versionListFileName, c.bytes);
        EXPECT_EQ(GetVersion(dir / versionListFileName), c.version) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / versionListFileName)) << c.what;
    }
    TempDir dir;
    EXPECT_EQ(GetVersion(dir / versionListFileName), "");
}

TEST(GetVersion, NewerReleaseDecision) {
    EXPECT_TRUE(newerReleaseAvailable("3.8.5", "3.9.0"));
    EXPECT_FALSE(newerReleaseAvailable("3.8.5", "3.8.5"));
    EXPECT_FALSE(newerReleaseAvailable("3.8.5", ""));
}
