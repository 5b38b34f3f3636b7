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

enum class ElementFileError { TooManyLines };

// Splits a file's bytes into lines (CR LF, LF or CR ends).
std::vector<std::string> splitLines(const std::string& bytes);

// Reads the lines of an element file into a catalogue; observer may be null.
std::variant<Catalogue, ElementFileError> Lire_Fichier_2lignes(const std::vector<std::string>& lines,
                                                                const ReadOptions& options,
                                                                ElementFileObserver* observer);

// Checksum test of one 69-character element line ("+" counts 2 only on line 2).
bool elementLineChecksumOk(const std::string& line, bool isLine2);

enum class ExtractError { SatelliteMissing, NotPropagatable };
struct ExtractFailure {
    ExtractError error;
    std::string message; // English text for the user
};

// Cuts the elements of the named satellite from the kept lines (the lines are cut at
// their first "[" as they are searched). "MOON" gives the built-in set.
std::variant<ElementSet, ExtractFailure> extractElementSet(std::vector<std::string>& keptLines,
                                                           const std::string& name);

} // namespace orv
