/*
 * Runs the predict command in-process and checks its exit code, its standard output and its error
 * output for given argument lists. The predict helper puts "--predict" in front of the arguments
 * and passes string streams for both outputs. It also passes a clock fixed at 2018-01-21 12:00 and
 * an optional map renderer to runPredict. Each test either compares row and listing layouts column
 * by column, or compares two runs whose output must match. Refusals must leave standard output
 * empty and exit with exitBadArguments, and most must put a given phrase on the error output.
 */
#include "engine/element_file.h"
#include "predict_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orv;

namespace {

// Built from the ORVANTIS_SOURCE_DIR compile definition; the warning test shows its elements have
// a 2018-01-20 epoch, so every test's dates are chosen near that day.
const std::string sampleFile = std::string(ORVANTIS_SOURCE_DIR) + "/resources/amateur.txt";

struct CommandResult {
    int code;
    std::string out, err;
};

// The renderer defaults to an empty MapRenderer, and the last map test shows that "--map" then
// fails with exitFailure. The clock is set for every run, so runs without "--at" still get a fixed
// moment.
CommandResult predict(std::vector<std::string> args, const MapRenderer& renderMap = {}) {
    // The mode option goes first, as args[0], in the same place the process tests give it on the
    // program's command line.
    args.insert(args.begin(), "--predict");
    std::ostringstream out, err;
    Clock clock;
    clock.set(DateTime::fromCivil(2018, 1, 21, 12, 0));
    const int code = runPredict(args, out, err, clock, renderMap);
    return {code, out.str(), err.str()};
}

// The command with a test's common arguments and a few more.
CommandResult predictWith(std::vector<std::string> args, const std::vector<std::string>& extra) {
    // The extra options land after the common ones, so a later value is what a test adds.
    args.insert(args.end(), extra.begin(), extra.end());
    return predict(args);
}

} // namespace

// Rows come in the order the satellites were given, not sorted. Each name is cut or padded to 11
// characters before the colon, so "FUNCUBE-1 (AO-73)" becomes "FUNCUBE-1 (:".
TEST(PredictCommand, PrintsOneRowPerSlotInSlotOrder) {
    const CommandResult run = predict({"--elements", sampleFile, "--station", "JN18CU", "--satellite",
                                       "SAUDISAT 1C (SO-50)", "--satellite", "ISS (ZARYA)", "--satellite",
                                       "FUNCUBE-1 (AO-73)", "--at", "2018-01-21 12:00"});
    ASSERT_EQ(run.code, exitOk) << run.err;
    const auto rows = splitLines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 12), "SAUDISAT 1C:");
    EXPECT_EQ(rows[1].substr(0, 12), "ISS (ZARYA):");
    EXPECT_EQ(rows[2].substr(0, 12), "FUNCUBE-1 (:");
    for (const std::string& row : rows) {
        // Every row is 23 characters wide, with 'h' at columns 14 and 20 whatever the satellite.
        EXPECT_EQ(row.size(), 23u) << row;
        EXPECT_EQ(row[14], 'h') << row;
        EXPECT_EQ(row[20], 'h') << row;
    }
    // "--at" is also the "now" of the delays, so the same arguments give the same text.
    EXPECT_EQ(run.out, predict({"--elements", sampleFile, "--station", "JN18CU", "--satellite",
                                "SAUDISAT 1C (SO-50)", "--satellite", "ISS (ZARYA)", "--satellite",
                                "FUNCUBE-1 (AO-73)", "--at", "2018-01-21 12:00"})
                           .out);
}

