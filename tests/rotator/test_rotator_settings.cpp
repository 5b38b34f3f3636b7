// The rotator keys of the configuration record and the framework's settings.

#include "rotator/rotator_settings.h"

#include <gtest/gtest.h>

namespace orv::rotator {
namespace {

data::Configuration configurationOf(const std::vector<std::string>& lines) {
    data::Configuration config = data::defaultConfiguration("/tmp");
    data::ReadEnvironment environment;
    environment.canOpen = [](const std::string&) { return true; };
    data::applyConfigurationLines(config, lines, environment);
    return config;
}

data::RotatorChoice choiceFor(const data::Configuration& config, std::vector<std::string> serialPorts) {
    data::PortFacts facts;
    facts.parallelAccess = true;
    facts.parallelAddressKnown = true;
    facts.serialPorts = std::move(serialPorts);
    return data::applyPortFacts(config, facts);
}

const std::vector<std::string> storedLines = {
    "ANT=GS232",          "TRACK_STOP360=YES",
    "TRACK_NOSTOP=YES",   "PORT_GS232=ttyUSB0",
    "BAUD_GS232=1200",    "STOP_GS232=S",
    "MAX_EL_GS232=180",   "STEP_GS232=3",
    "AZOFFSET_GS=-5",     "ELOFFSET_GS=2",
    "TESTAZ_GS232=180",   "TESTEL_GS232=10",
    "PARKING=GS232",      "PORT_EGIS=/dev/serial/by-id/usb-egis",
    "STEP_EGIS=20",       "ELOFFSET_EGIS=-40",
    "LPT_FODTRACK=4",     "ADLPT_FODTRACK=3BC",
    "CALAZ_FODTRACK=0,5", "ZERO_FODTRACK=95",
    "AZ_FODTRACK=450",    "TKB_HOST=Y",
    "MOVENOW=/opt/kct/",  "MAX_EL_KCT=180",
};

TEST(RotatorSettings, ReadsEveryInterfacesKeys) {
    const data::Configuration config = configurationOf(storedLines);
    const RotatorSettings settings =
        settingsFromConfiguration(config, choiceFor(config, {"ttyS0", "ttyUSB0"}));
    EXPECT_EQ(settings.selected(), RotatorInterface::Gs232);
    const RotatorConfig& gs = settings[RotatorInterface::Gs232];
    EXPECT_EQ(gs.port, "ttyUSB0");
    EXPECT_EQ(gs.baudRate, 1200);
    EXPECT_EQ(gs.stopSide, StopSide::South);
    EXPECT_EQ(gs.maxElevation, 180);
    EXPECT_EQ(gs.minStep, 3);
    EXPECT_EQ(gs.azOffsetDeg, -5);
    EXPECT_EQ(gs.elOffsetDeg, 2);
    EXPECT_EQ(gs.testAzDeg, 180);
    EXPECT_EQ(gs.testElDeg, 10);
    EXPECT_TRUE(gs.useForParking);
    EXPECT_TRUE(settings.stop360);
    EXPECT_TRUE(settings.resumeAfterPass);
    EXPECT_FALSE(settings.overlapEnabled);

    const RotatorConfig& egis = settings[RotatorInterface::Egis];
    EXPECT_EQ(egis.port, "/dev/serial/by-id/usb-egis");
    EXPECT_EQ(egis.minStep, 20);
    EXPECT_EQ(egis.elOffsetDeg, -40);
    EXPECT_EQ(egis.baudRate, 9600);

    const RotatorConfig& fod = settings[RotatorInterface::FodTrack];
    EXPECT_EQ(fod.parallelChoice, 4);
    EXPECT_EQ(fod.customAddress, 0x3BCu);
    EXPECT_EQ(fod.azimuthRange, 450);
    EXPECT_DOUBLE_EQ(static_cast<double>(fod.calibration.countsPerDegAz), 0.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(fod.calibration.countsPerDegEl), 1.422); // default kept
    EXPECT_EQ(fod.calibration.zeroAzDeg, 0);                                      // 95 is out of range
    EXPECT_EQ(settings[RotatorInterface::PourSat].calibration, poursatCalibration);

    EXPECT_TRUE(settings[RotatorInterface::TrakBox].hostModeOnExit);
    EXPECT_EQ(settings[RotatorInterface::TrakBox].stopSide, StopSide::North);
    EXPECT_EQ(settings[RotatorInterface::Kct].movenowDirectory, "/opt/kct/");
    EXPECT_EQ(settings[RotatorInterface::Kct].maxElevation, 180);
}

TEST(RotatorSettings, StoredBackTheRecordWritesTheSameLines) {
    const data::Configuration config = configurationOf(storedLines);
    const RotatorSettings settings = settingsFromConfiguration(config, choiceFor(config, {"ttyUSB0"}));
    data::Configuration written = config;
    storeSettings(settings, written);
    // The calibration is written in its numeric form; the rest is unchanged.
    data::Configuration expected = config;
    expected.fodtrack.calibrationAz = "0.5";
    expected.fodtrack.calibrationEl = "1.422";
    expected.fodtrack.zeroAz = "0";
    expected.poursat.calibrationAz = "0.5138901";
    expected.poursat.calibrationEl = "1.0277802";
    EXPECT_EQ(data::configurationLines(written, 1), data::configurationLines(expected, 1));

    // Changes made in the panel reach the record.
    RotatorSettings changed = settings;
    changed[RotatorInterface::Gs232].selected = false;
    changed[RotatorInterface::Gs232].useForParking = false;
    changed[RotatorInterface::Egis].selected = true;
    changed[RotatorInterface::Egis].useForParking = true;
    changed[RotatorInterface::Egis].stopSide = StopSide::South;
    changed.stop360 = false;
    storeSettings(changed, written);
    EXPECT_EQ(written.antenna, data::RotatorInterface::Egis);
    EXPECT_EQ(written.parking, data::RotatorInterface::Egis);
    EXPECT_FALSE(written.egis.stopNorth);
    EXPECT_FALSE(written.trackStop360);
}

TEST(RotatorSettings, ChoicesTheStartRefused) {
    // The adapter is unplugged: no interface; its port and its parking are kept for the next start.
    const data::Configuration config = configurationOf(storedLines);
    const RotatorSettings unplugged = settingsFromConfiguration(config, choiceFor(config, {"ttyS0"}));
    EXPECT_FALSE(unplugged.selected());
    EXPECT_TRUE(unplugged[RotatorInterface::Gs232].useForParking);
    EXPECT_EQ(unplugged[RotatorInterface::Gs232].port, "ttyUSB0");
    data::Configuration written = config;
    storeSettings(unplugged, written);
    EXPECT_EQ(written.parking, data::RotatorInterface::Gs232);

    // A card without its port choice cannot be selected; with it, its 450 range ticks overlap.
    data::Configuration card = configurationOf({"ANT=POURSAT", "LPT_POURSAT=1", "AZ_POURSAT=450"});
    data::RotatorChoice choice = choiceFor(card, {});
    EXPECT_TRUE(settingsFromConfiguration(card, choice).overlapEnabled);
    choice.poursatLpt = 0;
    EXPECT_FALSE(settingsFromConfiguration(card, choice).selected());
}

} // namespace
} // namespace orv::rotator
