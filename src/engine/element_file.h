#pragma once
// Element files: the reader chosen by the file's content (three-line TLE, OMM in CSV,
// JSON, XML or KVN), the sorted catalogue with its parallel list and the records read
// once, and the lookup of a selected satellite's elements by its name.

#include "element_set.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv {

inline constexpr std::size_t maxElementFileLines = 3000;
// The OMM counterpart of the 3000 lines of a three-line file.
inline constexpr std::size_t maxElementFileObjects = 1000;

// What the reader tells the satellite data files and the renaming table while it walks.
class ElementFileObserver {
public:
    virtual ~ElementFileObserver() = default;
    // The display name wanted for a set (read name, catalogue number as stored), or empty
    // to keep the read name. The observer may rekey its own table to the catalogue number.
    virtual std::string renameFor(const std::string& nameAsRead, const std::string& catalogNumber) = 0;
    // A set was listed under displayName.
    virtual void satelliteListed(const std::string& nameAsRead, const std::string& catalogNumber,
                                 const std::string& displayName) = 0;
    // The walk is over.
    virtual void walkFinished() = 0;
};

struct CatalogueEntry {
    std::string name; // display name
    CatalogNumber catalogNumber = 0;
    bool operational = true;
    // The parallel list's text: name, "+" or "-", catalogue number.
    std::string parallelText() const {
        return name + (operational ? "+" : "-") + catalogNumberText(catalogNumber);
    }
};

enum class ExtractError { SatelliteMissing, NotPropagatable };
struct ExtractFailure {
    ExtractError error;
    std::string message; // English text for the user
};

// A set of the file as read once: the name the lookup finds it by (the name line cut at
// its first "[", or the name given by the renaming table) and its elements, or why they
// cannot be used.
struct CatalogueRecord {
    std::string lookupName;
    CatalogNumber catalogNumber = 0; // the listed number (line 1's in a TLE), 0 when unreadable
    std::variant<ElementSet, ExtractFailure> elements;
};

struct Catalogue {
    std::vector<CatalogueEntry> entries; // sorted by name (and kept index-aligned with the parallel text)
    // In file order, every set the walk found, also those it did not list for a bad
    // checksum: the lookup by name, which tests no checksum, finds them as it always has.
    std::vector<CatalogueRecord> records;
    bool anyNonOperational = false; // shows "Red satellites out of work"
};

struct ReadOptions {
    bool checkChecksums = true; // cleared by "Don't control checksums of the TLE files"
};

enum class ElementFileError {
    TooManyLines,   // more than maxElementFileLines lines holding text
    CannotOpen,     // the file does not exist, cannot be opened or its reading failed
    NotRegularFile, // a directory, a device or a FIFO
    TooLarge,       // beyond the size cap of the files the program reads
    TooManyObjects  // an OMM file of more than maxElementFileObjects sets
};

// The English text shown for a reading error.
std::string elementFileErrorMessage(ElementFileError error);

enum class ElementFormat { Tle, OmmCsv, OmmJson, OmmXml, OmmKvn };

// The format of a file's bytes, told by their content: "<" starts XML, "[" or "{" JSON,
// a "CCSDS_OMM_VERS" or "KEY = value" first line KVN, a first line naming NORAD_CAT_ID
// among commas CSV; anything else is read as three-line TLE.
ElementFormat elementFormatOf(std::string_view bytes);

// Splits a file's bytes into lines (CR LF, LF or CR ends; a final line end adds no line).
std::vector<std::string> splitLines(const std::string& bytes);

// Reads the lines of a three-line element file into a catalogue; observer may be null.
// Only the lines holding text count toward the line limit; a UTF-8 byte-order mark
// before the first line is skipped. The observer hears renameFor and satelliteListed for
// each valid set, in file order, then walkFinished; it hears nothing when the file has
// too many lines.
std::variant<Catalogue, ElementFileError> readTleCatalogue(const std::vector<std::string>& lines,
                                                           const ReadOptions& options,
                                                           ElementFileObserver* observer);

// Reads a file's bytes in the format their content shows, as readTleCatalogue does
// for three-line files. An OMM object lacking a catalogue number, an epoch or one of the
// six mean elements is skipped as a damaged three-line set is.
std::variant<Catalogue, ElementFileError>
readElementBytes(const std::string& bytes, const ReadOptions& options, ElementFileObserver* observer);

// Reads the file at path (a regular file within the size cap) with readElementBytes.
std::variant<Catalogue, ElementFileError> readElementFile(const std::string& path, const ReadOptions& options,
                                                          ElementFileObserver* observer);

// Checksum test of one 69-character element line ("+" counts 2 only on line 2).
bool elementLineChecksumOk(const std::string& line, bool isLine2);

// A line of element-line shape: 69 characters starting with lineNumber ('1' or '2').
bool isElementLine(const std::string& line, char lineNumber);

inline constexpr const char* missingSatelliteMessage =
    "One or more satellites are missing in your Two-Line-Elements file";

// Sets whose values would make the propagation meaningless are refused as
// NotPropagatable: a field that is not a number, an eccentricity outside 0..1, a mean
// motion below minimumMeanMotionRevPerDay (beyond the Earth's sphere of influence), or
// a decay that would take the mean motion below that minimum within
// meanMotionHorizonDays of the epoch (the longest element-age alarm, 14 days, plus a
// two-day search).
inline constexpr long double meanMotionHorizonDays = 16;

// Reads the numeric columns of two element lines (at least 68 characters each, checksums
// not tested) under the given name. Only a column that is not a number is refused here.
std::variant<ElementSet, ExtractFailure> readElementLines(const std::string& name, const std::string& line1,
                                                          const std::string& line2);

// The elements of the named satellite: those of the first record whose lookup name is
// name. "MOON" gives the built-in set, with the catalogue number of the file's "MOON"
// set when there is one.
std::variant<ElementSet, ExtractFailure> extractElementSet(const Catalogue& catalogue,
                                                           const std::string& name);

} // namespace orv
