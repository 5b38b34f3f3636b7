#include "data/kct_program.h"
#include "data/start_decision.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace orv::data;
using orv::test::TempDir;

namespace {

Configuration completeStation() {
    Configuration c = defaultConfiguration("/prog");
    c.qraLocator = "JN18DU";
    c.latitudeNorth = false;
    c.latitudeText = "48,5";
    c.longitudeWest = false;
    c.longitudeText = "2.25";
    c.altitudeText = "100";
    c.localUtcText = "1";
    c.groups[0].selectedCatalog[0] = "25544";
    c.minElevation = 3;
    return c;
}

StartFacts facts(int daylight = 1) {
    return StartFacts{true, daylight, {"127.0.0.1"}};
}

} // namespace

TEST(StartDecision, IncompleteStationOpensTheInitialisationPanel) {
    struct Case {
        const char* what;
        std::function<void(Configuration&, StartFacts&)> change;
    };
    const Case cases[] = {
        {"no locator", [](Configuration& c, StartFacts&) { c.qraLocator.clear(); }},
        {"no UTC offset", [](Configuration& c, StartFacts&) { c.localUtcText.clear(); }},
        {"no element file path", [](Configuration& c, StartFacts&) { c.groups[0].elementFilePath.clear(); }},
        {"slot 1 empty", [](Configuration& c, StartFacts&) { c.groups[0].selectedCatalog[0].clear(); }},
        {"slot 1 of another group", [](Configuration& c, StartFacts&) { c.activeGroup = 2; }},
        {"element file not read", [](Configuration&, StartFacts& f) { f.elementFileRead = false; }},
        {"latitude not a number", [](Configuration& c, StartFacts&) { c.latitudeText = "4x"; }},
    };
    for (const auto& c : cases) {
        Configuration config = completeStation();
        config.ipChecked = {"127.0.0.1"};
        StartFacts f = facts();
        c.change(config, f);
        const StartDecision decision = decideStart(config, f);
        EXPECT_EQ(decision.action, StartAction::Initialisation) << c.what;
        EXPECT_TRUE(decision.startServer) << c.what; // the server serves all the same
    }
}

TEST(StartDecision, CompleteStationStartsTheLiveDisplay) {
    Configuration config = completeStation();
    config.ipChecked = {"10.9.9.9", "127.0.0.1"};
    const auto decision = decideStart(config, facts(2));
    EXPECT_EQ(decision.action, StartAction::LivePasses);
    EXPECT_EQ(decision.rememberedDaylightState, 2); // no earlier state (-1)
    EXPECT_TRUE(decision.startServer);
    EXPECT_DOUBLE_EQ(static_cast<double>(decision.station.latitudeDeg), -48.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(decision.station.longitudeWestDeg), -2.25);
    EXPECT_EQ(decision.station.minElevationDeg, 3);

    config.tcpPort.clear();
    EXPECT_FALSE(decideStart(config, facts()).startServer);
    config.tcpPort = "10987";
    config.ipChecked = {"10.9.9.9"}; // an address this computer no longer has
    EXPECT_FALSE(decideStart(config, facts()).startServer);
}

TEST(StartDecision, ADaylightSavingChangeAsksForTheTimeLag) {
    Configuration config = completeStation();
    config.timeZone = 1;
    auto decision = decideStart(config, facts(2));
    EXPECT_EQ(decision.action, StartAction::DaylightSavingChanged);
    EXPECT_EQ(decision.message, "Local time has changed ! Please update time lag between local time/UTC.");
    EXPECT_EQ(decision.rememberedDaylightState, 2);
    EXPECT_EQ(decideStart(config, facts(1)).action, StartAction::LivePasses);
}

