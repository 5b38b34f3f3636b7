#pragma once
// The notes of Orvantis.nfo: free text per satellite, read into the information
// window and saved when it is hidden.

#include "radio_info.h"
#include "sat_info_files.h"

#include <string>
#include <vector>

namespace orv::data {

// The non-empty lines of the first section of the satellite (by name, or by catalogue number).
std::vector<std::string> readNotes(const std::vector<std::string>& lines, const std::string& name,
                                   const std::string& catalogNumber);

// The lines with the satellite's section replaced by the notes at the end (no section when
// they are all empty), tidied by the maintenance pass (which refills index).
std::vector<std::string> replaceNotesSection(std::vector<std::string> lines, const std::string& name,
                                             const std::string& catalogNumber,
                                             const std::vector<std::string>& notes, SectionIndex& index);

// Replaces the satellite's section of Orvantis.nfo with the notes (no section when they
// are all empty) and writes the file through Orvantis.~fo. Empty lines are not kept; a
// line starting with "[" gets a leading blank, so that it can never pass for a header.
// file is updated to the written lines. On failure the old file stays.
SaveOutcome saveNotes(SatInfoFile& file, const std::filesystem::path& programDirectory,
                      const std::string& name, const std::string& catalogNumber,
                      const std::vector<std::string>& notes);

} // namespace orv::data
