#pragma once
// Element files in the three-line format: the walk that checks and lists every
// set, the sorted catalogue with its parallel list, and the extraction of the
// numeric elements of a selected satellite.

#include "element_set.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv {

inline constexpr std::size_t maxElementFileLines = 3000;

// What the reader tells the satellite data files and the renaming table while it walks.
class ElementFileObserver {
public:
    virtual ~ElementFileObserver() = default;
    // The display name wanted for a set (read name, catalogue number), or empty to keep
    // the read name. The observer may rekey its own table to the catalogue number.
    virtual std::string renameFor(const std::string& nameAsRead, const std::string& catalogNumber) = 0;
    // A set was listed under displayName.
    virtual void satelliteListed(const std::string& nameAsRead, const std::string& catalogNumber,
                                 const std::string& displayName) = 0;
    // The walk is over.
    virtual void walkFinished() = 0;
};

struct CatalogueEntry {
    std::string name;          // display name
    std::string catalogNumber; // 5 characters
    bool operational = true;
    // The parallel list's text: name, "+" or "-", catalogue number.
    std::string parallelText() const { return name + (operational ? "+" : "-") + catalogNumber; }
};

struct Catalogue {
    std::vector<CatalogueEntry> entries; // sorted by name (and kept index-aligned with the parallel text)
    std::vector<std::string> keptLines;  // non-empty trimmed lines of the file, renamed name lines replaced
    bool anyNonOperational = false;      // shows "Red satellites out of work"
};

struct ReadOptions {
    bool checkChecksums = true; // cleared by "Don't control checksums of the TLE files"
};

enum class ElementFileError {
    TooManyLines,   // more than maxElementFileLines lines holding text
    CannotOpen,     // the file does not exist, cannot be opened or its reading failed
    NotRegularFile, // a directory, a device or a FIFO
    TooLarge        // beyond the size cap of the files the program reads
};

// The English text shown for a reading error.
std::string elementFileErrorMessage(ElementFileError error);

// Splits a file's bytes into lines (CR LF, LF or CR ends; a final line end adds no line).
std::vector<std::string> splitLines(const std::string& bytes);

// Reads the lines of an element file into a catalogue; observer may be null. Only the
// lines holding text count toward the line limit; a UTF-8 byte-order mark before the
// first line is skipped. The observer hears renameFor and satelliteListed for each valid set, in file order,
// then walkFinished; it hears nothing when the file has too many lines.
std::variant<Catalogue, ElementFileError> Lire_Fichier_2lignes(const std::vector<std::string>& lines,
                                                               const ReadOptions& options,
                                                               ElementFileObserver* observer);

// Reads the file at path (8-bit text, a regular file within the size cap) and walks it
// as Lire_Fichier_2lignes does.
std::variant<Catalogue, ElementFileError> readElementFile(const std::string& path, const ReadOptions& options,
                                                          ElementFileObserver* observer);

// Checksum test of one 69-character element line ("+" counts 2 only on line 2).
bool elementLineChecksumOk(const std::string& line, bool isLine2);

// A line of element-line shape: 69 characters starting with lineNumber ('1' or '2').
bool isElementLine(const std::string& line, char lineNumber);

inline constexpr const char* missingSatelliteMessage =
    "One or more satellites are missing in your Two-Line-Elements file";

enum class ExtractError { SatelliteMissing, NotPropagatable };
struct ExtractFailure {
    ExtractError error;
    std::string message; // English text for the user
};

// Cuts the elements of the named satellite from the kept lines (the lines are cut at
// their first "[" as they are searched). "MOON" gives the built-in set, with the
// catalogue number of the file's "MOON" set when there is one. The name line
// is the first line equal to name that two element-shaped lines follow; checksums are
// not tested. Sets whose values would make the propagation meaningless are refused as
// NotPropagatable: a non-digit in a numeric column, an eccentricity outside 0..1, a mean
// motion below minimumMeanMotionRevPerDay (beyond the Earth's sphere of influence), or
// a decay that would take the mean motion below that minimum within
// meanMotionHorizonDays of the epoch (the longest element-age alarm, 14 days, plus a
// two-day search).
inline constexpr long double meanMotionHorizonDays = 16;

// Reads the numeric columns of two element lines (at least 68 characters each, checksums
// not tested) under the given name. Only a column that is not a number is refused here.
std::variant<ElementSet, ExtractFailure> readElementLines(const std::string& name, const std::string& line1,
                                                          const std::string& line2);

std::variant<ElementSet, ExtractFailure> extractElementSet(std::vector<std::string>& keptLines,
                                                           const std::string& name);

} // namespace orv
