// The OMM readers (CSV, JSON, XML, KVN) and the choice of a reader by the file's content;
// the edge cases every format shares; catalogue numbers of any size and their Alpha-5
// form; the decimal and epoch fields that give a TLE's own bits.

#include "engine/bounded_file.h"
#include "engine/element_fields.h"
#include "engine/element_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace orv;

namespace {

// The column names of a CSV OMM, in the order issCsvRow uses. Tests rename or splice these
// columns, and a file holding the header alone must list nothing.
const std::string csvHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
    "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\n";
// The same ISS values as issTle, written the way the CSV form spells them. Element set 999 and
// revolution 9561 match the TLE's "999" followed by checksum 2, and "9561" followed by checksum 4.
const std::string issCsvRow = "ISS (ZARYA),1998-067A,2018-01-20T21:33:14.841216,15.54190080,.0003646,51.6424,"
                              "32.9776,28.7227,39.5332,0,U,25544,999,9561,.38550E-4,.00002078,0\n";
// The reference: every OMM encoding below must give an ElementSet equal, field for field, to the
// one read from these three lines.
const std::string issTle = "ISS (ZARYA)\n"
                           "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
                           "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n";

// Builds a one-object JSON array. With numbersAsStrings every numeric value is quoted, so both
// JSON spellings are tested, and number replaces NORAD_CAT_ID. Eccentricity 0.0003646 and BSTAR
// 3.855e-5 are written differently from the TLE columns on purpose, to show that the value, not
// its spelling, decides the bits.
std::string ommJson(bool numbersAsStrings, const std::string& number = "25544") {
    const auto n = [&](const std::string& v) { return numbersAsStrings ? "\"" + v + "\"" : v; };
    return "[{\"OBJECT_NAME\":\"ISS "
           "(ZARYA)\",\"OBJECT_ID\":\"1998-067A\",\"EPOCH\":\"2018-01-20T21:33:14.841216\","
           "\"MEAN_MOTION\":" +
           n("15.54190080") + ",\"ECCENTRICITY\":" + n("0.0003646") + ",\"INCLINATION\":" + n("51.6424") +
           ",\"RA_OF_ASC_NODE\":" + n("32.9776") + ",\"ARG_OF_PERICENTER\":" + n("28.7227") +
           ",\"MEAN_ANOMALY\":" + n("39.5332") + ",\"NORAD_CAT_ID\":" + n(number) +
           ",\"ELEMENT_SET_NO\":" + n("999") + ",\"REV_AT_EPOCH\":" + n("9561") +
           ",\"BSTAR\":" + n("3.855e-5") + ",\"MEAN_MOTION_DOT\":" + n("2.078e-5") +
           ",\"MEAN_MOTION_DDOT\":" + n("0") + "}]";
}

// A full NDM document. Tests cut the part from "<omm>" up to "</ndm>" out of it to repeat messages
// inside one root.
const std::string issXml =
    "<?xml version=\"1.0\"?>\n<ndm><omm><body><segment><metadata><OBJECT_NAME>ISS (ZARYA)</OBJECT_NAME>"
    "<OBJECT_ID>1998-067A</OBJECT_ID><MEAN_ELEMENT_THEORY>SGP4</MEAN_ELEMENT_THEORY></metadata><data>"
    "<meanElements><EPOCH>2018-01-20T21:33:14.841216</EPOCH><MEAN_MOTION>15.54190080</MEAN_MOTION>"
    "<ECCENTRICITY>.0003646</ECCENTRICITY><INCLINATION>51.6424</INCLINATION><RA_OF_ASC_NODE>32.9776"
    "</RA_OF_ASC_NODE><ARG_OF_PERICENTER>28.7227</ARG_OF_PERICENTER><MEAN_ANOMALY>39.5332</MEAN_ANOMALY>"
    "</meanElements><tleParameters><NORAD_CAT_ID>25544</NORAD_CAT_ID><ELEMENT_SET_NO>999</ELEMENT_SET_NO>"
    "<REV_AT_EPOCH>9561</REV_AT_EPOCH><BSTAR>.38550E-4</BSTAR><MEAN_MOTION_DOT>.00002078</MEAN_MOTION_DOT>"
    "<MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT></tleParameters></data></segment></body></omm></ndm>\n";

// Holds a COMMENT line containing " = ", which must not be read as a field, and units in brackets
// after values, which must be ignored.
const std::string issKvn =
    "CCSDS_OMM_VERS = 2.0\nCOMMENT a comment = not a field\nOBJECT_NAME = ISS (ZARYA)\n"
    "OBJECT_ID = 1998-067A\nEPOCH = 2018-01-20T21:33:14.841216\n"
    "MEAN_MOTION = 15.54190080 [rev/day]\nECCENTRICITY = .0003646\n"
    "INCLINATION = 51.6424 [deg]\nRA_OF_ASC_NODE = 32.9776 [deg]\n"
    "ARG_OF_PERICENTER = 28.7227 [deg]\nMEAN_ANOMALY = 39.5332 [deg]\n"
    "NORAD_CAT_ID = 25544\nELEMENT_SET_NO = 999\nREV_AT_EPOCH = 9561\n"
    "BSTAR = .38550E-4 [1/ER]\nMEAN_MOTION_DOT = .00002078\nMEAN_MOTION_DDOT = 0\n";

// Reads with default options and a null pointer. On failure it records the error with the first 80
// bytes and returns an empty Catalogue, so the calling test goes on and reports its own failures.
Catalogue read(const std::string& bytes) {
    auto result = readElementBytes(bytes, {}, nullptr);
    EXPECT_TRUE(std::holds_alternative<Catalogue>(result)) << bytes.substr(0, 80);
    return std::holds_alternative<Catalogue>(result) ? std::get<Catalogue>(result) : Catalogue{};
}

// Looks the entry up by the name "ISS (ZARYA)". On failure it returns a default ElementSet, which
// then fails every comparison made against it.
ElementSet issOf(const std::string& bytes) {
    const Catalogue catalogue = read(bytes);
    auto set = extractElementSet(catalogue, "ISS (ZARYA)");
    EXPECT_TRUE(std::holds_alternative<ElementSet>(set)) << bytes.substr(0, 80);
    return std::holds_alternative<ElementSet>(set) ? std::get<ElementSet>(set) : ElementSet{};
}

// Every value the orbit models read, bit for bit.
void expectSameElements(const ElementSet& a, const ElementSet& b, const std::string& what) {
    // EXPECT_EQ on long doubles is exact equality, so a reader that reaches a value by different
    // arithmetic fails here even when it is close. The designator is left out because the TLE and
    // OMM forms spell it differently.
    EXPECT_EQ(a.catalogNumber, b.catalogNumber) << what;
    EXPECT_EQ(a.epochYear, b.epochYear) << what;
    EXPECT_EQ(a.epochDayOfYear, b.epochDayOfYear) << what;
    EXPECT_EQ(a.epochText, b.epochText) << what;
    EXPECT_EQ(a.inclinationDeg, b.inclinationDeg) << what;
    EXPECT_EQ(a.raanDeg, b.raanDeg) << what;
    EXPECT_EQ(a.eccentricity, b.eccentricity) << what;
    EXPECT_EQ(a.argPerigeeDeg, b.argPerigeeDeg) << what;
    EXPECT_EQ(a.meanAnomalyDeg, b.meanAnomalyDeg) << what;
    EXPECT_EQ(a.meanMotionRevPerDay, b.meanMotionRevPerDay) << what;
    EXPECT_EQ(a.decayRevPerDay2, b.decayRevPerDay2) << what;
    EXPECT_EQ(a.bstarPerEarthRadii, b.bstarPerEarthRadii) << what;
    EXPECT_EQ(a.orbitNumberAtEpoch, b.orbitNumberAtEpoch) << what;
    EXPECT_EQ(a.elementSetNumber, b.elementSetNumber) << what;
}

// The OMM epoch carries a four-digit year, so no century should be inferred. The designator keeps
// the OMM form with its dash.
TEST(OmmReaders, EveryFormatGivesTheTleBits) {
    const ElementSet tle = issOf(issTle);
    EXPECT_EQ(tle.internationalDesignator, "98067A");
    const std::pair<const char*, std::string> formats[] = {
        {"csv", csvHeader + issCsvRow},
        {"json numbers", ommJson(false)},
        {"json strings", ommJson(true)},
        {"xml", issXml},
        {"kvn", issKvn},
    };
    for (const auto& [what, bytes] : formats) {
        const ElementSet omm = issOf(bytes);
        expectSameElements(omm, tle, what);
        EXPECT_FALSE(omm.epochCenturyInferred) << what;
        EXPECT_EQ(omm.internationalDesignator, "1998-067A") << what;
    }
}

// An empty input falls back to Tle. A byte-order mark or leading whitespace does not hide the
// format. "ISS = THE STATION" and "Iss = …" differ only in letter case: the upper-case key before
// '=' is taken as KVN, and the mixed-case one as a TLE name line.
TEST(OmmReaders, FormatIsToldByTheContent) {
    const std::pair<std::string, ElementFormat> cases[] = {
        {issTle, ElementFormat::Tle},
        {"", ElementFormat::Tle},
        {"\xEF\xBB\xBF" + csvHeader, ElementFormat::OmmCsv},
        {"NORAD_CAT_ID,EPOCH\n", ElementFormat::OmmCsv},
        {" \r\n[{}]", ElementFormat::OmmJson},
        {"{\"NORAD_CAT_ID\": 5}", ElementFormat::OmmJson},
        {"<?xml version=\"1.0\"?><ndm/>", ElementFormat::OmmXml},
        {issKvn, ElementFormat::OmmKvn},
        {"OBJECT_NAME = X\n", ElementFormat::OmmKvn},
        {"ISS = THE STATION\n", ElementFormat::OmmKvn},
        {"Iss = a name line with an equals sign\n", ElementFormat::Tle},
    };
    for (const auto& [bytes, format] : cases)
        EXPECT_EQ(elementFormatOf(bytes), format) << bytes;
}

// Covers an unknown column first, shuffled columns, CRLF line ends, a trailing blank line, a
// quoted field holding a comma, and doubled quotes inside quotes. The doubled quotes in "ISS
// ""ZARYA"", A" decode to single ones.
TEST(OmmReaders, CsvColumnsInAnyOrderWithExtraColumnsAndQuotes) {
    const std::string bytes = "EXTRA,NORAD_CAT_ID,OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,"
                              "RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY\r\n"
                              "\"x,y\",25544,\"ISS \"\"ZARYA\"\", A\",2018-01-20T21:33:14.841216,15.54190080,"
                              ".0003646,51.6424,32.9776,28.7227,39.5332\r\n\r\n";
    const Catalogue catalogue = read(bytes);
    ASSERT_EQ(catalogue.entries.size(), 1u);
    EXPECT_EQ(catalogue.entries[0].name, "ISS \"ZARYA\", A");
    EXPECT_EQ(catalogue.entries[0].catalogNumber, 25544u);
    // Absent optional fields read as zero.
    const ElementSet set = std::get<ElementSet>(extractElementSet(catalogue, "ISS \"ZARYA\", A"));
    EXPECT_EQ(set.bstarPerEarthRadii, 0);
    // Mean motion must still match the TLE bits even though the optional columns are missing.
    EXPECT_EQ(set.meanMotionRevPerDay, issOf(issTle).meanMotionRevPerDay);
}

// Each format gets three messages with numbers 100000, 200000 and 300000, all wider than five
// digits, and the names SAT 1 to SAT 3. The XML root uses a namespace prefix. JSON alternates
// between the two number spellings, using quoted strings for n = 2.
TEST(OmmReaders, ManyMessagesInOneFile) {
    std::string xml = "<ndm:ndm xmlns:ndm=\"urn:ccsds\">";
    std::string kvn, json = "[";
    std::string csv = csvHeader;
    const std::string row = issCsvRow;
    for (int n = 1; n <= 3; ++n) {
        // Keeps everything from "<omm>" up to, but not including, "</ndm>", so "</omm>" is kept.
        std::string omm = issXml.substr(issXml.find("<omm>"));
        omm = omm.substr(0, omm.find("</ndm>"));
        const std::string number = std::to_string(100000 * n);
        // 5 is the length of "25544", and 11 below is the length of "ISS (ZARYA)".
        omm.replace(omm.find("25544"), 5, number);
        omm.replace(omm.find("ISS (ZARYA)"), 11, "SAT " + std::to_string(n));
        xml += omm;
        std::string k = issKvn;
        k.replace(k.find("25544"), 5, number);
        k.replace(k.find("ISS (ZARYA)"), 11, "SAT " + std::to_string(n));
        kvn += k;
        std::string j = ommJson(n % 2 == 0, number);
        // Drops the enclosing '[' and ']' to leave one bare object for joining.
        j = j.substr(1, j.size() - 2);
        j.replace(j.find("ISS (ZARYA)"), 11, "SAT " + std::to_string(n));
        json += (n > 1 ? "," : "") + j;
        std::string c = row;
        c.replace(c.find("25544"), 5, number);
        c.replace(c.find("ISS (ZARYA)"), 11, "SAT " + std::to_string(n));
        csv += c;
    }
    xml += "</ndm:ndm>";
    json += "]";
    // Every format must keep file order, and parallelText joins the name and the full number with
    // '+'.
    for (const std::string& bytes : {xml, kvn, json, csv}) {
        const Catalogue catalogue = read(bytes);
        ASSERT_EQ(catalogue.entries.size(), 3u) << bytes.substr(0, 40);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(catalogue.entries[n - 1].name, "SAT " + std::to_string(n));
            EXPECT_EQ(catalogue.entries[n - 1].catalogNumber, static_cast<CatalogNumber>(100000 * n));
            EXPECT_EQ(catalogue.entries[n - 1].parallelText(),
                      "SAT " + std::to_string(n) + "+" + std::to_string(100000 * n));
        }
    }
}

