#pragma once
// One slot of the pass table filled: the satellite's element set taken from the element
// file's catalogue, given the antenna attitude of its radio data, and its next pass searched.
// The main window and the headless command fill their slots through it.

#include "data/radio_info.h"
#include "engine/element_file.h"
#include "engine/pass.h"

#include <string>
#include <variant>
#include <vector>

namespace orv::data {

struct FilledSlot {
    PassInfo pass;
    SatRadioInfo radio;
};

// Stores the named satellite's element set in search.elements[slot] and searches its pass;
// radioLines are the lines of the radio data file (none: no radio data). A satellite whose
// set cannot be extracted leaves the slot as it was.
std::variant<FilledSlot, ExtractFailure> fillSlot(PassSearch& search, int slot, const Catalogue& catalogue,
                                                  const std::vector<std::string>& radioLines,
                                                  const std::string& name);

} // namespace orv::data