// The first line is the row and the second the listing header; at least two dated lines must
// follow, each 73 characters wide.
TEST(PredictCommand, ListingFollowsEachRow) {
    const CommandResult local =
        predict({"--elements", sampleFile, "--latitude", "48.854", "--longitude", "2.208", "--utc-offset",
                 "1", "--satellite", "ISS (ZARYA)", "--at", "2018-01-21 12:00", "--listing"});
    ASSERT_EQ(local.code, exitOk) << local.err;
    const auto out = splitLines(local.out);
    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[1], " DATE & LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP");
    for (std::size_t k = 2; k < out.size(); ++k)
        EXPECT_EQ(out[k].size(), 73u) << out[k];

    const CommandResult utc =
        predict({"--elements", sampleFile, "--latitude", "48.854", "--longitude", "2.208", "--utc-offset",
                 "1", "--satellite", "ISS (ZARYA)", "--at", "2018-01-21 12:00", "--listing", "--utc"});
    const auto utcOut = splitLines(utc.out);
    // "--utc" only changes the clock shown, so the listing keeps the same number of lines.
    ASSERT_EQ(utcOut.size(), out.size());
    EXPECT_EQ(utcOut[1], " DATE &  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP");
    // The same minutes, one hour earlier on the clock.
    const int localHour = std::stoi(out[2].substr(13, 2)), utcHour = std::stoi(utcOut[2].substr(13, 2));
    EXPECT_EQ((localHour + 24 - utcHour) % 24, 1);
    EXPECT_EQ(out[2].substr(18), utcOut[2].substr(18));
}

TEST(PredictCommand, DxListingFollowsEachListing) {
    const std::vector<std::string> base = {
        "--elements",  sampleFile,    "--station", "JN18CU",           "--utc-offset", "1",
        "--satellite", "ISS (ZARYA)", "--at",      "2018-01-21 12:00", "--listing"};
    const CommandResult alone = predictWith(base, {});
    ASSERT_EQ(alone.code, exitOk) << alone.err;
    const auto listing = splitLines(alone.out);

    // A DX at the station's own locator hears the whole pass, minute for minute.
    const CommandResult same = predictWith(base, {"--dx", "JN18CU"});
    ASSERT_EQ(same.code, exitOk) << same.err;
    const auto out = splitLines(same.out);
    // The lines that are neither the row nor the header. For example, a 12-line listing has 10
    // minutes, so the DX run must print 12 + 1 + 10 = 23 lines.
    const std::size_t passMinutes = listing.size() - 2;
    ASSERT_EQ(out.size(), listing.size() + 1 + passMinutes);
    EXPECT_EQ(out[listing.size()], " DATE & LOCAL TIME  EL   AZ   RANGE  SQU");
    for (std::size_t k = 0; k < passMinutes; ++k) {
        const std::string& dxLine = out[listing.size() + 1 + k];
        // Column 18 is skipped; the date and time before it and the 17 characters from column 19
        // must match the station's own listing.
        EXPECT_EQ(dxLine.substr(0, 18), listing[2 + k].substr(0, 18));
        EXPECT_EQ(dxLine.substr(19, 17), listing[2 + k].substr(19, 17)) << "elevation, azimuth and range";
    }
    // The same place given by coordinates.
    const CommandResult byCoordinates =
        predictWith(base, {"--dx-latitude", "48.854", "--dx-longitude", "2.208"});
    ASSERT_EQ(byCoordinates.code, exitOk) << byCoordinates.err;
    // Only the line count is compared here, not the text.
    EXPECT_EQ(splitLines(byCoordinates.out).size(), out.size());

    // New Zealand never shares a pass over Paris.
    const CommandResult far = predictWith(base, {"--dx", "RE78IR", "--dx-altitude", "100"});
    ASSERT_EQ(far.code, exitOk) << far.err;
    const auto farOut = splitLines(far.out);
    // An unheard pass adds exactly one line, the message, and no DX header.
    ASSERT_EQ(farOut.size(), listing.size() + 1);
    EXPECT_EQ(farOut.back(), "  This DX can't be heard during this pass!");
}

// A square's locator (four characters, common on the air) places the station and the DX
// at the centre of the square: FN31 is the square around 73 W 41.5 N.
TEST(PredictCommand, ASquaresLocatorPlacesAtItsCentre) {
    const std::vector<std::string> base = {"--elements", sampleFile,         "--satellite", "ISS (ZARYA)",
                                           "--at",       "2018-01-21 12:00", "--listing"};
    // The DX locator is given in lowercase and must still match the coordinates run.
    const CommandResult byLocator = predictWith(base, {"--station", "FN31", "--dx", "fn31"});
    ASSERT_EQ(byLocator.code, exitOk) << byLocator.err;
    const CommandResult byCoordinates = predictWith(
        base, {"--latitude", "41.5", "--longitude", "-73", "--dx-latitude", "41.5", "--dx-longitude", "-73"});
    ASSERT_EQ(byCoordinates.code, exitOk) << byCoordinates.err;
    // The whole output must be identical, rows and listing.
    EXPECT_EQ(byLocator.out, byCoordinates.out);
    // Guards against both runs matching while neither printed a listing.
    EXPECT_NE(byLocator.out.find(" DATE & LOCAL TIME"), std::string::npos);
}

