// Element files in OMM (CSV, JSON with numbers and with strings, XML, KVN) against the
// three-line file they were written from, and against python3-sgp4's OMM reader: the
// 979 catalogue sets predict byte for byte what the TLE predicts with both models, the
// written files give python3-sgp4 the TLE's positions, the values python3-sgp4's exporter
// rounds in their last binary digit give positions within a millimetre, and six-digit
// catalogue numbers (Alpha-5 in the TLE) give the same rows.

#include "predict_command.h"

#include "../engine/command_output.h"
#include "engine/clock.h"
#include "engine/element_file.h"
#include "engine/sgp4.h"
#include "engine/slot_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include <unistd.h>

using namespace orv;
namespace fs = std::filesystem;

namespace {

// Set by the build, so the script and the catalogue are found from any working folder.
const std::string sourceDir = ORVANTIS_SOURCE_DIR;
// The script's first word chooses its task: write, check, exported or samples.
const std::string script = "/usr/bin/python3 " + sourceDir + "/tests/engine/omm_files.py";
const std::string catalogueFile = sourceDir + "/bench/data/catalogue-1000.txt";
// The five OMM forms, each written by the script next to a sets.tle from the same catalogue.
const std::vector<std::string> ommFiles = {"sets.csv", "sets-numbers.json", "sets-strings.json", "sets.xml",
                                           "sets.kvn"};

// A folder of files written by the script, removed at the end of the program.
struct WrittenFiles {
    fs::path folder;
    // The pid and the tag keep two test programs, or two sets of files, from sharing a folder.
    // renumbered goes to the script as its last argument; when it is empty the command just ends
    // in a space. The text the script prints is not checked here.
    explicit WrittenFiles(const std::string& tag, const std::string& renumbered = {}) {
        folder = fs::temp_directory_path() / ("orvantis-omm-" + std::to_string(::getpid()) + "-" + tag);
        fs::create_directories(folder);
        test::commandOutput(script + " write " + catalogueFile + " " + folder.string() + " " + renumbered);
    }
    // The error_code form of remove_all does not throw, so a missing folder cannot end the program
    // from a destructor.
    ~WrittenFiles() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
};

// Held in a static, so the catalogue files are written once per test program, shared by every test
// that asks for them, and removed when the program exits.
const WrittenFiles& catalogueFiles() {
    static const WrittenFiles files("catalogue");
    return files;
}

// A file that does not read as a catalogue records a failure and gives an empty catalogue, so the
// test goes on and fails at its size checks.
Catalogue readCatalogue(const std::string& path) {
    auto read = readElementFile(path, {}, nullptr);
    EXPECT_TRUE(std::holds_alternative<Catalogue>(read)) << path;
    return std::holds_alternative<Catalogue>(read) ? std::get<Catalogue>(read) : Catalogue{};
}

// The names the TLE file lists, in its order.
std::vector<std::string> namesOf(const Catalogue& catalogue) {
    std::vector<std::string> names;
    for (const CatalogueEntry& entry : catalogue.entries)
        names.push_back(entry.name);
    return names;
}

// Runs the command on at most slotCount satellites at a time from one fixed start, and joins the
// outputs in the names' order. This makes the output of one file directly comparable with
// another's, byte for byte.
std::string predictAll(const std::string& path, const std::vector<std::string>& names,
                       const std::vector<std::string>& options) {
    std::string output;
    for (std::size_t first = 0; first < names.size(); first += slotCount) {
        std::vector<std::string> args = {"--predict", "--elements", path, "--at", "2018-01-21 12:00"};
        args.insert(args.end(), options.begin(), options.end());
        for (std::size_t k = first; k < std::min(first + slotCount, names.size()); ++k)
            args.insert(args.end(), {"--satellite", names[k]});
        std::ostringstream out, err;
        EXPECT_EQ(runPredict(args, out, err, Clock::instance()), exitOk) << err.str();
        output += out.str();
    }
    return output;
}

// The four runs cover both models, a locator and coordinates, local time and UTC, and the default
// and a raised minimum elevation.
TEST(OmmFiles, EveryFormatPredictsByteForByteWhatTheTlePredicts) {
    const WrittenFiles& files = catalogueFiles();
    const std::vector<std::string> names = namesOf(readCatalogue(files.path("sets.tle")));
    ASSERT_EQ(names.size(), 979u);
    const std::vector<std::vector<std::string>> runs = {
        {"--model", "builtin", "--station", "JN18CU", "--listing"},
        {"--model", "sgp4", "--station", "JN18CU", "--listing"},
        {"--model", "builtin", "--latitude", "-33.87", "--longitude", "151.21", "--utc"},
        {"--model", "sgp4", "--latitude", "69.65", "--longitude", "18.96", "--min-elevation", "5"},
    };
    for (const auto& options : runs) {
        const std::string expected = predictAll(files.path("sets.tle"), names, options);
        // More than 20 bytes per set, so an empty or nearly empty output cannot match by accident.
        ASSERT_GT(expected.size(), 979u * 20);
        // Comparing with == inside EXPECT_TRUE keeps a failure message to the file and the model,
        // options[1], instead of printing both whole outputs.
        for (const std::string& file : ommFiles)
            EXPECT_TRUE(predictAll(files.path(file), names, options) == expected)
                << file << " " << options[1];
    }
}

TEST(OmmFiles, WrittenFilesGivePythonSgp4TheTlePositions) {
    // "agreed" is echoed only when the script exits with 0, so finding it means the check passed.
    const std::string answer =
        test::commandOutput(script + " check " + catalogueFiles().folder.string() + " && echo agreed");
    EXPECT_NE(answer.find("agreed"), std::string::npos) << answer;
}

// Position of an element set at minutes since its epoch, in km.
Vec3 positionAt(const ElementSet& set, double minutes) {
    // Each call builds a new Sgp4 from the set, so no state is carried between offsets.
    return Sgp4(Sgp4MeanElements::fromElementSet(set)).propagate(minutes).state.positionKm;
}

TEST(OmmFiles, ValuesRoundedByTheExporterGivePositionsWithinAMillimetre) {
    const WrittenFiles& files = catalogueFiles();
    test::commandOutput(script + " exported " + files.folder.string());
    const Catalogue tle = readCatalogue(files.path("sets.tle"));
    const Catalogue exported = readCatalogue(files.path("exported.csv"));
    // Records are paired by index, so both files must list the sets in the same order.
    ASSERT_EQ(exported.records.size(), tle.records.size());
    double worst = 0;
    for (std::size_t k = 0; k < tle.records.size(); ++k) {
        const auto* expected = std::get_if<ElementSet>(&tle.records[k].elements);
        const auto* read = std::get_if<ElementSet>(&exported.records[k].elements);
        ASSERT_TRUE(expected && read) << tle.records[k].lookupName;
        EXPECT_EQ(read->catalogNumber, expected->catalogNumber);
        // A set whose SGP4 setup fails has no positions to compare.
        if (Sgp4(Sgp4MeanElements::fromElementSet(*expected)).initError() != Sgp4Error::None) continue;
        for (double minutes : {0.0, 90.0, 1440.0}) {
            const Vec3 a = positionAt(*expected, minutes), b = positionAt(*read, minutes);
            worst = std::max({worst, std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
        }
    }
    // 1e-6 km is one millimetre.
    EXPECT_LT(worst, 1e-6) << "km";
}

TEST(OmmFiles, SixDigitNumbersGiveTheSameRowsAsTheirAlpha5Tle) {
    // Three six-digit numbers given to the script; the TLE holds them in its five columns as
    // Alpha-5.
    const WrittenFiles files("alpha5", "100000 123456 339999");
    const Catalogue tle = readCatalogue(files.path("sets.tle"));
    const Catalogue csv = readCatalogue(files.path("sets.csv"));
    const std::vector<CatalogNumber> numbers = {100000, 123456, 339999};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // Both the record's number and its element set's number must be the full six-digit value.
        EXPECT_EQ(tle.records[k].catalogNumber, numbers[k]);
        EXPECT_EQ(std::get<ElementSet>(tle.records[k].elements).catalogNumber, numbers[k]);
        EXPECT_EQ(std::get<ElementSet>(csv.records[k].elements).catalogNumber, numbers[k]);
    }
    std::vector<std::string> names;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        names.push_back(tle.records[k].lookupName);
    for (const char* model : {"builtin", "sgp4"}) {
        const std::vector<std::string> options = {"--model", model, "--station", "JN18CU", "--listing"};
        const std::string expected = predictAll(files.path("sets.tle"), names, options);
        for (const std::string& file : ommFiles)
            EXPECT_EQ(predictAll(files.path(file), names, options), expected) << file << " " << model;
    }
}

// The two samples are taken from the installed sgp4 package's own folder, found by asking python3
// where sgp4.omm lives.
TEST(OmmFiles, SamplesReadAsPythonSgp4ReadsThem) {
    const std::string folder = test::commandOutput(
        "/usr/bin/python3 -c 'import os, sgp4.omm; print(os.path.dirname(sgp4.omm.__file__))'");
    // Only the first line of the output is kept, without its newline.
    const std::string sampleFolder = folder.substr(0, folder.find('\n'));
    // The script prints one line of values per sample, in the same order as this loop reads them.
    std::istringstream reference(test::commandOutput(script + " samples"));
    for (const char* sample : {"sample_omm.csv", "sample_omm.xml"}) {
        const Catalogue catalogue = readCatalogue(sampleFolder + "/" + sample);
        ASSERT_EQ(catalogue.records.size(), 1u) << sample;
        const ElementSet& e = std::get<ElementSet>(catalogue.records[0].elements);
        unsigned satnum = 0;
        double julianDate, noKozai, ecco, inclo, nodeo, argpo, mo, bstar, ndot, nddot;
        int elnum, revnum;
        std::string designator, name;
        reference >> satnum >> julianDate >> noKozai >> ecco >> inclo >> nodeo >> argpo >> mo >> bstar >>
            ndot >> nddot >> elnum >> revnum >> designator >> name;
        ASSERT_TRUE(reference) << sample;
        const Sgp4MeanElements m = Sgp4MeanElements::fromElementSet(e);
        EXPECT_EQ(e.catalogNumber, satnum);
        EXPECT_EQ(e.name, "VANGUARD 1");
        // The script's name has an underscore where ours has a space, so >> reads it as one token.
        EXPECT_EQ(name, "VANGUARD_1");
        // Julian dates of the two readers, each in one double: 1e-9 day is 86 microseconds.
        EXPECT_NEAR(static_cast<double>(epochUtc(e).days) + 2415018.5, julianDate, 1e-9) << sample;
        // The angles and the mean motion are in radians and radians per minute; 1e-15 is within a
        // few units of their last double digit.
        EXPECT_NEAR(m.meanMotionRadPerMin, noKozai, 1e-15);
        EXPECT_DOUBLE_EQ(m.eccentricity, ecco);
        EXPECT_NEAR(m.inclinationRad, inclo, 1e-15);
        EXPECT_NEAR(m.raanRad, nodeo, 1e-15);
        EXPECT_NEAR(m.argPerigeeRad, argpo, 1e-15);
        EXPECT_NEAR(m.meanAnomalyRad, mo, 1e-15);
        EXPECT_DOUBLE_EQ(m.bstarPerEarthRadii, bstar);
        // python3-sgp4 keeps the first time-rate in radians per minute squared.
        EXPECT_NEAR(static_cast<double>(e.decayRevPerDay2) / (1036800.0 / M_PI), ndot, 1e-25);
        // The factor above is 1440² / 2π: 2π rad per revolution over 2073600 square minutes per
        // square day. The second rate is compared as it was read, with no conversion.
        EXPECT_DOUBLE_EQ(static_cast<double>(e.secondDecayRevPerDay3), nddot);
        EXPECT_EQ(e.elementSetNumber, elnum);
        EXPECT_EQ(e.orbitNumberAtEpoch, revnum);
        // Dropping the first two characters and the dashes turns a designator such as "2000-001A"
        // into "00001A", the form the script gives.
        std::string ours = e.internationalDesignator.substr(2);
        std::erase(ours, '-');
        EXPECT_EQ(ours, designator);
    }
}

} // namespace
