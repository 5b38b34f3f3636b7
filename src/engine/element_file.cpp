#include "element_file.h"

#include "bounded_file.h"
#include "omm_csv_reader.h"
#include "omm_json_reader.h"
#include "omm_kvn_reader.h"
#include "omm_xml_reader.h"
#include "trimmed.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orv {

namespace {

// 68 data columns and a final checksum digit.
constexpr std::size_t elementLineLength = 69;
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Columns first..last (1-based, inclusive) of an element line.
std::string_view columns(const std::string& line, std::size_t first, std::size_t last) {
    // Callers must pass a line long enough for the columns asked for; readElementLines checks the
    // length first, and the catalogue walk only passes 69-character lines.
    return std::string_view(line).substr(first - 1, last - first + 1);
}

// The name of a name line: cut at its first "[", a "-" right after it marking a
// satellite out of work.
std::string nameOf(const std::string& nameLine, bool& operational) {
    const std::size_t bracket = nameLine.find('[');
    // Example: "ISS (ZARYA) [-]" gives name "ISS (ZARYA)" with operational false; "[+]" or no
    // bracket at all leaves it operational.
    operational =
        !(bracket != std::string::npos && bracket + 1 < nameLine.size() && nameLine[bracket + 1] == '-');
    return trimmed(nameLine.substr(0, bracket), Blanks::Whitespace);
}

// A fixed-column number: digits with blanks around them; all blanks read as 0.
bool digitField(std::string_view field, long double& value) {
    // Leading and trailing blanks are skipped, so "  12" reads 12 and an all-blank field reads 0.
    // A blank between digits, as in "1 2", fails.
    std::size_t first = 0;
    std::size_t last = field.size();
    while (first < last && field[first] == ' ')
        ++first;
    while (last > first && field[last - 1] == ' ')
        --last;
    value = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (field[i] < '0' || field[i] > '9') return false;
        value = value * 10 + (field[i] - '0');
    }
    return true;
}

ExtractFailure notPropagatable(const std::string& name, const std::string& reason) {
    return {ExtractError::NotPropagatable, name + " cannot be propagated: " + reason};
}

// The name the lookup finds a set by: its name line cut at the first "[".
std::string lookupNameOf(const std::string& nameLine) {
    // Unlike nameOf, only trailing whitespace is removed, and the operational mark is not looked
    // at.
    return trimmedRight(nameLine.substr(0, nameLine.find('[')), Blanks::Whitespace);
}

// A set as a reader found it, before the renaming table and the listing.
struct FoundSet {
    std::string nameLine; // the name as written, brackets and all
    std::optional<CatalogNumber> catalogNumber;
    // A set that failed its checksum is not listed, but its lookup record is still kept.
    bool listed = true; // false: kept for the lookup only (a bad checksum)
    std::variant<ElementSet, ExtractFailure> elements;
};

// Lists the found sets in a catalogue, applying the renaming table; sets that cannot be
// listed stay findable by name, as they always were.
Catalogue catalogueOf(std::vector<FoundSet>& found, ElementFileObserver* observer) {
    Catalogue catalogue;
    catalogue.records.reserve(found.size());
    for (FoundSet& set : found) {
        // Every found set gets a record, listed or not, so it can still be extracted by name; a
        // set without a number gets catalogue number 0.
        CatalogueRecord record{lookupNameOf(set.nameLine), set.catalogNumber.value_or(0),
                               std::move(set.elements)};
        // Unlisted or unnumbered sets get no entry and no observer callback.
        if (!set.listed || !set.catalogNumber) {
            catalogue.records.push_back(std::move(record));
            continue;
        }
        CatalogueEntry entry;
        entry.catalogNumber = *set.catalogNumber;
        const std::string numberText = catalogNumberText(entry.catalogNumber);
        const std::string nameAsRead = nameOf(set.nameLine, entry.operational);
        std::string displayName = nameAsRead;
        if (observer) {
            // A non-blank rename replaces both the shown name and the lookup name, so
            // extractElementSet then finds the set only under the new name.
            const std::string renamed =
                trimmedRight(observer->renameFor(nameAsRead, numberText), Blanks::Whitespace);
            if (!renamed.empty()) {
                displayName = renamed;
                record.lookupName = renamed;
            }
        }
        // A set named only by its bracket ("[+]") would give an entry that cannot be
        // selected or found again; it goes by its catalogue number instead.
        if (displayName.empty()) {
            displayName = numberText;
            record.lookupName = displayName;
        }
        entry.name = displayName;
        // Only a readable set carries the display name; a failure keeps its own message.
        if (auto* elements = std::get_if<ElementSet>(&record.elements)) elements->name = displayName;
        if (!entry.operational) catalogue.anyNonOperational = true;
        if (observer) observer->satelliteListed(nameAsRead, numberText, entry.name);
        catalogue.entries.push_back(std::move(entry));
        catalogue.records.push_back(std::move(record));
    }
    // Called once, after every set and before sorting, even when no set was found.
    if (observer) observer->walkFinished();

    // Names and parallel texts are sorted together, so equal names stay index-aligned.
    std::stable_sort(catalogue.entries.begin(), catalogue.entries.end(),
                     [](const CatalogueEntry& a, const CatalogueEntry& b) {
                         if (a.name != b.name) return a.name < b.name;
                         return a.parallelText() < b.parallelText();
                     });
    return catalogue;
}

