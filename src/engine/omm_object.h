#pragma once
// One object of an OMM file (CCSDS Orbit Mean-Elements Message) as its reader found it,
// keys and values as text, and its conversion into an element set.

#include "element_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

struct OmmObject {
    std::vector<std::pair<std::string, std::string>> fields; // key, value (trimmed), in file order

    // The value of the first field named key, or null.
    const std::string* value(std::string_view key) const;
    void add(std::string key, std::string value) { fields.emplace_back(std::move(key), std::move(value)); }
};

// The objects of a file; tooMany once the file holds more than maxElementFileObjects (the
// reader stops there).
struct OmmObjects {
    std::vector<OmmObject> objects;
    bool tooMany = false;
};

// A set read from an OMM object: its name as written, its catalogue number and its
// elements (or why they cannot be used).
struct OmmSet {
    std::string name;
    CatalogNumber catalogNumber = 0;
    std::variant<ElementSet, ExtractFailure> elements;
};

// The set of an object, or nothing when it lacks a readable catalogue number (NORAD_CAT_ID),
// an epoch or one of the six mean elements. A field that is present but not a number, or
// elements of another theory than SGP4, give a set that cannot be propagated.
std::optional<OmmSet> ommSet(const OmmObject& object);

} // namespace orv