TEST(PredictCommand, BadArgumentsExitWithCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "NO SUCH SAT"},
         "One or more satellites are missing in your Two-Line-Elements file"},
        {{"--elements", "/nonexistent/file.txt", "--station", "JN18CU", "--satellite", "ISS (ZARYA)"},
         "Can't open the satellite data file"},
        {{"--elements", sampleFile, "--station", "JN1", "--satellite", "ISS (ZARYA)"}, "8-character locator"},
        {{"--elements", sampleFile, "--station", "ZZ18CU", "--satellite", "ISS (ZARYA)"},
         "8-character locator"},
        {{"--elements", sampleFile, "--latitude", "91", "--longitude", "2", "--satellite", "ISS (ZARYA)"},
         "out of range"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--altitude", "abc", "--satellite", "ISS (ZARYA)"},
         "is not a number"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--min-elevation", "30", "--satellite",
          "ISS (ZARYA)"},
         "out of range"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--at",
          "2018-02-30 10:00"},
         "not a date"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--at", "tomorrow"},
         "YYYY-MM-DD HH:MM"},
        {{"--elements", sampleFile, "--station", "JN18CU"}, "--satellite"},
        {{"--elements", sampleFile, "--satellite", "ISS (ZARYA)"}, "station is required"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--bogus"},
         "unknown option"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite"}, "needs a value"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--dx", "JN18CU"},
         "needs --listing"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--listing", "--dx",
          "JN18C"},
         "--dx: \"JN18C\" is not a 4-, 6- or 8-character locator"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--listing", "--dx",
          "JN18CU", "--dx-latitude", "10"},
         "not both"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--listing",
          "--dx-latitude", "10"},
         "both --dx-latitude and --dx-longitude"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--listing", "--dx",
          "JN18CU", "--dx-altitude", "9000"},
         "out of range"},
        {{"--elements", sampleFile, "--station", "JN18CU", "--satellite", "ISS (ZARYA)", "--model", "sgp8"},
         "--model: \"sgp8\" is neither builtin nor sgp4"},
    };
    // Each case is checked for three things: the usage code, its phrase on the error output, and
    // nothing on standard output.
    for (const Case& c : cases) {
        const CommandResult run = predict(c.args);
        EXPECT_EQ(run.code, exitBadArguments) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << c.message;
    }
    // Sixteen "--satellite" options, all naming the ISS, must also be refused with the usage code.
    std::vector<std::string> sixteen = {"--elements", sampleFile, "--station", "JN18CU"};
    for (int k = 0; k < 16; ++k)
        sixteen.insert(sixteen.end(), {"--satellite", "ISS (ZARYA)"});
    EXPECT_EQ(predict(sixteen).code, exitBadArguments);
}

