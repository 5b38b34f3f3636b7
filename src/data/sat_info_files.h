#pragma once
// The two satellite files beside the element files, Orvantis.dat (radio modes) and
// Orvantis.nfo (notes). Both are sections, each introduced by a header line
// "[name][catalogue number]" and running to the next header. They are kept in memory
// as lines, tidied by a maintenance pass and rewritten through a temporary file.

#include "engine/clock.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::data {

inline constexpr const char* radioFileName = "Orvantis.dat";
inline constexpr const char* radioTempName = "Orvantis.~da";
inline constexpr const char* notesFileName = "Orvantis.nfo";
inline constexpr const char* notesTempName = "Orvantis.~fo";
inline constexpr std::size_t sectionIndexCapacity = 300;

namespace messages {
inline constexpr const char* cantCreateDat = "Can't create Orvantis.dat";
inline constexpr const char* notesNotWritten = "Erreur/Error Orvantis.nfo";
} // namespace messages

// A line is a header when it starts with "[".
bool isHeader(const std::string& line);
// The text between the leading "[" and the first "]" (or the end of the line).
std::string headerName(const std::string& line);
// The header name without a bracketed part the satellite name ended in, trailing blanks removed.
std::string canonicalHeaderName(const std::string& line);
// The header with its canonical name: "[" + name + "]" and whatever followed the name.
std::string canonicalHeader(const std::string& line);
// The text inside the second bracket pair; empty when there is none.
std::string headerNumber(const std::string& line);
// "[" + name + "][" + number + "]".
std::string makeHeader(const std::string& name, const std::string& catalogNumber);

struct SectionIndexEntry {
    std::string name;
    std::string number;
    std::size_t line = 0; // of the header
    friend bool operator==(const SectionIndexEntry&, const SectionIndexEntry&) = default;
};
using SectionIndex = std::vector<SectionIndexEntry>; // at most sectionIndexCapacity entries

enum class MaintenanceMode {
    CanonicalHeaders, // headers are rewritten to their canonical form first
    DuplicatesOnly,   // headers are compared as they stand
};

// The maintenance pass: of several sections for one satellite (same header name, or
// same non-empty number) only the last is kept; the index is refilled. The last line
// is never taken as a header. Returns true when a line was changed or removed; the
// header names of removed sections go to removedNames when given, each once.
bool maintainSections(std::vector<std::string>& lines, SectionIndex& index,
                      MaintenanceMode mode = MaintenanceMode::CanonicalHeaders,
                      std::vector<std::string>* removedNames = nullptr);
// The pass over the radio-mode lines.
bool verifInfosat(std::vector<std::string>& lines, SectionIndex& index);

// One of the two files in memory.
struct SatInfoFile {
    std::vector<std::string> lines;
    SectionIndex index;
    bool existed = false; // the file was there when loaded
};

// What loading a file did beyond reading it.
struct SatInfoLoad {
    bool written = true; // false when the tidied file, or its backup copy, could not be written
    // Satellites of which several sections were found: only the last of each is kept.
    std::vector<std::string> merged;
};

// The copy of a file kept before the tidying removes anything from it ("Orvantis.nfo.bak").
std::filesystem::path backupPath(const std::filesystem::path& path);

// Loads a file when it exists and runs the maintenance pass; when the pass changed
// anything the file is written again (through its temporary file), after the file as
// it was is kept as its backup copy. At most one backup is made a day (the day of
// clock's now): an earlier copy of the same day is the one closest to the user's file.
// Nothing is rewritten when the backup cannot be written.
SatInfoLoad loadSatInfoFile(SatInfoFile& file, const std::filesystem::path& path,
                            const std::filesystem::path& temporary, bool readOnly,
                            const Clock& clock = Clock::instance());

// Removes the sections whose header is selected; empty lines inside them go too.
template <class Selects> void removeSections(std::vector<std::string>& lines, Selects selects) {
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    bool removing = false;
    for (auto& line : lines) {
        if (isHeader(line)) removing = selects(line);
        if (!removing) kept.push_back(std::move(line));
    }
    lines = std::move(kept);
}

} // namespace orv::data