std::variant<Catalogue, ElementFileError> ommCatalogue(const OmmObjects& read,
                                                       ElementFileObserver* observer) {
    // An object count over the limit refuses the whole file before any set is built or reported.
    if (read.tooMany) return ElementFileError::TooManyObjects;
    std::vector<FoundSet> found;
    for (const OmmObject& object : read.objects)
        if (auto set = ommSet(object))
            found.push_back({set->name, set->catalogNumber, true, std::move(set->elements)});
    return catalogueOf(found, observer);
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    // Only one leading mark is removed.
    if (bytes.starts_with(utf8ByteOrderMark)) bytes.remove_prefix(utf8ByteOrderMark.size());
    return bytes;
}

} // namespace

std::string elementFileErrorMessage(ElementFileError error) {
    switch (error) {
    case ElementFileError::TooManyLines:
        return "The 3-line file is limited to 1000 satellites\r\n Please split this or choose a shorter file";
    case ElementFileError::CannotOpen:
        return "Can't open the satellite data file";
    case ElementFileError::NotRegularFile:
        return "The satellite data file is not a regular file (a folder or a device cannot be read)";
    case ElementFileError::TooLarge:
        return "The satellite data file is larger than 8 MB: it cannot be an element file";
    case ElementFileError::TooManyObjects:
        return "The OMM file is limited to 1000 satellites\r\n Please split this or choose a shorter file";
    }
    // Reached only for a value outside the enum; the message is then empty.
    return {};
}

// CR, LF and CRLF each end a line; consecutive terminators give empty lines, and a final
// terminator adds none. For example, "a\r\n\r\nb" gives "a", "" and "b", while "a\n\rb" gives "a",
// "" and "b" because LF then CR is not one pair.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes, start, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes, start, bytes.size() - start);
    return lines;
}

bool isElementLine(const std::string& line, char lineNumber) {
    // Only the length and column 1 are checked; the checksum is tested separately.
    return line.size() == elementLineLength && line[0] == lineNumber;
}

bool elementLineChecksumOk(const std::string& line, bool isLine2) {
    if (line.size() != elementLineLength) return false;
    int sum = 0;
    for (std::size_t i = 0; i + 1 < elementLineLength; ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9')
            sum += c - '0';
        else if (c == '-')
            sum += 1;
        else if (c == '+' && isLine2)
            sum += 2;
    }
    return line[elementLineLength - 1] == static_cast<char>('0' + sum % 10);
}