TEST(PredictCommand, ModelOptionChoosesTheOrbitModel) {
    const std::vector<std::string> base = {"--elements",  sampleFile,         "--station",   "JN18CU",
                                           "--satellite", "ISS (ZARYA)",      "--satellite", "OSNSAT",
                                           "--at",        "2018-01-21 12:00", "--listing"};
    const CommandResult builtIn = predictWith(base, {});
    ASSERT_EQ(builtIn.code, exitOk) << builtIn.err;
    // Giving "--model builtin" must print exactly what the default prints, and the default run
    // writes nothing to the error output.
    EXPECT_EQ(predictWith(base, {"--model", "builtin"}).out, builtIn.out);
    EXPECT_TRUE(builtIn.err.empty());

    const CommandResult sgp4 = predictWith(base, {"--model", "sgp4"});
    ASSERT_EQ(sgp4.code, exitOk) << sgp4.err;
    const auto out = splitLines(sgp4.out), builtInOut = splitLines(builtIn.out);
    ASSERT_GE(out.size(), 4u);
    // The ISS rises over Paris at nearly the same minute in both models, with other numbers.
    EXPECT_EQ(out[0].substr(0, 12), "ISS (ZARYA):");
    // The two digits after the first 'h' of the ISS row may differ by at most one between the
    // models.
    EXPECT_NEAR(std::stoi(out[0].substr(15, 2)), std::stoi(builtInOut[0].substr(15, 2)), 1);
    // The first dated listing line must differ, so the model really changed the numbers.
    EXPECT_NE(out[2], builtInOut[2]);
    // The re-entering debris is beyond SGP4: its row says so, and the reason goes to the error output.
    EXPECT_EQ(out.back(), "OSNSAT     :invalid");
    EXPECT_NE(sgp4.err.find("OSNSAT: SGP4 cannot place the satellite: the mean eccentricity"),
              std::string::npos)
        << sgp4.err;
}

// A one-satellite file named BROKEN whose element lines the loader must refuse. The run must give
// the usage code and some message, without the test depending on its wording.
TEST(PredictCommand, MalformedElementFileIsRefusedCleanly) {
    const auto dir = std::filesystem::temp_directory_path() / "orvantis-predict-test";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "bad.txt").string();
    {
        // Binary mode writes "\n" as it is on every platform.
        std::ofstream file(path, std::ios::binary);
        file << "BROKEN\n1 99999U 00000A   18020.00000000  .00000000  00000-0  00000-0 0  9990\n"
             << "2 99999  51.6424  32.9776 1000000  28.7227  39.5332  0.00000000 95614\n";
    }
    const CommandResult run = predict({"--elements", path, "--station", "JN18CU", "--satellite", "BROKEN"});
    EXPECT_EQ(run.code, exitBadArguments);
    EXPECT_FALSE(run.err.empty());
    // Runs even when an expectation above fails, because EXPECT does not return from the test.
    std::filesystem::remove_all(dir);
}

TEST(PredictCommand, MapOptionsReachTheRenderer) {
    std::vector<MapRequest> requests;
    // The renderer receives the request and an error string it may fill in, and returns whether it
    // succeeded.
    const MapRenderer recording = [&](const MapRequest& request, std::string&) {
        requests.push_back(request);
        return true;
    };
    const std::vector<std::string> base = {"--elements",   sampleFile,    "--station",   "JN18CU",
                                           "--utc-offset", "1",           "--satellite", "AO-71",
                                           "--satellite",  "ISS (ZARYA)", "--at",        "2018-01-21 10:30"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    const CommandResult run =
        predict(with({"--map", "out.png", "--zoom", "150", "--centre", "180", "--model", "sgp4"}), recording);
    EXPECT_EQ(run.code, exitOk) << run.err;
    // A map adds no lines to standard output: two satellites give two rows.
    EXPECT_EQ(splitLines(run.out).size(), 2u); // the rows, nothing else
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "out.png");
    EXPECT_EQ(requests[0].zoomPercent, 150);
    EXPECT_TRUE(requests[0].centre180);
    // Only one request is made, and it carries the first satellite's elements, not one per
    // satellite.
    EXPECT_EQ(requests[0].elements.name, "AO-71"); // the first satellite
    // The time is passed on as given with "--at", and the one-hour offset is carried separately in
    // the station.
    EXPECT_EQ(requests[0].nowLocal, DateTime::fromCivil(2018, 1, 21, 10, 30));
    EXPECT_NEAR(static_cast<double>(requests[0].station.utcOffsetHours), 1, 1e-12);
    EXPECT_EQ(requests[0].model, OrbitModel::Sgp4);

    // Defaults, bad values, a renderer that fails, a build without one.
    requests.clear();
    // Without "--zoom", "--centre" or "--model", the request uses zoom 100, no 180 centring and
    // the built-in model.
    EXPECT_EQ(predict(with({"--map", "out.png"}), recording).code, exitOk);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].zoomPercent, 100);
    EXPECT_FALSE(requests[0].centre180);
    EXPECT_EQ(requests[0].model, OrbitModel::BuiltIn);
    // A zoom of 250, a centre of 90 and an empty path are each refused before any output; the
    // failure message names the last argument of the case.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--map", "out.png", "--zoom", "250"}, {"--map", "out.png", "--centre", "90"}, {"--map", ""}}) {
        const CommandResult refused = predict(with(bad), recording);
        EXPECT_EQ(refused.code, exitBadArguments) << bad[bad.size() - 1];
        EXPECT_TRUE(refused.out.empty());
    }
    // A renderer that returns false makes the command exit with exitFailure, and the error text it
    // set must reach the error output.
    const MapRenderer failing = [](const MapRequest&, std::string& error) {
        error = "can't write the map picture";
        return false;
    };
    const CommandResult failed = predict(with({"--map", "/nonexistent/out.png"}), failing);
    EXPECT_EQ(failed.code, exitFailure);
    EXPECT_NE(failed.err.find("can't write the map picture"), std::string::npos);
    // An empty renderer, as predict passes by default, makes a map request fail.
    EXPECT_EQ(predict(with({"--map", "out.png"})).code, exitFailure);
}

