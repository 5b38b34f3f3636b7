#pragma once
// The user's renaming of satellites: up to 50 pairs (old name or catalogue number,
// new name). Entries found by name are rekeyed to the catalogue number when an
// element file is read, so that a renaming survives a later change of name.

#include <array>
#include <functional>
#include <string>

namespace orv::data {

inline constexpr std::size_t renameTableSize = 50;

struct RenameEntry {
    std::string oldKey; // satellite name or 5-character catalogue number; empty = unused
    std::string newName;
    friend bool operator==(const RenameEntry&, const RenameEntry&) = default;
};

struct RenameTable {
    std::array<RenameEntry, renameTableSize> entries;

    // Adds an entry read from the configuration file into the first unused entry;
    // ignored when oldKey is empty, already in the table, or the table is full.
    bool addFromFile(const std::string& oldKey, const std::string& newName);

    // The display name for a satellite read as (name, catalogNumber), or empty to keep
    // its name. Every applying entry (key equal to the name or the number) overrides
    // the earlier ones, an empty new name cancelling; an applying entry with a new name
    // is rekeyed to the catalogue number.
    std::string match(const std::string& name, const std::string& catalogNumber);

    friend bool operator==(const RenameTable&, const RenameTable&) = default;
};

// Case-insensitive ordering of old keys; the windows may pass the user's locale collation.
using KeyLess = std::function<bool(const std::string&, const std::string&)>;
bool caseInsensitiveLess(const std::string& a, const std::string& b);

// Sorts the table by old key, keeps the first entry of each old key and moves the
// unused entries to the end.
void sortRenames(RenameTable& table, const KeyLess& less = caseInsensitiveLess);

} // namespace orv::data