// The cases every format meets: what the reader lists, or the error it gives.
struct EdgeCase {
    const char* what;
    std::string bytes;
    std::size_t listed;
    // When this is empty and exactly one entry is listed, extraction must succeed.
    std::optional<ExtractError> extraction; // of "ISS (ZARYA)", when listed
};

// Replaces only the first match. If there is no match, the test fails and the text comes back
// unchanged, so a mistyped case cannot pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A value that is not a number, an impossible date or another theory still lists the entry,
// because only extraction finds it NotPropagatable. A negative or oversized catalogue number drops
// the entry, while nine digits are kept. Entities in the DOCTYPE nest four levels of ten, so each
// &d; would give 10000 characters and the name would be 90000 characters. A valid JSON set
// followed by deep unclosed nesting still lists that one set.
std::vector<EdgeCase> edgeCases() {
    const std::string csv = csvHeader + issCsvRow;
    std::vector<EdgeCase> cases = {
        {"empty", "", 0, {}},
        {"blank lines", "\r\n\r\n \n", 0, {}},
        {"another format (an HTML page)", "<html><body>Login</body></html>", 0, {}},
        {"another format (binary)", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 0, {}},
        {"csv header only", csvHeader, 0, {}},
        {"csv truncated row", csv.substr(0, csv.size() - 40), 0, {}},
        {"csv field not a number", replaced(csv, "51.6424", "fifty"), 1, ExtractError::NotPropagatable},
        {"csv epoch not a date", replaced(csv, "2018-01-20T", "2018-13-20T"), 1,
         ExtractError::NotPropagatable},
        {"csv negative number", replaced(csv, ",25544,", ",-25544,"), 0, {}},
        {"csv huge number", replaced(csv, ",25544,", ",99999999999999999999,"), 0, {}},
        {"csv nine digits", replaced(csv, ",25544,", ",999999999,"), 1, {}},
        {"csv other theory",
         replaced(csvHeader, "EPHEMERIS_TYPE", "MEAN_ELEMENT_THEORY") +
             replaced(issCsvRow, ",0,U,", ",SGP4-XP,U,"),
         1, ExtractError::NotPropagatable},
        {"json truncated", ommJson(false).substr(0, 200), 0, {}},
        {"json empty array", "[]", 0, {}},
        {"json not an array of objects", "[1, \"two\", [3]]", 0, {}},
        {"json field not a number", replaced(ommJson(true), "\"51.6424\"", "\"x\""), 1,
         ExtractError::NotPropagatable},
        {"json huge number", replaced(ommJson(false), "25544", "1e30"), 0, {}},
        {"json negative number", replaced(ommJson(false), "25544", "-1"), 0, {}},
        {"json nested 1000 deep", std::string(1000, '[') + std::string(1000, ']'), 0, {}},
        {"json objects nested 1000 deep", std::string(1000, '{') + std::string(1000, '}'), 0, {}},
        {"json set then nesting",
         replaced(ommJson(false), "}]", "},{\"A\":" + std::string(1000, '[')),
         1,
         {}},
        {"xml truncated", issXml.substr(0, issXml.size() / 2), 0, {}},
        {"xml nested 1000 deep",
         "<ndm>" + std::string(1000 * 3, ' ') +
             [] {
                 // 1000 opening <a> tags and then 1000 closing ones, after 3000 spaces.
                 std::string s;
                 for (int i = 0; i < 1000; ++i)
                     s += "<a>";
                 for (int i = 0; i < 1000; ++i)
                     s += "</a>";
                 return s;
             }() +
             "</ndm>",
         0,
         {}},
        {"xml entity expansion",
         "<?xml version=\"1.0\"?><!DOCTYPE ndm [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;"
         "&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
         "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "]>" +
             replaced(issXml.substr(issXml.find("<ndm>")), "ISS (ZARYA)", "&d;&d;&d;&d;&d;&d;&d;&d;&d;"),
         0,
         {}},
        {"xml external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE ndm [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>" +
             replaced(issXml.substr(issXml.find("<ndm>")), "ISS (ZARYA)", "&x;"),
         0,
         {}},
        {"xml field not a number", replaced(issXml, ">51.6424<", ">5l.6424<"), 1,
         ExtractError::NotPropagatable},
        {"kvn truncated", issKvn.substr(0, issKvn.find("ARG_OF")), 0, {}},
        {"kvn negative number", replaced(issKvn, "= 25544", "= -25544"), 0, {}},
        {"kvn field not a number", replaced(issKvn, "= 51.6424", "= 51.64.24"), 1,
         ExtractError::NotPropagatable},
    };
    return cases;
}

