// PourSat and FODTrack: degrees to counts, the register sequences, port detection and
// the typed address.

#include "rotator/messages.h"
#include "rotator/parallel_cards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orv::rotator {
namespace {

TEST(CardCounts, CalibrationRangesAndOverlap) {
    struct Case {
        const char* what;
        Calibration calibration;
        bool range450, overlap;
        long double azimuth, elevation;
        int caz, cel;
        bool red;
    };
    const Calibration poursat = poursatCalibration, fod = fodtrackCalibration;
    const Calibration poursatMinus10{poursat.countsPerDegAz, poursat.countsPerDegEl, -10};
    const Calibration poursatPlus10{poursat.countsPerDegAz, poursat.countsPerDegEl, 10};
    const Calibration fodMinus10{fod.countsPerDegAz, fod.countsPerDegEl, -10};
    const Case cases[] = {
        {"PourSat defaults: 100 and 45 degrees", poursat, false, false, 100, 45, 51, 46, false},
        {"elevation 0 is count 1", poursat, false, false, 100, 0, 51, 1, false},
        {"elevation 180 with a tipping rotator", fod, false, false, 0, 180, 0, 255, false},
        {"FODTrack zero -10: 355 wraps to 4", fodMinus10, false, false, 355, 10, 4, 14, false},
        {"positive zero: below it wraps round", poursatPlus10, false, false, 5, 10, 182, 10, false},
        {"negative zero: below 0 is never reached", poursatMinus10, false, false, 0, 10, 5, 10, false},
        {"450 range without overlap folds above 360", poursatMinus10, true, false, 355, 10, 3, 10, false},
        {"450 range with overlap lifts the first quarter", poursat, true, true, 30, 10, 200, 10, true},
        {"FODTrack overlap is capped at 255", fod, true, true, 30, 10, 255, 14, false},
        {"overlap ignored in the 360 range", poursat, false, true, 30, 10, 15, 10, false},
        {"a steep calibration stays a byte", {2, 1, -1}, false, false, 130, 10, 0, 10, false},
        {"and never exceeds 255", {2, 3, 0}, false, false, 200, 100, 255, 255, false},
    };
    for (const Case& c : cases) {
        RotatorState state;
        const CardCounts counts =
            cardCounts(c.azimuth, c.elevation, {c.calibration, c.range450, c.overlap, false}, state);
        EXPECT_FALSE(counts.refused) << c.what;
        EXPECT_EQ(counts.azimuth, c.caz) << c.what;
        EXPECT_EQ(counts.elevation, c.cel) << c.what;
        EXPECT_EQ(counts.azimuthRed, c.red) << c.what;
        EXPECT_EQ(state.lastCommandedAz, c.caz) << c.what;
    }
}

TEST(CardCounts, StepGuardInCounts) {
    // PourSat: round(0.5138901 * 350) = 180 counts.
    const CardParams params{poursatCalibration, false, false, true};
    RotatorState state;
    state.lastCommandedAz = 181;
    EXPECT_FALSE(cardCounts(2, 10, params, state).refused); // 181 - 1 = 180
    state.lastCommandedAz = 185;
    EXPECT_TRUE(cardCounts(2, 10, params, state).refused);
    EXPECT_EQ(state.lastCommandedAz, 185);
}

TEST(CardWrites, RegisterSequences) {
    using enum PortRegister;
    EXPECT_EQ(poursat::writes(51, 46), (RegisterSequence{{Control, 0},
                                                         {Control, 8},
                                                         {Data, 51},
                                                         {Control, 10},
                                                         {Control, 1},
                                                         {Data, 46},
                                                         {Control, 3},
                                                         {Control, 0}}));
    EXPECT_EQ(fodtrack::writes(4, 14), (RegisterSequence{{Control, 2, 10},
                                                         {Data, 4, 10},
                                                         {Control, 2, 5},
                                                         {Control, 3, 10},
                                                         {Control, 2, 10},
                                                         {Control, 0, 10},
                                                         {Data, 14, 10},
                                                         {Control, 0, 5},
                                                         {Control, 1, 10},
                                                         {Control, 0, 0}}));
    EXPECT_EQ(cardDisplay({false, 51, 46, false}), "   46             / 51");
}

class Detection : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("orvantis-parport-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void port(const std::string& name, const std::string& baseAddr) {
        std::filesystem::create_directories(root_ / name);
        std::ofstream(root_ / name / "base-addr") << baseAddr;
    }
    std::filesystem::path root_;
};