// Elements older than the limit give one warning line per satellite on the error output;
// the rows and the exit status are those of fresh elements.
TEST(PredictCommand, WarnsAboutEachSatelliteWithOldElements) {
    const std::vector<std::string> base = {"--elements",  sampleFile,    "--station",   "JN18CU",
                                           "--satellite", "ISS (ZARYA)", "--satellite", "JAS-2 (FO-29)"};
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        std::vector<std::string> warnings;
    };
    // The first case shows the default limit of 14 days. The third and fourth cases set a one-day
    // limit: at 20:00 the day after the epoch there is no warning, while at 21:00 two days after,
    // with offset -1, the age shows as 2 days. A limit of 0 turns the warnings off.
    const Case cases[] = {
        {"the sample file in December 2026",
         {"--at", "2026-12-13 20:00"},
         {"orvantis: warning: the elements of ISS (ZARYA) are 3248 days old (epoch 2018-01-20, limit 14 "
          "days); its passes may be wrong by minutes or more: download fresh elements",
          "orvantis: warning: the elements of JAS-2 (FO-29) are 3248 days old (epoch 2018-01-20, limit 14 "
          "days); its passes may be wrong by minutes or more: download fresh elements"}},
        {"the sample file a day after its epochs", {"--at", "2018-01-21 12:00"}, {}},
        {"a limit of one day, a day after", {"--at", "2018-01-21 20:00", "--max-age", "1"}, {}},
        {"a limit of one day, two days after",
         {"--at", "2018-01-22 21:00", "--max-age", "1", "--utc-offset", "-1"},
         {"orvantis: warning: the elements of ISS (ZARYA) are 2 days old (epoch 2018-01-20, limit 1 days); "
          "its passes may be wrong by minutes or more: download fresh elements",
          "orvantis: warning: the elements of JAS-2 (FO-29) are 2 days old (epoch 2018-01-20, limit 1 "
          "days); its passes may be wrong by minutes or more: download fresh elements"}},
        {"no limit", {"--at", "2026-12-13 20:00", "--max-age", "0"}, {}},
    };
    // Every case must exit with exitOk and print two rows; the error output must hold exactly the
    // listed warnings, in satellite order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandResult run = predictWith(base, c.extra);
        EXPECT_EQ(run.code, exitOk);
        EXPECT_EQ(splitLines(run.err), c.warnings);
        ASSERT_EQ(splitLines(run.out).size(), 2u) << run.out;
    }
    // The warning changes nothing on the standard output.
    EXPECT_EQ(predictWith(base, {"--at", "2026-12-13 20:00"}).out,
              predictWith(base, {"--at", "2026-12-13 20:00", "--max-age", "0"}).out);
    // "--max-age" takes only a whole number of zero or more.
    for (const char* bad : {"-1", "1.5", "x"})
        EXPECT_EQ(predictWith(base, {"--max-age", bad}).code, exitBadArguments) << bad;
}