// Extraction uses the listed entry's own name, because some cases rename it. Cases listing other
// than one entry check only the count.
TEST(OmmReaders, EdgeCasesOfEveryFormat) {
    for (const EdgeCase& c : edgeCases()) {
        const Catalogue catalogue = read(c.bytes);
        EXPECT_EQ(catalogue.entries.size(), c.listed) << c.what;
        if (catalogue.entries.size() != 1) continue;
        auto set = extractElementSet(catalogue, catalogue.entries[0].name);
        if (!c.extraction) {
            EXPECT_TRUE(std::holds_alternative<ElementSet>(set)) << c.what;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ExtractFailure>(set)) << c.what;
        EXPECT_EQ(std::get<ExtractFailure>(set).error, *c.extraction) << c.what;
    }
}

// Exactly maxElementFileObjects objects must all be listed in each format. One more must give the
// TooManyObjects error rather than a cut-down catalogue.
TEST(OmmReaders, AThousandObjectsAtMost) {
    std::string csv = csvHeader, kvn, json = "[", xml = "<ndm>";
    const std::string omm = issXml.substr(issXml.find("<omm>"), issXml.find("</ndm>") - issXml.find("<omm>"));
    for (std::size_t n = 0; n < maxElementFileObjects; ++n) {
        csv += issCsvRow;
        kvn += issKvn;
        // Strips the brackets so the objects join into one array.
        json += (n ? "," : "") + ommJson(false).substr(1, ommJson(false).size() - 2);
        xml += omm;
    }
    for (std::string bytes : {csv, kvn, json + "]", xml + "</ndm>"})
        EXPECT_EQ(read(bytes).entries.size(), maxElementFileObjects) << bytes.substr(0, 20);
    csv += issCsvRow;
    kvn += issKvn;
    // substr(1) keeps the closing ']', so the JSON stays complete with one object too many.
    json += "," + ommJson(false).substr(1);
    xml += omm + "</ndm>";
    for (const std::string& bytes : {csv, kvn, json, xml}) {
        auto result = readElementBytes(bytes, {}, nullptr);
        ASSERT_TRUE(std::holds_alternative<ElementFileError>(result)) << bytes.substr(0, 20);
        EXPECT_EQ(std::get<ElementFileError>(result), ElementFileError::TooManyObjects);
    }
    // The message states the limit and contains a CRLF followed by a space.
    EXPECT_EQ(elementFileErrorMessage(ElementFileError::TooManyObjects),
              "The OMM file is limited to 1000 satellites\r\n Please split this or choose a shorter file");
}

