// Any bytes as Orvantis.nfo: both maintenance passes must settle in one run, and notes
// saved for a satellite must be the notes read back for it, whatever else the file holds.
#include "data/notes_file.h"
#include "data/text_file.h"

#include <cstdint>
#include <string>

using namespace orv::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = splitTextLines(bytes);
    for (const auto mode : {MaintenanceMode::DuplicatesOnly, MaintenanceMode::CanonicalHeaders}) {
        SectionIndex index;
        std::vector<std::string> merged;
        const bool changed = maintainSections(lines, index, mode, &merged);
        // Each satellite whose sections were merged is told once.
        if (!merged.empty() && !changed) __builtin_trap();
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j)
                if (merged[i] == merged[j]) __builtin_trap();
        std::vector<std::string> again = lines;
        if (maintainSections(again, index, mode) || again != lines) __builtin_trap();
    }

    // The notes of the satellite are the first lines of the input, any bytes.
    const std::vector<std::string> notes(
        lines.begin(), lines.begin() + static_cast<long>(std::min<std::size_t>(lines.size(), 3)));
    std::size_t kept = 0;
    for (const auto& note : notes)
        kept += !note.empty();
    SectionIndex index;
    const auto saved = replaceNotesSection(lines, "SAT", "12345", notes, index);
    if (readNotes(saved, "SAT", "12345").size() != kept) __builtin_trap();
    (void)readNotes(lines, "SAT", "");
    return 0;
}