std::variant<Catalogue, ElementFileError> readTleCatalogue(const std::vector<std::string>& lines,
                                                           const ReadOptions& options,
                                                           ElementFileObserver* observer) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        // Lines are trimmed before the 69-character test, so surrounding blanks do not spoil an
        // element line; blank lines are dropped.
        std::string text = trimmed(line, Blanks::Whitespace);
        // An editor's UTF-8 byte-order mark would hide the first name line.
        if (kept.empty() && text.starts_with(utf8ByteOrderMark))
            text = trimmed(text.substr(utf8ByteOrderMark.size()), Blanks::Whitespace);
        if (!text.empty()) kept.push_back(std::move(text));
    }
    // The limit counts non-blank lines and is checked before any set is parsed.
    if (kept.size() > maxElementFileLines) return ElementFileError::TooManyLines;

    std::vector<FoundSet> found;
    std::size_t i = 0;
    // A bad set moves the walk on by one line only, so it re-synchronises on the next
    // name line whatever the damage.
    while (i + 2 < kept.size()) {
        // The "0 " prefix of a three-line name line is removed in place, so both the lookup name
        // and the display name lose it.
        if (kept[i].starts_with("0 ")) kept[i] = trimmed(kept[i].substr(2), Blanks::Whitespace);
        const std::string& line1 = kept[i + 1];
        const std::string& line2 = kept[i + 2];
        if (!(isElementLine(line1, '1') && isElementLine(line2, '2'))) {
            ++i;
            continue;
        }
        // With checksum checking off, every well-formed set counts as checked and is listed.
        const bool checked = !options.checkChecksums ||
                             (elementLineChecksumOk(line1, false) && elementLineChecksumOk(line2, true));
        const std::string name = lookupNameOf(kept[i]);
        found.push_back(
            {kept[i], tleCatalogNumber(columns(line1, 3, 7)), checked, readElementLines(name, line1, line2)});
        // A set that fails its checksum is stored for lookup only, and the walk resumes one line
        // on.
        i += checked ? 3 : 1;
    }
    return catalogueOf(found, observer);
}