TEST(RotatorSummary, OneTextPerInterface) {
    Configuration c = defaultConfiguration("/prog");
    c.minElevation = -2;
    c.poursat.lptIndex = 2;
    c.fodtrack = {4, "", false, true};
    c.gs232.port = "ttyUSB0";
    c.gs232.speed = "9600";
    c.easycomm = {"ttyS1", "1200", false, false};
    c.prosistel.port = "ttyS0";
    c.m2orion = {"ttyUSB2", "4800", false, true};
    c.egis.port = "ttyUSB3";
    c.trakbox = {"ttyACM0", "4800", false, true};
    c.kct.maxElevation180 = true;
    const std::pair<RotatorInterface, const char*> cases[] = {
        {RotatorInterface::None, ""},
        {RotatorInterface::PourSat, " [Ant=POURSAT/LPT2/Stop:N/El max:90/El min:-2]"},
        {RotatorInterface::FodTrack, " [Ant=FODTRACK/LPT4/Stop:S/El max:180/El min:-2]"},
        {RotatorInterface::Gs232, " [Ant=GS232/ttyUSB0/9600/Stop:N/El max:90/El min:-2]"},
        {RotatorInterface::EasyComm, " [Ant=EASYCOMM/ttyS1/1200/Stop:S/El max:90/El min:-2]"},
        {RotatorInterface::ProSisTel, " [Ant=PROSISTEL/ttyS0/9600/Stop:N/El max:90/El min:-2]"},
        {RotatorInterface::M2Orion, " [Ant=M2ORION/ttyUSB2/9600/Stop:S/El max:180/El min:-2]"},
        {RotatorInterface::Egis, " [Ant=EGIS/ttyUSB3/9600/Stop:N/El max:90/El min:-2]"},
        {RotatorInterface::TrakBox, " [Ant=TRAKBOX/ttyACM0/9600/El max:90/El min:-2]"},
        {RotatorInterface::Kct, " [Ant=KCT/Stop:N/El max:180/El min:-2]"},
    };
    for (const auto& [rotator, text] : cases)
        EXPECT_EQ(RotatorSummary(c, rotator), text);
}

TEST(PortFacts, APortThatIsGoneLeavesNoRotatorButKeepsItsName) {
    Configuration c = defaultConfiguration("/prog");
    c.antenna = RotatorInterface::Gs232;
    c.gs232.port = "ttyUSB0";
    EXPECT_EQ(applyPortFacts(c, PortFacts{false, false, {"ttyS0", "ttyUSB0"}}).selected,
              RotatorInterface::Gs232);
    const auto unplugged = applyPortFacts(c, PortFacts{false, false, {"ttyS0"}});
    EXPECT_EQ(unplugged.selected, RotatorInterface::None);
    EXPECT_EQ(c.gs232.port, "ttyUSB0");

    // A typed device path counts while it exists.
    TempDir dir;
    const std::string byId = (dir / "usb-FTDI_FT232R-if00-port0").string();
    c.gs232.port = byId;
    EXPECT_EQ(applyPortFacts(c, PortFacts{false, false, {"ttyS0"}}).selected, RotatorInterface::None);
    orv::test::writeBytes(byId, "");
    EXPECT_EQ(applyPortFacts(c, PortFacts{false, false, {"ttyS0"}}).selected, RotatorInterface::Gs232);
}

TEST(PortFacts, ParallelChoicesNeedAccessAndAnAddress) {
    Configuration c = defaultConfiguration("/prog");
    c.poursat.lptIndex = 1;
    c.fodtrack.lptIndex = 4;
    EXPECT_EQ(applyPortFacts(c, PortFacts{true, true, {}}).poursatLpt, 1);
    EXPECT_EQ(applyPortFacts(c, PortFacts{false, true, {}}).poursatLpt, 0);
    EXPECT_EQ(applyPortFacts(c, PortFacts{true, false, {}}).fodtrackLpt, 0);
    c.fodtrack.lptAddressText = "278"; // a typed address is a known address
    EXPECT_EQ(applyPortFacts(c, PortFacts{true, false, {}}).fodtrackLpt, 4);
}

TEST(PortFacts, KctNeedsItsProgram) {
    TempDir dir;
    Configuration c = defaultConfiguration("/prog");
    c.antenna = RotatorInterface::Kct;
    c.kct.movenowDirectory = dir.path().string() + "/";
    const auto missing = applyPortFacts(c, PortFacts{});
    EXPECT_EQ(missing.selected, RotatorInterface::None);
    EXPECT_EQ(missing.messages,
              (std::vector<std::string>{
                  "Can't find Movenow.com in the relevant directory. Please check the path."}));

    orv::test::writeBytes(dir / "Movenow.com", "");
    for (const std::string& stored :
         {dir.path().string() + "/", dir.path().string(), (dir / "Movenow.com").string()}) {
        c.kct.movenowDirectory = stored;
        EXPECT_EQ(applyPortFacts(c, PortFacts{}).selected, RotatorInterface::Kct) << stored;
    }
}

TEST(PortFacts, KctProgramWithoutItsDosSuffixIsFoundAsTrackingFindsIt) {
    TempDir dir;
    Configuration c = defaultConfiguration("/prog");
    c.antenna = RotatorInterface::Kct;
    orv::test::writeBytes(dir / "Movenow", "");
    for (const std::string& stored : {dir.path().string() + "/", dir.path().string()}) {
        c.kct.movenowDirectory = stored;
        EXPECT_EQ(applyPortFacts(c, PortFacts{}).selected, RotatorInterface::Kct) << stored;
        EXPECT_EQ(findMovenow(stored), (dir / "Movenow").string()) << stored;
    }
}
