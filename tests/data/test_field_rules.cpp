// The rules that the settings file, the windows and the headless commands share.

#include "data/field_rules.h"

#include <gtest/gtest.h>

using namespace orv::data;

// Either decimal separator is read. Values must lie above 0 and at most 12 GHz, and 1e400 is
// rejected like any other value over 12. Empty or non-numeric text gives nothing.
TEST(FieldRules, EmeFrequencies) {
    const struct {
        const char* text;
        std::optional<long double> ghz;
    } cases[] = {
        {"10.368", 10.368L},      {"10,368", 10.368L}, {"12", 12.0L},
        {"0.05", 0.05L},          {"0", std::nullopt}, {"-1", std::nullopt},
        {"12.001", std::nullopt}, {"", std::nullopt},  {"GHz", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = emeFrequencyFromText(c.text);
        ASSERT_EQ(read.has_value(), c.ghz.has_value());
        if (read) EXPECT_NEAR(static_cast<double>(*read), static_cast<double>(*c.ghz), 1e-12);
    }
}

// Names, IPv4 and IPv6 addresses pass up to 253 characters. Anything of 254 characters fails, as
// does any text with a space, a control character, DEL or either slash.
TEST(FieldRules, HostNames) {
    for (const std::string host :
         {std::string("127.0.0.1"), std::string("::1"), std::string("rotator.local"), std::string(253, 'a')})
        EXPECT_TRUE(isHostName(host)) << host;
    for (const std::string host :
         {std::string(), std::string("a b"), std::string("host\n"), std::string("a/b"), std::string("a\\b"),
          std::string("\x7f"), std::string(254, 'a')})
        EXPECT_FALSE(isHostName(host)) << host;
}
