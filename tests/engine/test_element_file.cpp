/*
 * Tests the three-line element file reader: line splitting, checksums, name flags, sorted listing,
 * the 3000-line limit, refusal of special or oversized files, and the observer that renames
 * satellites while a file is walked. It also tests extractElementSet, which cuts an ElementSet
 * from a catalogue's records by name or number and refuses sets that cannot be propagated. Helpers
 * build catalogues from lines or fixture files, rewrite columns with a repaired checksum, and
 * write temporary files.
 */
#include "engine/bounded_file.h"
#include "engine/element_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>

using namespace orv;

namespace {

// Fixture files live under the directory named by the ORVANTIS_FIXTURES macro.
const std::string fixtures = std::string(ORVANTIS_FIXTURES) + "/elements/";

const std::string issLine1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string issLine2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

Catalogue read(const std::vector<std::string>& lines, bool checkChecksums = true,
               ElementFileObserver* observer = nullptr) {
    // On failure the EXPECT records an error and an empty Catalogue is returned, so the test goes
    // on to fail on its own checks.
    auto result = readTleCatalogue(lines, ReadOptions{checkChecksums}, observer);
    EXPECT_TRUE(std::holds_alternative<Catalogue>(result));
    return std::holds_alternative<Catalogue>(result) ? std::get<Catalogue>(result) : Catalogue{};
}

Catalogue readFixture(const std::string& name, bool checkChecksums = true) {
    auto result = readElementFile(fixtures + name, ReadOptions{checkChecksums}, nullptr);
    EXPECT_TRUE(std::holds_alternative<Catalogue>(result)) << name;
    return std::holds_alternative<Catalogue>(result) ? std::get<Catalogue>(result) : Catalogue{};
}

std::vector<std::string> parallelTexts(const Catalogue& catalogue) {
    std::vector<std::string> texts;
    for (const CatalogueEntry& entry : catalogue.entries)
        texts.push_back(entry.parallelText());
    return texts;
}

// Sets a column (1-based) of an element line and repairs its checksum digit.
std::string withColumn(std::string line, std::size_t column, const std::string& text) {
    // Overwrites text.size() characters from the given column.
    line.replace(column - 1, text.size(), text);
    // Tries each digit in the last column and keeps the first that passes, using the line-two rule
    // when the line starts with '2'.
    for (char digit = '0'; digit <= '9'; ++digit) {
        line.back() = digit;
        if (elementLineChecksumOk(line, line[0] == '2')) break;
    }
    return line;
}

class TempFolder {
public:
    TempFolder() {
        // The folder name joins the gtest random seed and the test name, so tests of the same run
        // get separate folders.
        path_ = std::filesystem::temp_directory_path() /
                ("orvantis-elements-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Any leftover from an earlier run with the same seed and test name is removed first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

TEST(SplitLines, AcceptsEveryLineEnd) {
    // CR, LF and CRLF each end a line. A final line end adds no empty line, and "\n\r" is two ends
    // with an empty line between them.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(splitLines(bytes), lines) << bytes;
}

TEST(ElementFile, ListsNamedSetsSortedWithTheirFlags) {
    const Catalogue catalogue = readFixture("named_sets.txt");
    // "0 " prefix removed, brackets cut, "[-]" red, "[+]" and "[P]" black; the set with a
    // bad checksum is skipped and the walk finds the next set after it.
    EXPECT_EQ(parallelTexts(catalogue),
              (std::vector<std::string>{"IRIDIUM 50+25172", "ISS (ZARYA)+25544", "NOAA 16-26536",
                                        "NOAA 6+11416", "OSCAR 7 (AO-7)+07530"}));
    EXPECT_TRUE(catalogue.anyNonOperational);
    // Every set is found by its name line without "0 " and cut at "[", the one with a bad
    // checksum too (the lookup by name tests no checksum).
    std::vector<std::string> lookupNames;
    for (const CatalogueRecord& record : catalogue.records)
        lookupNames.push_back(record.lookupName);
    // Records keep file order and also hold sets the listing skipped.
    EXPECT_EQ(lookupNames, (std::vector<std::string>{"ISS (ZARYA)", "NOAA 16", "IRIDIUM 50", "NOAA 6",
                                                     "BROKEN SUM", "OSCAR 7 (AO-7)"}));
}

TEST(ElementFile, ChecksumSwitchListsTheBadSet) {
    const Catalogue catalogue = readFixture("named_sets.txt", false);
    ASSERT_EQ(catalogue.entries.size(), 6u);
    // With checks off, the bad-sum set is listed and sorts first, since 'B' is below 'I'.
    EXPECT_EQ(catalogue.entries[0].parallelText(), "BROKEN SUM+25344");
}

TEST(ElementFile, OperationalOnlyWhenNoMinusFollowsTheFirstBracket) {
    const Catalogue catalogue =
        read({"AO-07 [-]", issLine1, issLine2, "B [+] [-]", issLine1, issLine2, "C [", issLine1, issLine2});
    // Only the first bracket decides: "B [+] [-]" is operational, and "C [" with nothing after it
    // counts as operational too.
    EXPECT_EQ(parallelTexts(catalogue), (std::vector<std::string>{"AO-07-25544", "B+25544", "C+25544"}));
    EXPECT_FALSE(read({"ISS", issLine1, issLine2}).anyNonOperational);
}

TEST(ElementFile, BracketOnlyNameIsListedByCatalogueNumber) {
    Catalogue catalogue = read({"[-]", issLine1, issLine2});
    ASSERT_EQ(catalogue.entries.size(), 1u);
    // Cutting the name at "[" leaves nothing, so the catalogue number stands as the name and also
    // finds the set.
    EXPECT_EQ(catalogue.entries[0].parallelText(), "25544-25544");
    EXPECT_TRUE(std::holds_alternative<ElementSet>(extractElementSet(catalogue, "25544")));
}

TEST(ElementFile, BareTwoLineSetsGiveAShiftedCatalogue) {
    const Catalogue catalogue = readFixture("bare_two_line.txt");
    // Every second set, named by the line 2 before it; the first set is never listed.
    ASSERT_EQ(catalogue.entries.size(), 2u);
    EXPECT_EQ(catalogue.entries[0].name,
              "2 14781  97.6694  63.0532 0008022 197.3881 162.7059 14.82974769822584");
    EXPECT_EQ(catalogue.entries[0].catalogNumber, 20442u);
    EXPECT_EQ(catalogue.entries[1].catalogNumber, 22826u);
}

TEST(ElementFile, ChecksumCountsPlusOnlyOnLineTwo) {
    EXPECT_TRUE(elementLineChecksumOk(issLine1, false));
    EXPECT_TRUE(elementLineChecksumOk(issLine2, true));
    // Column 8 is blank in both lines; a "+" there adds 2 to line 2's sum only.
    std::string line2 = issLine2;
    // Column 8 is index 7.
    line2[7] = '+';
    EXPECT_FALSE(elementLineChecksumOk(line2, true));
    // The original checksum digit is 4, so counting '+' as 2 needs 6.
    line2.back() = '6';
    EXPECT_TRUE(elementLineChecksumOk(line2, true));
    std::string line1 = issLine1;
    line1[7] = '+';
    EXPECT_TRUE(elementLineChecksumOk(line1, false));
    // A "-" counts 1 on both lines; a checksum column that is not a digit never matches.
    EXPECT_TRUE(elementLineChecksumOk(issLine1.substr(0, 7) + "-" + issLine1.substr(8, 60) + "3", false));
    std::string noDigit = issLine1;
    noDigit.back() = '-';
    EXPECT_FALSE(elementLineChecksumOk(noDigit, false));
    // A 68-character line has no checksum column.
    EXPECT_FALSE(elementLineChecksumOk(issLine1.substr(0, 68), false));

    EXPECT_EQ(read({"A", line1, line2}).entries.size(), 1u);
    std::string line1Counted = line1;
    line1Counted.back() = '4';
    EXPECT_EQ(read({"A", line1Counted, line2}).entries.size(), 0u);
}

TEST(ElementFile, RefusesMoreThan3000LinesOfText) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "SAT " + std::to_string(i) + "\r\n" + issLine1 + "\r\n" + issLine2 + "\r\n";
    TempFolder folder;
    // Blank lines after the sets (an editor's, a download's) hold no text and do not count.
    auto full =
        readElementFile(folder.write("full.txt", bytes + std::string(500, '\n') + "  \r\n"), {}, nullptr);
    ASSERT_TRUE(std::holds_alternative<Catalogue>(full));
    EXPECT_EQ(std::get<Catalogue>(full).entries.size(), 1000u);
    // The EXTRA line is text beyond the 3000, so the whole file is refused.
    auto over = readElementFile(folder.write("over.txt", bytes + "\r\nEXTRA\r\n"), {}, nullptr);
    ASSERT_TRUE(std::holds_alternative<ElementFileError>(over));
    EXPECT_EQ(std::get<ElementFileError>(over), ElementFileError::TooManyLines);
    EXPECT_EQ(elementFileErrorMessage(ElementFileError::TooManyLines),
              "The 3-line file is limited to 1000 satellites\r\n Please split this or choose a shorter file");
}

TEST(ElementFile, ByteOrderMarkDoesNotHideTheFirstSatellite) {
    for (const std::string& start :
         {std::string("\xEF\xBB\xBF"), std::string("\xEF\xBB\xBF\r\n"), std::string("\xEF\xBB\xBF  ")}) {
        const auto lines = splitLines(start + "ISS (ZARYA)\r\n" + issLine1 + "\r\n" + issLine2 + "\r\n");
        const Catalogue catalogue = read(lines);
        ASSERT_EQ(catalogue.entries.size(), 1u);
        EXPECT_EQ(catalogue.entries[0].name, "ISS (ZARYA)");
    }
}

// Whatever the path names, reading ends with a catalogue or an error, never an
// exception, a hang or unbounded memory.
TEST(ElementFile, SpecialFilesGiveAnErrorAndNeverAbortOrHang) {
    TempFolder folder;
    // A written file only supplies a base path; the suffixed paths are new.
    const std::string directory = folder.write("x", "") + ".d";
    std::filesystem::create_directory(directory);
    const std::string fifo = folder.write("y", "") + ".fifo";
    // The fifo has no writer, so the expected error must come without waiting for one.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over maxReadFileBytes.
    const std::string large = folder.write("large.txt", std::string(maxReadFileBytes + 1, '\n'));
    const std::pair<std::string, ElementFileError> cases[] = {
        {folder.write("x", "") + ".absent", ElementFileError::CannotOpen},
        {directory, ElementFileError::NotRegularFile},
        {fifo, ElementFileError::NotRegularFile},
        {"/dev/zero", ElementFileError::NotRegularFile},
        {large, ElementFileError::TooLarge},
        // A regular file whose reading fails with an input/output error.
        {"/proc/self/mem", ElementFileError::CannotOpen},
    };
    for (const auto& [path, expected] : cases) {
        auto result = readElementFile(path, {}, nullptr);
        ASSERT_TRUE(std::holds_alternative<ElementFileError>(result)) << path;
        EXPECT_EQ(std::get<ElementFileError>(result), expected) << path;
        EXPECT_FALSE(elementFileErrorMessage(expected).empty());
    }
}

// A renaming table as the rename window keeps it: the last applying entry decides,
// and an entry that applied is rekeyed to the catalogue number.
class FakeRenames : public ElementFileObserver {
public:
    // Entries are scanned in order, and a matched key becomes the catalogue number once its new
    // name is non-empty.
    std::vector<std::pair<std::string, std::string>> table; // key, new name
    std::vector<std::string> calls;

    std::string renameFor(const std::string& nameAsRead, const std::string& catalogNumber) override {
        calls.push_back("rename " + nameAsRead + "/" + catalogNumber);
        std::string found;
        for (auto& [key, newName] : table) {
            // A key may match either the name as read or the catalogue number.
            if (key != nameAsRead && key != catalogNumber) continue;
            found = newName;
            if (!newName.empty()) key = catalogNumber;
        }
        return found;
    }
    void satelliteListed(const std::string& nameAsRead, const std::string& catalogNumber,
                         const std::string& displayName) override {
        calls.push_back("listed " + nameAsRead + "/" + catalogNumber + "/" + displayName);
    }
    void walkFinished() override { calls.push_back("finished"); }
};

TEST(ElementFile, RenamingFollowsTheSatelliteByNumber) {
    FakeRenames renames;
    renames.table = {{"ISS (ZARYA)", "ISS"}};
    // The trailing "BAD" with one element line is no set, so it draws no rename or listing calls.
    Catalogue first = read({"ISS (ZARYA) [+]", issLine1, issLine2, "BAD", issLine1}, true, &renames);
    EXPECT_EQ(renames.calls, (std::vector<std::string>{"rename ISS (ZARYA)/25544",
                                                       "listed ISS (ZARYA)/25544/ISS", "finished"}));
    EXPECT_EQ(parallelTexts(first), std::vector<std::string>{"ISS+25544"});
    // After the rename applied, its key is the catalogue number instead of the old name.
    EXPECT_EQ(renames.table[0].first, "25544");
    // The explorer finds the set by its new name.
    auto set = extractElementSet(first, "ISS");
    ASSERT_TRUE(std::holds_alternative<ElementSet>(set));
    EXPECT_EQ(std::get<ElementSet>(set).catalogNumber, 25544u);

    // A later file that calls it differently still shows the chosen name.
    Catalogue second = read({"ZARYA MODULE", issLine1, issLine2}, true, &renames);
    EXPECT_EQ(parallelTexts(second), std::vector<std::string>{"ISS+25544"});

    // Too many lines: the observer hears nothing.
    renames.calls.clear();
    EXPECT_TRUE(std::holds_alternative<ElementFileError>(
        readTleCatalogue(std::vector<std::string>(3001, "x"), {}, &renames)));
    EXPECT_TRUE(renames.calls.empty());
}

TEST(ElementSetExtraction, CutsEveryFieldFromItsColumns) {
    Catalogue catalogue = readFixture("named_sets.txt");
    auto result = extractElementSet(catalogue, "ISS (ZARYA)");
    ASSERT_TRUE(std::holds_alternative<ElementSet>(result));
    const ElementSet& s = std::get<ElementSet>(result);
    EXPECT_EQ(s.name, "ISS (ZARYA)");
    EXPECT_EQ(s.catalogNumber, 25544u);
    // The epoch text keeps the blank column after the epoch digits.
    EXPECT_EQ(s.epochText, "18020.89808844 ");
    EXPECT_EQ(s.epochYear2(), 18);
    const std::pair<long double, double> values[] = {
        {s.epochDayOfYear, 20.89808844},     {s.inclinationDeg, 51.6424},     {s.raanDeg, 32.9776},
        {s.eccentricity, 0.0003646},         {s.argPerigeeDeg, 28.7227},      {s.meanAnomalyDeg, 39.5332},
        {s.meanMotionRevPerDay, 15.5419008}, {s.decayRevPerDay2, 0.00002078}, {s.orbitNumberAtEpoch, 9561},
    };
    for (const auto& [value, expected] : values)
        EXPECT_NEAR(static_cast<double>(value), expected, 1e-12);
    EXPECT_FALSE(s.hasAttitude);

    // A minus in column 34 makes the decay negative; the name line carried "[-]".
    auto noaa = extractElementSet(catalogue, "NOAA 16");
    ASSERT_TRUE(std::holds_alternative<ElementSet>(noaa));
    EXPECT_NEAR(static_cast<double>(std::get<ElementSet>(noaa).decayRevPerDay2), -0.00000002, 1e-15);
}

TEST(ElementSetExtraction, MoonIsBuiltIn) {
    auto result = extractElementSet(Catalogue{}, "MOON");
    ASSERT_TRUE(std::holds_alternative<ElementSet>(result));
    const ElementSet& moon = std::get<ElementSet>(result);
    EXPECT_EQ(moon.name, "MOON");
    // The built-in Moon is found even in an empty catalogue and carries catalogue number 0.
    EXPECT_EQ(moon.epochYear2(), 2);
    EXPECT_EQ(moon.epochDayOfYear, 292.8325802195L);
    EXPECT_EQ(moon.inclinationDeg, 25.1909L);
    EXPECT_EQ(moon.raanDeg, 11.1617L);
    EXPECT_EQ(moon.eccentricity, 0.0572L);
    EXPECT_EQ(moon.argPerigeeDeg, 187.2761L);
    EXPECT_EQ(moon.meanAnomalyDeg, 171.7374L);
    EXPECT_EQ(moon.meanMotionRevPerDay, 0.036600996L);
    EXPECT_EQ(moon.decayRevPerDay2, 0);
    EXPECT_EQ(moon.orbitNumberAtEpoch, 0);
    EXPECT_EQ(moon.catalogNumber, 0u);

    // Picked from a file, the slot keeps the number of the file's set.
    const Catalogue catalogue = read({"MOON", withColumn(issLine1, 3, "99999"), issLine2});
    auto fromFile = extractElementSet(catalogue, "MOON");
    ASSERT_TRUE(std::holds_alternative<ElementSet>(fromFile));
    // The elements are still the built-in Moon's, and only the number comes from the file's set.
    EXPECT_EQ(std::get<ElementSet>(fromFile).catalogNumber, 99999u);
    EXPECT_EQ(std::get<ElementSet>(fromFile).meanMotionRevPerDay, 0.036600996L);
}

TEST(ElementSetExtraction, MissingSatellite) {
    // Absent, or named but not followed by two element lines (a cut file).
    const std::vector<std::vector<std::string>> files = {
        {"ISS", issLine1, issLine2},
        {"ISS", issLine1, issLine2, "NOAA 16", issLine1},
        {"NOAA 16", issLine1.substr(0, 60), issLine2},
        {},
    };
    for (std::vector<std::string> lines : files) {
        auto result = extractElementSet(read(lines), "NOAA 16");
        ASSERT_TRUE(std::holds_alternative<ExtractFailure>(result));
        EXPECT_EQ(std::get<ExtractFailure>(result).error, ExtractError::SatelliteMissing);
        EXPECT_EQ(std::get<ExtractFailure>(result).message,
                  "One or more satellites are missing in your Two-Line-Elements file");
    }
    // A broken first copy does not hide a good one further down.
    std::vector<std::string> lines = {"ISS", "junk", "ISS", issLine1, issLine2};
    // The first ISS is followed by junk, yet the search goes on to the complete copy.
    EXPECT_TRUE(std::holds_alternative<ElementSet>(extractElementSet(read(lines), "ISS")));
}

TEST(ElementSetExtraction, RefusesSetsThatCannotBePropagated) {
    struct Case {
        const char* what;
        int line;
        std::size_t column;
        const char* text;
        bool refused;
    } cases[] = {
        {"letter in the eccentricity", 2, 27, "00036A6", true},
        {"letter in the mean motion", 2, 56, "5419O080", true},
        {"letter in the decay", 1, 36, "0000207B", true},
        {"sign column neither blank nor sign", 1, 34, "X", true},
        {"letter in the epoch", 1, 21, "O20", true},
        {"blank inside a field", 2, 9, "5 6", true},
        {"zero mean motion", 2, 53, "00.00000000", true},
        {"too low a mean motion", 2, 53, "00.00900000", true},
        {"mean motion of the Moon", 2, 53, "00.03660099", false},
        {"decay ending the orbit within 16 days", 1, 34, " .97100000", true},
        {"large but plausible decay", 1, 34, " .96900000", false},
        {"negative decay ending the orbit", 1, 34, "-.97100000", true},
        {"eccentricity just below 1", 2, 27, "9999999", false},
        {"blank orbit number", 2, 64, "     ", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = {"SAT", issLine1, issLine2};
        // withColumn repairs the checksum, so only the changed field decides refusal.
        lines[static_cast<std::size_t>(c.line)] =
            withColumn(lines[static_cast<std::size_t>(c.line)], c.column, c.text);
        // For ISS, (15.5419008 - 0.01) / 16 ≈ 0.97074, which lies between the accepted 0.969 and
        // the refused 0.971, in either sign.
        auto result = extractElementSet(read(lines), "SAT");
        if (!c.refused) {
            EXPECT_TRUE(std::holds_alternative<ElementSet>(result)) << c.what;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ExtractFailure>(result)) << c.what;
        EXPECT_EQ(std::get<ExtractFailure>(result).error, ExtractError::NotPropagatable) << c.what;
        EXPECT_NE(std::get<ExtractFailure>(result).message.find("SAT cannot be propagated"),
                  std::string::npos)
            << c.what;
    }
    // The decay allowed shrinks with the mean motion: (0.0366 - 0.01) / 16 = 0.00166.
    for (const auto& [decay, refused] : {std::pair{" .00160000", false}, std::pair{"-.00170000", true}}) {
        std::vector<std::string> lines = {"SAT", withColumn(issLine1, 34, decay),
                                          withColumn(issLine2, 53, "00.03660099")};
        EXPECT_EQ(std::holds_alternative<ExtractFailure>(extractElementSet(read(lines), "SAT")), refused)
            << decay;
    }
}

} // namespace