// ru_maxrss is the peak resident size, in kilobytes on Linux. Because a peak only grows, a
// difference between two calls shows any new peak.
long maxResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The pid in the name keeps parallel runs apart. resize_file pads the file to 100 MiB after the
// header, and the file is removed before the asserts so it goes even when they fail. Peak memory
// growing by less than 20 MiB (20 × 1024 kB) shows that the file was refused without being loaded.
TEST(OmmReaders, AHundredMegabyteFileIsRefusedWithoutReadingIt) {
    const auto path =
        std::filesystem::temp_directory_path() / ("orvantis-huge-" + std::to_string(::getpid()));
    {
        std::ofstream out(path, std::ios::binary);
        out << csvHeader;
    }
    std::filesystem::resize_file(path, 100ull * 1024 * 1024);
    const long before = maxResidentKb();
    auto result = readElementFile(path.string(), {}, nullptr);
    std::filesystem::remove(path);
    ASSERT_TRUE(std::holds_alternative<ElementFileError>(result));
    EXPECT_EQ(std::get<ElementFileError>(result), ElementFileError::TooLarge);
    EXPECT_LT(maxResidentKb() - before, 20 * 1024) << "kB grown";
}

TEST(CatalogNumbers, Alpha5AndPlainDigits) {
    const std::pair<std::string, std::optional<CatalogNumber>> tleColumns[] = {
        {"25544", 25544},  {" 7530", 7530},   {"07530", 7530},   {"    5", 5},      {"A0000", 100000},
        {"A0001", 100001}, {"C3456", 123456}, {"H9999", 179999}, {"J0000", 180000}, {"N9999", 229999},
        {"P0000", 230000}, {"Z9999", 339999}, {"I0000", {}},     {"O0000", {}},     {"a0000", {}},
        {"A000", {}},      {"AB000", {}},     {"12 34", {}},     {"-1234", {}},     {"     ", {}},
    };
    for (const auto& [columns, number] : tleColumns)
        EXPECT_EQ(tleCatalogNumber(columns), number) << columns;
    // Numbers up to 99999 are zero-padded to five digits. From 100000 they take a letter, and
    // 340000 has no form because it lies past Z9999. Every form written must read back to the same
    // number.
    const std::pair<CatalogNumber, std::optional<std::string>> written[] = {
        {5, "00005"}, {99999, "99999"}, {100000, "A0000"}, {123456, "C3456"}, {339999, "Z9999"}, {340000, {}},
    };
    for (const auto& [number, columns] : written) {
        EXPECT_EQ(tleCatalogColumns(number), columns) << number;
        if (columns) {
            EXPECT_EQ(tleCatalogNumber(*columns), number);
        }
    }
    // Padded to at least five digits, and longer numbers are printed in full.
    EXPECT_EQ(catalogNumberText(7530), "07530");
    EXPECT_EQ(catalogNumberText(123456), "123456");
    EXPECT_EQ(catalogNumberText(999999999), "999999999");
    // Surrounding spaces and leading zeros are accepted. Ten-digit values and empty text are
    // refused.
    EXPECT_EQ(parseCatalogNumber(" 123456 "), 123456u);
    EXPECT_EQ(parseCatalogNumber("0000000000123456"), 123456u);
    EXPECT_EQ(parseCatalogNumber("1000000000"), std::nullopt);
    EXPECT_EQ(parseCatalogNumber(""), std::nullopt);
    // Compares the values the texts stand for, across padding and Alpha-5; text that is not a
    // number never matches.
    EXPECT_TRUE(sameCatalogNumber(" 7530", "07530"));
    EXPECT_TRUE(sameCatalogNumber("A0000", "100000"));
    EXPECT_FALSE(sameCatalogNumber("ISS", "25544"));
}