ElementFormat elementFormatOf(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    // Empty or all-blank input is treated as TLE and gives an empty catalogue.
    if (start == std::string_view::npos) return ElementFormat::Tle;
    if (bytes[start] == '<') return ElementFormat::OmmXml;
    if (bytes[start] == '[' || bytes[start] == '{') return ElementFormat::OmmJson;
    // With no line end, find_first_of gives npos, and substr clamps the length, so the first line
    // runs to the end of the text.
    std::string_view firstLine = bytes.substr(start, bytes.find_first_of("\r\n", start) - start);
    if (firstLine.find("NORAD_CAT_ID") != std::string_view::npos &&
        firstLine.find(',') != std::string_view::npos)
        return ElementFormat::OmmCsv;
    if (firstLine.starts_with("CCSDS_OMM_VERS")) return ElementFormat::OmmKvn;
    // "KEY = value", the key in capitals and underscores.
    const std::size_t equals = firstLine.find('=');
    // "OBJECT_NAME = ISS" has a key of capitals and underscores and is read as KVN; a TLE name
    // line with no '=' stays TLE.
    if (equals != std::string_view::npos && equals > 0) {
        const std::string key = trimmedRight(firstLine.substr(0, equals));
        if (!key.empty() &&
            key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") == std::string_view::npos)
            return ElementFormat::OmmKvn;
    }
    return ElementFormat::Tle;
}

std::variant<Catalogue, ElementFileError>
readElementBytes(const std::string& bytes, const ReadOptions& options, ElementFileObserver* observer) {
    // The mark is removed for the OMM readers; the TLE path gets the full bytes and removes the
    // mark from its first line itself.
    const std::string_view text = withoutByteOrderMark(bytes);
    switch (elementFormatOf(bytes)) {
    case ElementFormat::Tle:
        break;
    case ElementFormat::OmmCsv:
        return ommCatalogue(readOmmCsv(text), observer);
    case ElementFormat::OmmJson:
        return ommCatalogue(readOmmJson(text), observer);
    case ElementFormat::OmmXml:
        return ommCatalogue(readOmmXml(text), observer);
    case ElementFormat::OmmKvn:
        return ommCatalogue(readOmmKvn(text), observer);
    }
    return readTleCatalogue(splitLines(bytes), options, observer);
}

std::variant<Catalogue, ElementFileError> readElementFile(const std::string& path, const ReadOptions& options,
                                                          ElementFileObserver* observer) {
    auto read = readRegularFile(path);
    if (const auto* error = std::get_if<FileReadError>(&read)) {
        // A missing, unreadable or failed read all give CannotOpen; only a non-regular file and an
        // oversized one get their own messages.
        switch (*error) {
        case FileReadError::NotRegularFile:
            return ElementFileError::NotRegularFile;
        case FileReadError::TooLarge:
            return ElementFileError::TooLarge;
        case FileReadError::Missing:
        case FileReadError::Unreadable:
        case FileReadError::ReadFailed:
            break;
        }
        return ElementFileError::CannotOpen;
    }
    return readElementBytes(std::get<std::string>(read), options, observer);
}

std::variant<ElementSet, ExtractFailure> readElementLines(const std::string& name, const std::string& line1,
                                                          const std::string& line2) {
    // 68 characters are enough, because column 69, the checksum, is not read here.
    if (line1.size() < elementLineLength - 1 || line2.size() < elementLineLength - 1)
        return notPropagatable(name, "an element line is too short");
    ElementSet set;
    set.name = name;
    const auto number = tleCatalogNumber(columns(line2, 3, 7));
    if (!number) return notPropagatable(name, "the catalogue number is not a number");
    set.catalogNumber = *number;
    set.internationalDesignator = trimmed(columns(line1, 10, 17));
    set.epochText = std::string(columns(line1, 19, 33));

    // Each field's digits are read and then scaled by its column's power of ten. Inclination "51"
    // in columns 9-11 and "6416" in 13-16 give 51 + 6416 × 1e-4 = 51.6416, and eccentricity
    // "0006703" gives 6703 × 1e-7, its leading point implied.
    struct Field {
        long double& value;
        const std::string& line;
        std::size_t first, last;
        long double scale;
    };
    long double epochDay = 0, epochDayFraction = 0, incl = 0, inclFraction = 0, raan = 0, raanFraction = 0;
    long double argp = 0, argpFraction = 0, anomaly = 0, anomalyFraction = 0, motion = 0, motionFraction = 0;
    long double eccentricity = 0, decay = 0, bstarMantissa = 0, bstarExponent = 0, year2 = 0;
    long double secondMantissa = 0, secondExponent = 0, elementSetNumber = 0;
    const Field fields[] = {
        {year2, line1, 19, 20, 1},
        {epochDay, line1, 21, 23, 1},
        {epochDayFraction, line1, 25, 32, 1e-8L},
        {decay, line1, 36, 43, 1e-8L},
        {secondMantissa, line1, 46, 50, 1e-5L},
        {secondExponent, line1, 52, 52, 1},
        {bstarMantissa, line1, 55, 59, 1e-5L},
        {elementSetNumber, line1, 65, 68, 1},
        {bstarExponent, line1, 61, 61, 1},
        {incl, line2, 9, 11, 1},
        {inclFraction, line2, 13, 16, 1e-4L},
        {raan, line2, 18, 20, 1},
        {raanFraction, line2, 22, 25, 1e-4L},
        {eccentricity, line2, 27, 33, 1e-7L},
        {argp, line2, 35, 37, 1},
        {argpFraction, line2, 39, 42, 1e-4L},
        {anomaly, line2, 44, 46, 1},
        {anomalyFraction, line2, 48, 51, 1e-4L},
        {motion, line2, 53, 54, 1},
        {motionFraction, line2, 56, 63, 1e-8L},
        {set.orbitNumberAtEpoch, line2, 64, 68, 1},
    };
    // The first non-digit in any field refuses the whole set.
    for (const Field& field : fields) {
        if (!digitField(columns(field.line, field.first, field.last), field.value))
            return notPropagatable(name, "a numeric column holds a character that is not a digit");
        field.value *= field.scale;
    }
    // A blank sign column reads as plus.
    const auto isSign = [](char c) { return c == ' ' || c == '+' || c == '-'; };
    // Columns 34, 54 and 60 hold the signs of the first time-rate, of BSTAR and of BSTAR's
    // exponent.
    const char decaySign = line1[33], bstarSign = line1[53], bstarExponentSign = line1[59];
    if (!isSign(decaySign) || !isSign(bstarSign) || !isSign(bstarExponentSign))
        return notPropagatable(name, "a numeric column holds a character that is not a digit");

    set.setTleEpochYear(static_cast<int>(year2));
    set.elementSetNumber = static_cast<int>(elementSetNumber);
    // The second time-rate is informative only: a damaged one does not refuse the set.
    if (isSign(line1[44]) && isSign(line1[50])) {
        const long double second =
            secondMantissa * std::pow(10.0L, line1[50] == '-' ? -secondExponent : secondExponent);
        set.secondDecayRevPerDay3 = line1[44] == '-' ? -second : second;
    }
    set.epochDayOfYear = epochDay + epochDayFraction;
    set.inclinationDeg = incl + inclFraction;
    set.raanDeg = raan + raanFraction;
    set.eccentricity = eccentricity;
    set.argPerigeeDeg = argp + argpFraction;
    set.meanAnomalyDeg = anomaly + anomalyFraction;
    set.meanMotionRevPerDay = motion + motionFraction;
    set.decayRevPerDay2 = decaySign == '-' ? -decay : decay;
    // Example: mantissa "12345" and exponent "-4" give 12345 × 1e-5 × 10^-4 = 1.2345e-5.
    const long double bstar =
        bstarMantissa * std::pow(10.0L, bstarExponentSign == '-' ? -bstarExponent : bstarExponent);
    set.bstarPerEarthRadii = bstarSign == '-' ? -bstar : bstar;
    return set;
}

std::variant<ElementSet, ExtractFailure> extractElementSet(const Catalogue& catalogue,
                                                           const std::string& name) {
    const auto record = std::find_if(catalogue.records.begin(), catalogue.records.end(),
                                     [&](const CatalogueRecord& r) { return r.lookupName == name; });
    // "MOON" always gives the built-in elements, whether or not the file holds a record under that
    // name.
    if (name == "MOON") {
        // The built-in elements, under the number of the file's set the user picked, so
        // that the slot keeps its catalogue number.
        ElementSet moon = moonElementSet();
        if (record != catalogue.records.end()) moon.catalogNumber = record->catalogNumber;
        return moon;
    }
    if (record == catalogue.records.end())
        return ExtractFailure{ExtractError::SatelliteMissing, missingSatelliteMessage};
    if (const auto* failure = std::get_if<ExtractFailure>(&record->elements)) return *failure;
    ElementSet set = std::get<ElementSet>(record->elements);
    // The set takes the name it was asked for.
    set.name = name;

    const long double values[] = {set.epochDayOfYear,      set.inclinationDeg,    set.raanDeg,
                                  set.eccentricity,        set.argPerigeeDeg,     set.meanAnomalyDeg,
                                  set.meanMotionRevPerDay, set.decayRevPerDay2,   set.secondDecayRevPerDay3,
                                  set.bstarPerEarthRadii,  set.orbitNumberAtEpoch};
    for (long double v : values)
        if (!std::isfinite(v)) return notPropagatable(name, "a value is not a finite number");
    // An OMM file may write any number; the columns of a TLE bound every value, and
    // beyond those bounds no element set of an Earth satellite lies.
    const long double angles[] = {set.inclinationDeg, set.raanDeg, set.argPerigeeDeg, set.meanAnomalyDeg};
    // The bounds check comes before the eccentricity and mean motion tests, so an out-of-range
    // value gets the range message.
    for (long double angle : angles)
        if (std::fabs(angle) >= 1000) return notPropagatable(name, "an angle is beyond 1000 degrees");
    if (set.meanMotionRevPerDay >= 100 || std::fabs(set.decayRevPerDay2) >= 1 ||
        std::fabs(set.secondDecayRevPerDay3) >= 1e10L || std::fabs(set.bstarPerEarthRadii) >= 1e10L ||
        std::fabs(set.orbitNumberAtEpoch) >= 1e9L)
        return notPropagatable(name, "a value is beyond the range of element sets");
    if (set.eccentricity < 0 || set.eccentricity >= 1)
        return notPropagatable(name, "the eccentricity must be at least 0 and below 1");
    // A zero or negative mean motion is reported before the too-low check, so it gets its own
    // message.
    if (set.meanMotionRevPerDay <= 0) return notPropagatable(name, "the mean motion must be above 0");
    if (set.meanMotionRevPerDay < minimumMeanMotionRevPerDay)
        return notPropagatable(name, "the mean motion is too low for an orbit around the Earth");
    // The mean motion, less the decay's change over meanMotionHorizonDays days, must stay at or
    // above minimumMeanMotionRevPerDay; a set that would fall below it within that span is
    // refused.
    if (set.meanMotionRevPerDay - std::fabs(set.decayRevPerDay2) * meanMotionHorizonDays <
        minimumMeanMotionRevPerDay)
        return notPropagatable(name, "the decay is too large for its mean motion");
    return set;
}

} // namespace orv
