/*
 * Keeps the user's renamings in a fixed array of entries, where an empty old key marks a free
 * slot. Entries come in from the configuration file through addFromFile. While an element file is
 * read, match picks the display name and may rekey entries to catalogue numbers. sortRenames
 * rebuilds the array in key order with the free slots last.
 */
#include "rename_table.h"

#include "engine/catalog_number.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orv::data {

bool RenameTable::addFromFile(const std::string& oldKey, const std::string& newName) {
    if (oldKey.empty()) return false;
    RenameEntry* unused = nullptr;
    // The scan continues after a free slot is found, so a duplicate key further on still refuses
    // the entry.
    for (auto& entry : entries) {
        if (entry.oldKey == oldKey) return false;
        if (!unused && entry.oldKey.empty()) unused = &entry;
    }
    if (!unused) return false;
    *unused = RenameEntry{oldKey, newName};
    return true;
}

std::string RenameTable::match(const std::string& name, const std::string& catalogNumber) {
    std::string display;
    for (auto& entry : entries) {
        if (entry.oldKey.empty()) continue;
        // An entry applies when its key equals the name or, given a number, names the same
        // catalogue number. The last applying entry decides, so an entry with an empty new name
        // that follows a named one clears display back to empty.
        if (entry.oldKey != name &&
            !(!catalogNumber.empty() && sameCatalogNumber(entry.oldKey, catalogNumber)))
            continue;
        display = entry.newName;
        // Example: entry ("AO-07", "Oscar 7") matched while reading ("AO-07", "12345") becomes
        // ("12345", "Oscar 7"), so later reads find it by number.
        if (!entry.newName.empty() && !catalogNumber.empty()) entry.oldKey = catalogNumber;
    }
    return display;
}

bool caseInsensitiveLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

void sortRenames(RenameTable& table, const KeyLess& less) {
    // Keys equal but for case are ordered exactly among themselves, so that identical
    // keys always end up next to each other.
    const auto order = [&less](const std::string& a, const std::string& b) {
        if (less(a, b)) return true;
        if (less(b, a)) return false;
        return a < b;
    };
    std::vector<std::string> keys;
    for (const auto& entry : table.entries)
        if (!entry.oldKey.empty()) keys.push_back(entry.oldKey);
    std::sort(keys.begin(), keys.end(), order);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    RenameTable sorted;
    std::size_t next = 0;
    for (const auto& key : keys) {
        // find_if returns the first entry in table order with that key, which is how the first of
        // duplicate keys wins. It always finds one, because every key was taken from this table.
        const auto first = std::find_if(table.entries.begin(), table.entries.end(),
                                        [&key](const RenameEntry& e) { return e.oldKey == key; });
        // next stays within the array, since keys holds at most one string per entry; the slots of
        // sorted after the last key stay default, that is unused.
        sorted.entries[next++] = *first;
    }
    table = sorted;
}

} // namespace orv::data