TEST(CatalogNumbers, Alpha5TleIsListedAndPropagated) {
    const std::string line1 = "1 C3456U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
    const std::string line2 = "2 C3456  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
    // The letter counts nothing toward the checksum.
    const auto withChecksum = [](std::string line) {
        int sum = 0;
        // Digits add their value and '-' adds 1. Putting C3456 in place of 25544 changes the digit
        // sum, so column 69 has to be recomputed.
        for (std::size_t i = 0; i < 68; ++i)
            sum += std::isdigit(static_cast<unsigned char>(line[i])) ? line[i] - '0' : line[i] == '-';
        line[68] = static_cast<char>('0' + sum % 10);
        return line;
    };
    const Catalogue catalogue =
        read("SIX DIGITS\n" + withChecksum(line1) + "\n" + withChecksum(line2) + "\n");
    ASSERT_EQ(catalogue.entries.size(), 1u);
    // The listed text shows the six-digit number, not the letter form.
    EXPECT_EQ(catalogue.entries[0].parallelText(), "SIX DIGITS+123456");
    auto set = extractElementSet(catalogue, "SIX DIGITS");
    ASSERT_TRUE(std::holds_alternative<ElementSet>(set));
    EXPECT_EQ(std::get<ElementSet>(set).catalogNumber, 123456u);
    EXPECT_EQ(std::get<ElementSet>(set).meanMotionRevPerDay, issOf(issTle).meanMotionRevPerDay);
}

