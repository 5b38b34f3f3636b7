#include "listing_file.h"

#include "text_file.h"

namespace orv::data {

std::vector<std::string> listingTextLines(const Listing& listing, bool utc, const std::string& header) {
    const std::vector<std::string> shown = listingLines(listing, utc);
    std::vector<std::string> lines{header};
    lines.insert(lines.end(), shown.begin(), shown.end());
    return lines;
}

bool saveListingFile(const std::filesystem::path& path, const std::string& satelliteName,
                     const Listing& listing, bool utc, const std::string& header) {
    std::vector<std::string> lines{satelliteName};
    const auto text = listingTextLines(listing, utc, header);
    lines.insert(lines.end(), text.begin(), text.end());
    return replaceFileAtomically(path, path.string() + ".~tm", lines);
}

} // namespace orv::data
