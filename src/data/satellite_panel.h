#pragma once
// What the satellite panel of the explorer view shows beside the listing: the element
// summary, and the radio data in the form the listing needs (mode letters over the orbit
// phase and the receive frequency of each mode).

#include "engine/calendar.h"
#include "engine/element_set.h"
#include "engine/listing.h"
#include "radio_info.h"

#include <functional>
#include <string>
#include <vector>

namespace orv::data {

// The date of the element set's epoch: its two-digit year by the century rule with the
// present instant, then the day of the year (with its fraction) counted from 1 January.
DateTime epochDate(const ElementSet& elements, DateTime present);

// Gives a caption of the summary ("NORAD ID : ", ...) in the user's language.
using CaptionTranslator = std::function<std::string(const char* english)>;

// The summary lines, top line first. epochDateText is the epoch date as the locale
// writes a short date; numbers take the shortest decimal form with decimalSeparator;
// captions stay English without a translator.
std::vector<std::string> satelliteSummary(const ElementSet& elements, const std::string& epochDateText,
                                          const SatRadioInfo& radio, char decimalSeparator,
                                          const CaptionTranslator& translate = {});

// The radio data of a slot as the listing reads it. Each "/"-terminated pair of the
// schedule gives a threshold (the text before ":", unset when it is not an integer) and
// the letter after ":" (blank when there is none); at most 8 pairs.
ListingModes listingModesOf(const SatRadioInfo& radio);

// An item of the mode list: the mode's letter and the text shown for it.
struct ModeListItem {
    std::string letter;
    std::string text;
    friend bool operator==(const ModeListItem&, const ModeListItem&) = default;
};
// The items of the mode list: one per mode with a letter, in file order.
std::vector<ModeListItem> modeListItems(const SatRadioInfo& radio);

} // namespace orv::data
