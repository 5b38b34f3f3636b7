#include "element_file.h"

#include "bounded_file.h"
#include "trimmed.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orv {

namespace {

constexpr std::size_t elementLineLength = 69;
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Columns first..last (1-based, inclusive) of an element line.
std::string_view columns(const std::string& line, std::size_t first, std::size_t last) {
    return std::string_view(line).substr(first - 1, last - first + 1);
}

// The name of a name line: cut at its first "[", a "-" right after it marking a
// satellite out of work.
std::string nameOf(const std::string& nameLine, bool& operational) {
    const std::size_t bracket = nameLine.find('[');
    operational =
        !(bracket != std::string::npos && bracket + 1 < nameLine.size() && nameLine[bracket + 1] == '-');
    return trimmed(nameLine.substr(0, bracket), Blanks::Whitespace);
}

// A fixed-column number: digits with blanks around them; all blanks read as 0.
bool digitField(std::string_view field, long double& value) {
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

// The first line equal to name that two element-shaped lines follow, or the line count.
// Every line passed is cut at its first "[" and stored back so cut.
std::size_t findNameLine(std::vector<std::string>& keptLines, const std::string& name) {
    for (std::size_t i = 0; i < keptLines.size(); ++i) {
        std::string& line = keptLines[i];
        const std::size_t bracket = line.find('[');
        if (bracket != std::string::npos) {
            line = trimmedRight(line.substr(0, bracket), Blanks::Whitespace);
        }
        if (line == name && i + 2 < keptLines.size() && isElementLine(keptLines[i + 1], '1') &&
            isElementLine(keptLines[i + 2], '2'))
            return i;
    }
    return keptLines.size();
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
    }
    return {};
}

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

std::variant<Catalogue, ElementFileError> Lire_Fichier_2lignes(const std::vector<std::string>& lines,
                                                               const ReadOptions& options,
                                                               ElementFileObserver* observer) {
    Catalogue catalogue;
    for (const std::string& line : lines) {
        std::string kept = trimmed(line, Blanks::Whitespace);
        // An editor's UTF-8 byte-order mark would hide the first name line.
        if (catalogue.keptLines.empty() && kept.starts_with(utf8ByteOrderMark))
            kept = trimmed(kept.substr(utf8ByteOrderMark.size()), Blanks::Whitespace);
        if (!kept.empty()) catalogue.keptLines.push_back(std::move(kept));
    }
    if (catalogue.keptLines.size() > maxElementFileLines) return ElementFileError::TooManyLines;

    std::vector<std::string>& kept = catalogue.keptLines;
    std::size_t i = 0;
    // A bad set moves the walk on by one line only, so it re-synchronises on the next
    // name line whatever the damage.
    while (i + 2 < kept.size()) {
        if (kept[i].starts_with("0 ")) kept[i] = trimmed(kept[i].substr(2), Blanks::Whitespace);
        const std::string& line1 = kept[i + 1];
        const std::string& line2 = kept[i + 2];
        const bool shaped = isElementLine(line1, '1') && isElementLine(line2, '2');
        if (!shaped || (options.checkChecksums &&
                        !(elementLineChecksumOk(line1, false) && elementLineChecksumOk(line2, true)))) {
            ++i;
            continue;
        }

        CatalogueEntry entry;
        const std::string nameAsRead = nameOf(kept[i], entry.operational);
        entry.catalogNumber = std::string(columns(line1, 3, 7));
        std::string displayName = nameAsRead;
        if (observer) {
            const std::string renamed =
                trimmedRight(observer->renameFor(nameAsRead, entry.catalogNumber), Blanks::Whitespace);
            if (!renamed.empty()) {
                displayName = renamed;
                kept[i] = renamed;
            }
        }
        // A set named only by its bracket ("[+]") would give an entry that cannot be
        // selected or found again; it goes by its catalogue number instead, and without
        // one it cannot be listed at all.
        if (displayName.empty()) {
            displayName = trimmed(entry.catalogNumber, Blanks::Whitespace);
            if (displayName.empty()) {
                i += 3;
                continue;
            }
            kept[i] = displayName;
        }
        entry.name = displayName;
        if (!entry.operational) catalogue.anyNonOperational = true;
        if (observer) observer->satelliteListed(nameAsRead, entry.catalogNumber, entry.name);
        catalogue.entries.push_back(std::move(entry));
        i += 3;
    }
    if (observer) observer->walkFinished();

    // Names and parallel texts are sorted together, so equal names stay index-aligned.
    std::stable_sort(catalogue.entries.begin(), catalogue.entries.end(),
                     [](const CatalogueEntry& a, const CatalogueEntry& b) {
                         if (a.name != b.name) return a.name < b.name;
                         return a.parallelText() < b.parallelText();
                     });
    return catalogue;
}

std::variant<Catalogue, ElementFileError> readElementFile(const std::string& path, const ReadOptions& options,
                                                          ElementFileObserver* observer) {
    auto read = readRegularFile(path);
    if (const auto* error = std::get_if<FileReadError>(&read)) {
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
    return Lire_Fichier_2lignes(splitLines(std::get<std::string>(read)), options, observer);
}

std::variant<ElementSet, ExtractFailure> readElementLines(const std::string& name, const std::string& line1,
                                                          const std::string& line2) {
    if (line1.size() < elementLineLength - 1 || line2.size() < elementLineLength - 1)
        return notPropagatable(name, "an element line is too short");
    ElementSet set;
    set.name = name;
    set.catalogNumber = std::string(columns(line2, 3, 7));
    set.epochText = std::string(columns(line1, 19, 33));

    struct Field {
        long double& value;
        const std::string& line;
        std::size_t first, last;
        long double scale;
    };
    long double epochDay = 0, epochDayFraction = 0, incl = 0, inclFraction = 0, raan = 0, raanFraction = 0;
    long double argp = 0, argpFraction = 0, anomaly = 0, anomalyFraction = 0, motion = 0, motionFraction = 0;
    long double eccentricity = 0, decay = 0, bstarMantissa = 0, bstarExponent = 0;
    const Field fields[] = {
        {set.epochYear2, line1, 19, 20, 1},
        {epochDay, line1, 21, 23, 1},
        {epochDayFraction, line1, 25, 32, 1e-8L},
        {decay, line1, 36, 43, 1e-8L},
        {bstarMantissa, line1, 55, 59, 1e-5L},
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
    for (const Field& field : fields) {
        if (!digitField(columns(field.line, field.first, field.last), field.value))
            return notPropagatable(name, "a numeric column holds a character that is not a digit");
        field.value *= field.scale;
    }
    const auto isSign = [](char c) { return c == ' ' || c == '+' || c == '-'; };
    const char decaySign = line1[33], bstarSign = line1[53], bstarExponentSign = line1[59];
    if (!isSign(decaySign) || !isSign(bstarSign) || !isSign(bstarExponentSign))
        return notPropagatable(name, "a numeric column holds a character that is not a digit");

    set.epochDayOfYear = epochDay + epochDayFraction;
    set.inclinationDeg = incl + inclFraction;
    set.raanDeg = raan + raanFraction;
    set.eccentricity = eccentricity;
    set.argPerigeeDeg = argp + argpFraction;
    set.meanAnomalyDeg = anomaly + anomalyFraction;
    set.meanMotionRevPerDay = motion + motionFraction;
    set.decayRevPerDay2 = decaySign == '-' ? -decay : decay;
    const long double bstar =
        bstarMantissa * std::pow(10.0L, bstarExponentSign == '-' ? -bstarExponent : bstarExponent);
    set.bstarPerEarthRadii = bstarSign == '-' ? -bstar : bstar;
    return set;
}

std::variant<ElementSet, ExtractFailure> extractElementSet(std::vector<std::string>& keptLines,
                                                           const std::string& name) {
    const std::size_t nameLine = findNameLine(keptLines, name);
    if (name == "MOON") {
        // The built-in elements, under the number of the file's set the user picked, so
        // that the slot keeps its catalogue number.
        ElementSet moon = moonElementSet();
        if (nameLine != keptLines.size()) moon.catalogNumber = columns(keptLines[nameLine + 1], 3, 7);
        return moon;
    }
    if (nameLine == keptLines.size())
        return ExtractFailure{ExtractError::SatelliteMissing, missingSatelliteMessage};

    auto read = readElementLines(name, keptLines[nameLine + 1], keptLines[nameLine + 2]);
    if (auto* failure = std::get_if<ExtractFailure>(&read)) return *failure;
    const ElementSet& set = std::get<ElementSet>(read);

    const long double values[] = {set.epochYear2,        set.epochDayOfYear,      set.inclinationDeg,
                                  set.raanDeg,           set.eccentricity,        set.argPerigeeDeg,
                                  set.meanAnomalyDeg,    set.meanMotionRevPerDay, set.decayRevPerDay2,
                                  set.orbitNumberAtEpoch};
    for (long double v : values)
        if (!std::isfinite(v)) return notPropagatable(name, "a value is not a finite number");
    if (set.eccentricity < 0 || set.eccentricity >= 1)
        return notPropagatable(name, "the eccentricity must be at least 0 and below 1");
    if (set.meanMotionRevPerDay <= 0) return notPropagatable(name, "the mean motion must be above 0");
    if (set.meanMotionRevPerDay < minimumMeanMotionRevPerDay)
        return notPropagatable(name, "the mean motion is too low for an orbit around the Earth");
    if (set.meanMotionRevPerDay - std::fabs(set.decayRevPerDay2) * meanMotionHorizonDays <
        minimumMeanMotionRevPerDay)
        return notPropagatable(name, "the decay is too large for its mean motion");
    return read;
}

} // namespace orv