// 10^exponent as the TLE reader computes it when it runs (a constant the compiler folds
// may round differently).
long double powerOfTen(long double exponent) {
    // A volatile read stops the exponent from being a value known while compiling.
    volatile long double e = exponent;
    return std::pow(10.0L, e);
}

// fixedPointValue splits the value into a whole part and width decimals. For example, ".0003646"
// with width 7 gives the digits 0003646, so 3646 × 1e-7. Trailing zeros, leading zeros, a plus
// sign and exponent notation give the same bits. exponentFieldValue uses a five-digit mantissa
// times a power of ten, so ".38550E-4" and "3.855e-5" both become 38550 × 1e-5 × 10^-4.
TEST(ElementFields, DecimalsAsTheTleColumnsGiveThem) {
    // The TLE reader's arithmetic: whole part + digits × 10^-width.
    EXPECT_EQ(fixedPointValue("51.6424", 4), 51 + 6424 * 1e-4L);
    EXPECT_EQ(fixedPointValue("051.6424", 4), 51 + 6424 * 1e-4L);
    EXPECT_EQ(fixedPointValue("51.64240", 4), 51 + 6424 * 1e-4L);
    EXPECT_EQ(fixedPointValue("+51.6424", 4), 51 + 6424 * 1e-4L);
    EXPECT_EQ(fixedPointValue("15.541", 8), 15 + 54100000 * 1e-8L);
    EXPECT_EQ(fixedPointValue(".0003646", 7), 3646 * 1e-7L);
    EXPECT_EQ(fixedPointValue("3.646e-4", 7), 3646 * 1e-7L);
    EXPECT_EQ(fixedPointValue("-.00000002", 8), -(2 * 1e-8L));
    EXPECT_EQ(fixedPointValue("-2E-8", 8), -(2 * 1e-8L));
    EXPECT_EQ(fixedPointValue("9561", 0), 9561);
    EXPECT_EQ(fixedPointValue("0", 4), 0);
    EXPECT_EQ(exponentFieldValue(".38550E-4"), 38550 * 1e-5L * powerOfTen(-4));
    EXPECT_EQ(exponentFieldValue("3.855e-5"), 38550 * 1e-5L * powerOfTen(-4));
    EXPECT_EQ(exponentFieldValue("-0.00011606"), -(11606 * 1e-5L * powerOfTen(-3)));
    // More digits than the columns carry: the nearest value.
    EXPECT_EQ(fixedPointValue("15.541900799999999", 8), 15.541900799999999L);
    EXPECT_EQ(exponentFieldValue("3.8550000000000001e-05"), 3.8550000000000001e-05L);
    // Whitespace, hex, nan, inf, a decimal comma and an exponent that overflows are all refused.
    for (const char* bad :
         {"", "-", ".", "e5", "1e", "1.2.3", "1,5", "0x10", "nan", "inf", " 1", "1 ", "1e99999"})
        EXPECT_EQ(fixedPointValue(bad, 4), std::nullopt) << bad;
    // Up to nine digits and nothing else; a tenth digit or a decimal point is refused.
    EXPECT_EQ(wholeNumber("123456789"), 123456789);
    EXPECT_EQ(wholeNumber("1234567890"), std::nullopt);
    EXPECT_EQ(wholeNumber("12.0"), std::nullopt);
}

