#pragma once
// The pass listing as it leaves the program: the column header, then one line a minute in
// the time shown (UTC or local). A saved listing file starts with the satellite's name,
// ends each line with CR LF and is written through its temporary file.

#include "engine/listing_text.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::data {

// The header, then the lines of the time shown. header is the file form of the column
// header, in the user's language where there is one.
std::vector<std::string> listingTextLines(const Listing& listing, bool utc, const std::string& header);

// Writes the listing file: the satellite's name, then the listing's text lines. Returns
// false when it cannot be written; a file already there then stays whole.
bool saveListingFile(const std::filesystem::path& path, const std::string& satelliteName,
                     const Listing& listing, bool utc, const std::string& header);

} // namespace orv::data
