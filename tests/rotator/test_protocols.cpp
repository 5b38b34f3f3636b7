// The bytes of every serial protocol, their pauses, stop sequences and label texts.

#include "data/kct_program.h"
#include "rotator/egis.h"
#include "rotator/kct.h"
#include "rotator/m2orion.h"
#include "rotator/prosistel.h"
#include "rotator/rotator_interfaces.h"
#include "rotator/trakbox.h"

#include <gtest/gtest.h>

#include <set>

namespace orv::rotator {
namespace {

TEST(Formats, DigitsAndDecimals) {
    EXPECT_EQ(ddd(5), "005");
    EXPECT_EQ(ddd(45), "045");
    EXPECT_EQ(ddd(400), "400");
    EXPECT_EQ(ddd(1000), "1000");
    EXPECT_EQ(dd(5), "05");
    EXPECT_EQ(dd(90), "90");
    const std::pair<long long, const char*> tenthCases[] = {{0, "0.0"},    {5, "0.5"},      {45, "4.5"},
                                                            {450, "45.0"}, {3599, "359.9"}, {4499, "449.9"}};
    for (const auto& [value, text] : tenthCases)
        EXPECT_EQ(tenths(value), text) << value;
    const std::pair<long long, const char*> hundredthCases[] = {
        {0, "000.00"}, {5, "000.05"}, {45, "000.45"}, {123, "001.23"}, {4500, "045.00"}, {35999, "359.99"}};
    for (const auto& [value, text] : hundredthCases)
        EXPECT_EQ(hundredths(value), text) << value;
}

TEST(SerialCommands, BytesAndPausesOfEachProtocol) {
    struct Case {
        RotatorInterface rotator;
        long long a, e;
        WriteSequence expected;
    };
    const Case cases[] = {
        {RotatorInterface::Gs232, 45, 5, {{"W045 005\r", 25}}},
        {RotatorInterface::Gs232, 400, 30, {{"W400 030\r", 25}}},
        {RotatorInterface::Gs232, 10, 179, {{"W010 179\r", 25}}},
        {RotatorInterface::EasyComm, 45, 5, {{"AZ045.0 EL005.0\r", 25}}},
        {RotatorInterface::EasyComm, 400, 30, {{"AZ400.0 EL030.0\r", 25}}},
        {RotatorInterface::TrakBox, 45, 5, {{"AZ045 EL05\r", 25}}},
        {RotatorInterface::TrakBox, 45, 90, {{"AZ045 EL90\r", 25}}},
        {RotatorInterface::M2Orion, 450, 50, {{"A45.0\r", 50}, {"E5.0\r", 50}}},
        {RotatorInterface::M2Orion, 4005, 0, {{"A400.5\r", 50}, {"E0.0\r", 50}}},
        {RotatorInterface::M2Orion, 0, 1799, {{"A0.0\r", 50}, {"E179.9\r", 50}}},
        {RotatorInterface::Egis, 4500, 500, {{"&* AZ=045.00\r", 50}, {"&* EL=005.00\r", 50}}},
        {RotatorInterface::Egis, 35999, 0, {{"&* AZ=359.99\r", 50}, {"&* EL=000.00\r", 50}}},
        {RotatorInterface::ProSisTel, 45, 5, {{"\002AG045\r", 25}, {"\002EG005\r", 25}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serialCommand(c.rotator, c.a, c.e), c.expected)
            << descriptorOf(c.rotator).tabCaption << " " << c.a;
    EXPECT_EQ(prosistel::statusRequests(), (WriteSequence{{"\002AS\r", 25}, {"\002ES\r", 25}}));
}

TEST(SerialCommands, StopSequencesWaitFiftyMillisecondsAfterEachLine) {
    const auto lines = [](RotatorInterface rotator) {
        std::vector<std::string> bytes;
        for (const Write& write : stopSequence(rotator)) {
            EXPECT_EQ(write.waitAfterMs, 50);
            bytes.push_back(write.bytes);
        }
        return bytes;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(lines(RotatorInterface::Gs232), V{"S\r"});
    EXPECT_EQ(lines(RotatorInterface::EasyComm), V{"SA SE\r"});
    EXPECT_EQ(lines(RotatorInterface::TrakBox), V{" \r"});
    EXPECT_EQ(lines(RotatorInterface::ProSisTel), (V{"\002AG977\r", "\002EG977\r"}));
    EXPECT_EQ(lines(RotatorInterface::M2Orion), (V{"A\r", "S\r", "E\r", "S\r", "N\r"}));
    EXPECT_EQ(lines(RotatorInterface::Egis), (V{"&* AZ=S\r", "&* EL=S\r"}));
    EXPECT_TRUE(lines(RotatorInterface::Kct).empty());
    EXPECT_TRUE(lines(RotatorInterface::PourSat).empty());
}

TEST(SerialCommands, TrakBoxHostMode) {
    EXPECT_EQ(trakbox::hostModeStart(), (WriteSequence{{"Q\r", 300}, {"7\r", 50}}));
    EXPECT_EQ(trakbox::hostModeEnd(true), (WriteSequence{{" \r", 50}}));
    EXPECT_EQ(trakbox::hostModeEnd(false), (WriteSequence{{"Q\r", 300}}));
}

TEST(SerialCommands, LabelShowsTheFramesWithoutCarriageReturns) {
    EXPECT_EQ(commandDisplay(RotatorInterface::Gs232, serialCommand(RotatorInterface::Gs232, 45, 5)),
              "W045 005");
    EXPECT_EQ(commandDisplay(RotatorInterface::M2Orion, serialCommand(RotatorInterface::M2Orion, 450, 50)),
              "A45.0 E5.0");
    EXPECT_EQ(commandDisplay(RotatorInterface::Egis, serialCommand(RotatorInterface::Egis, 4500, 500)),
              "&* AZ=045.00 &* EL=005.00");
    WriteSequence prosistelMove = prosistel::statusRequests();
    prosistelMove.push_back(prosistel::azimuthCommand(45));
    prosistelMove.push_back(prosistel::elevationCommand(5));
    EXPECT_EQ(commandDisplay(RotatorInterface::ProSisTel, prosistelMove), "\002AG045 \002EG005");
}

TEST(Kct, ArgumentsAndLabels) {
    EXPECT_EQ(kct::arguments(7, 2), (std::vector<std::string>{"PA", "007", "PB", "002"}));
    EXPECT_EQ(kct::arguments(45, 10), (std::vector<std::string>{"PA", "045", "PB", "010"}));
    EXPECT_EQ(kct::display(kct::arguments(45, 10)), "PA 045 PB 010");
    EXPECT_EQ(kct::stopDisplay(10, 45), "10     45");
    EXPECT_TRUE(data::movenowCandidates("").empty());
    EXPECT_EQ(data::movenowCandidates("/opt/kct/").front(), "/opt/kct/Movenow.com");
}

TEST(Descriptors, UnitsRangesAndLabels) {
    struct Case {
        RotatorInterface rotator;
        LinkKind link;
        int units, maxElevation, stepLow, stepHigh;
        const char* label;
    };
    const Case cases[] = {
        {RotatorInterface::PourSat, LinkKind::Parallel, 1, 255, 0, 5, ""},
        {RotatorInterface::FodTrack, LinkKind::Parallel, 1, 255, 0, 5, ""},
        {RotatorInterface::Gs232, LinkKind::Serial, 1, 179, 0, 5, "GS232 "},
        {RotatorInterface::EasyComm, LinkKind::Serial, 1, 179, 0, 5, "EasyComm "},
        {RotatorInterface::TrakBox, LinkKind::Serial, 1, 90, 0, 5, "TrakBox "},
        {RotatorInterface::Kct, LinkKind::Program, 1, 180, 0, 5, ""},
        {RotatorInterface::ProSisTel, LinkKind::Serial, 1, 179, 0, 5, "ProSisTel "},
        {RotatorInterface::M2Orion, LinkKind::Serial, 10, 1799, 1, 50, "M2-ORION "},
        {RotatorInterface::Egis, LinkKind::Serial, 100, 17999, 1, 50, "EGIS "},
    };
    for (const Case& c : cases) {
        const InterfaceDescriptor& caps = descriptorOf(c.rotator);
        EXPECT_EQ(caps.rotator, c.rotator);
        EXPECT_EQ(caps.link, c.link) << caps.tabCaption;
        EXPECT_EQ(caps.units, c.units) << caps.tabCaption;
        EXPECT_EQ(caps.maxElevationUnits, c.maxElevation) << caps.tabCaption;
        EXPECT_EQ(caps.minStepLow, c.stepLow) << caps.tabCaption;
        EXPECT_EQ(caps.minStepHigh, c.stepHigh) << caps.tabCaption;
        EXPECT_STREQ(caps.messageLabel, c.label);
    }
    EXPECT_FALSE(descriptorOf(RotatorInterface::TrakBox).southShift);
    EXPECT_FALSE(descriptorOf(RotatorInterface::Kct).southShift);
    EXPECT_TRUE(descriptorOf(RotatorInterface::Gs232).baudChoice);
    EXPECT_FALSE(descriptorOf(RotatorInterface::Egis).baudChoice);
    EXPECT_EQ(descriptorOf(RotatorInterface::Egis).elOffsetRange, 45);
}

// Each interface has one row whose names are its own, and the hooks its link needs: a
// row forgotten, doubled or missing a hook would leave an interface that cannot be
// stored, shown or driven.
TEST(Descriptors, OneCompleteRowPerInterface) {
    std::set<std::string> keywords, sections, suffixes;
    std::set<RotatorInterface> seen;
    for (const InterfaceDescriptor& row : interfaceTable()) {
        EXPECT_TRUE(seen.insert(row.rotator).second) << row.keyword;
        EXPECT_TRUE(keywords.insert(row.keyword).second) << row.keyword;
        EXPECT_TRUE(sections.insert(row.section).second) << row.keyword;
        EXPECT_TRUE(suffixes.insert(row.objectSuffix).second) << row.keyword;
        EXPECT_EQ(interfaceOfKeyword(row.keyword), row.rotator);
        EXPECT_EQ(&descriptorOf(row.rotator), &row);
        EXPECT_LE(row.minStepLow, row.defaultStep) << row.keyword;
        EXPECT_LE(row.defaultStep, row.minStepHigh) << row.keyword;
        switch (row.link) {
        case LinkKind::Serial:
            EXPECT_TRUE(row.serialSettings && row.stop && *row.keys.port && *row.keys.step) << row.keyword;
            EXPECT_TRUE(row.command || row.axes.before) << row.keyword;
            EXPECT_TRUE(!row.axes.before || (row.axes.azimuth && row.axes.elevation)) << row.keyword;
            break;
        case LinkKind::Parallel:
            EXPECT_TRUE(row.cardSettings && row.cardWrites && *row.addressBoxName) << row.keyword;
            break;
        case LinkKind::Program:
            EXPECT_TRUE(row.programArguments && row.programStopDisplay) << row.keyword;
            break;
        case LinkKind::Network:
            EXPECT_TRUE(row.networkPosition && row.stop) << row.keyword;
            break;
        }
    }
    EXPECT_EQ(seen.size(), interfaceCount);
    EXPECT_EQ(interfaceOfKeyword("GS-232"), RotatorInterface::None);
    EXPECT_EQ(interfaceOfKeyword(""), RotatorInterface::None);
}

TEST(Descriptors, AntennaSummaryFollowsTheStopSide) {
    struct Case {
        RotatorInterface rotator;
        bool stopNorth, elevation180;
        const char* expected;
    };
    const Case cases[] = {
        {RotatorInterface::Gs232, false, true, " [Ant=X/L/Stop:S/El max:180/El min:-3]"},
        {RotatorInterface::Kct, true, false, " [Ant=X/L/Stop:N/El max:90/El min:-3]"},
        // No stop side: neither the stop nor 180 degrees is shown, whatever is stored.
        {RotatorInterface::TrakBox, false, true, " [Ant=X/L/El max:90/El min:-3]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(antennaSummary(c.rotator, "X", "L/", c.stopNorth, c.elevation180, -3), c.expected);
}

} // namespace
} // namespace orv::rotator