// January 1 is day 1. 21:33:14.841216 is 77594.841216 s, and divided by 86400 that is .89808844 of
// a day. The TLE text ends with a space after its fourteen characters.
TEST(ElementFields, EpochsAsIsoInstants) {
    const auto epoch = isoEpoch("2018-01-20T21:33:14.841216");
    ASSERT_TRUE(epoch);
    EXPECT_EQ(epoch->year, 2018);
    EXPECT_EQ(epoch->dayOfYear, 20 + 89808844 * 1e-8L);
    EXPECT_EQ(epoch->tleText, "18020.89808844 ");
    // 2024 is a leap year, so December 31 is day 366, and the ordinal form with Z gives the same
    // day. March 1 2026 at noon is 31 + 28 + 1 + .5 = 60.5. The nanoseconds add 123456789e-9 /
    // 86400 of a day.
    const std::pair<const char*, long double> cases[] = {
        {"2020-10-13T04:52:48.472320", 287 + 20333880 * 1e-8L},
        {"2024-12-31T00:00:00", 366},
        {"2024-366T00:00:00.000Z", 366},
        {"2026-03-01T12:00:00", 60.5L},
        {"2026-01-01T00:00:00.123456789", 1 + 123456789e-9L / 86400},
    };
    for (const auto& [text, day] : cases) {
        const auto e = isoEpoch(text);
        ASSERT_TRUE(e) << text;
        EXPECT_NEAR(static_cast<double>(e->dayOfYear), static_cast<double>(day), 1e-12) << text;
    }
    // Refused: a date with no time, February 30, day 366 of the non-leap year 2025, hour 24, a
    // space instead of T, a two-digit year, a trailing dot, a year before 1900, and trailing
    // letters.
    for (const char* bad : {"", "2018-01-20", "2018-02-30T00:00:00", "2025-366T00:00:00",
                            "2018-01-20T24:00:00", "2018-01-20 21:33:14", "18-01-20T21:33:14",
                            "2018-01-20T21:33:14.", "1899-12-31T00:00:00", "2018-01-20T21:33:14.5x"})
        EXPECT_EQ(isoEpoch(bad), std::nullopt) << bad;
}

} // namespace