TEST_F(Detection, ReadsTheKernelsPortsAsLptSlots) {
    port("parport0", "888\t1912\n");
    port("parport2", "632\t1656\n");
    port("parport3", "956\t-1\n"); // a fourth port has no slot
    port("default", "");
    const DetectedParallelPorts ports = detectParallelPorts(root_, "/dev");
    EXPECT_EQ(ports[0], (DetectedParallelPort{"LPT1", 0x378, "/dev/parport0"}));
    EXPECT_EQ(ports[1], DetectedParallelPort{});
    EXPECT_EQ(ports[2], (DetectedParallelPort{"LPT3", 0x278, "/dev/parport2"}));
    EXPECT_EQ(parallelEntryText(ports[0]), "LPT1 [0378h]");
    EXPECT_EQ(parallelEntryText(ports[1]), " [0000h]");
    EXPECT_EQ(detectedPortList(ports), "LPT1 : 0378 / LPT3 : 0278 / ");
}

TEST_F(Detection, NothingFound) {
    const DetectedParallelPorts ports = detectParallelPorts(root_ / "missing");
    for (const auto& p : ports)
        EXPECT_TRUE(p.name.empty());
    EXPECT_EQ(detectedPortList(ports), "NONE");
    EXPECT_EQ(englishText({MessageId::InvalidLptAddress, detectedPortList(ports)}),
              "Enter a VALID address as a 4 hexadecimal character string.\r\n"
              "This address must be associated to an existing LPT port.\r\n"
              "A non-valid address may generate a system error!\r\nDetected LPT ports:\r\nNONE");
}

TEST(TypedAddress, HexadecimalOnly) {
    const std::pair<const char*, std::optional<unsigned>> cases[] = {
        {"3BC", 0x3BC},          {" 378 ", 0x378},       {"0278", 0x278},       {"ffff", 0xFFFF},
        {"XYZ", std::nullopt},   {"0000", std::nullopt}, {"0", std::nullopt},   {"", std::nullopt},
        {"12345", std::nullopt}, {"-378", std::nullopt}, {"0x37", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseTypedAddress(text), value) << text;
    EXPECT_EQ(parseBaseAddr("888\t1912"), 888u);
    EXPECT_EQ(parseBaseAddr(""), std::nullopt);
    EXPECT_EQ(parseBaseAddr("none"), std::nullopt);
    EXPECT_EQ(addressText(0x3BC), "03BC");
}

TEST(CalibrationBox, NumbersWithEitherSeparator) {
    EXPECT_DOUBLE_EQ(static_cast<double>(parseCalibrationBox("0,711", false).value), 0.711);
    EXPECT_DOUBLE_EQ(static_cast<double>(parseCalibrationBox("1.422", false).value), 1.422);
    EXPECT_EQ(parseCalibrationBox("abc", false).value, 0);
    EXPECT_EQ(parseCalibrationBox("", false).value, 0);
    EXPECT_EQ(parseCalibrationBox("-10", true).value, -10);
    const CalibrationField outside = parseCalibrationBox("95", true);
    EXPECT_TRUE(outside.rejected);
    EXPECT_EQ(outside.value, 0);
    EXPECT_FALSE(parseCalibrationBox("95", false).rejected);
}

} // namespace
} // namespace orv::rotator
