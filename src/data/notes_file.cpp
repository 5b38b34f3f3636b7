#include "notes_file.h"

#include "engine/catalog_number.h"

#include "text_file.h"

#include <algorithm>

namespace orv::data {

namespace {

bool belongsTo(const std::string& header, const std::string& name, const std::string& catalogNumber) {
    if (headerName(header) == name) return true;
    return !catalogNumber.empty() && sameCatalogNumber(headerNumber(header), catalogNumber);
}

} // namespace

std::vector<std::string> readNotes(const std::vector<std::string>& lines, const std::string& name,
                                   const std::string& catalogNumber) {
    std::vector<std::string> notes;
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return isHeader(l) && belongsTo(l, name, catalogNumber);
    });
    if (line == lines.end()) return notes;
    for (++line; line != lines.end() && !isHeader(*line); ++line)
        if (!line->empty()) notes.push_back(*line);
    return notes;
}

std::vector<std::string> replaceNotesSection(std::vector<std::string> lines, const std::string& name,
                                             const std::string& catalogNumber,
                                             const std::vector<std::string>& notes, SectionIndex& index) {
    removeSections(lines, [&](const std::string& header) { return belongsTo(header, name, catalogNumber); });

    std::vector<std::string> section;
    for (const auto& note : notes) {
        if (note.empty()) continue;
        std::string text = note;
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        section.push_back(isHeader(text) ? " " + text : text);
    }
    if (!section.empty()) {
        lines.push_back(makeHeader(name, catalogNumber));
        lines.insert(lines.end(), section.begin(), section.end());
    }
    maintainSections(lines, index, MaintenanceMode::DuplicatesOnly);
    return lines;
}

SaveOutcome saveNotes(SatInfoFile& file, const std::filesystem::path& programDirectory,
                      const std::string& name, const std::string& catalogNumber,
                      const std::vector<std::string>& notes) {
    const auto path = programDirectory / notesFileName;
    std::vector<std::string> lines;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        auto read = readTextLines(path);
        if (!read) return {false, messages::notesNotWritten};
        lines = std::move(*read);
    }
    SectionIndex index;
    lines = replaceNotesSection(std::move(lines), name, catalogNumber, notes, index);
    if (!replaceFileAtomically(path, programDirectory / notesTempName, lines))
        return {false, messages::notesNotWritten};
    file.lines = std::move(lines);
    file.index = std::move(index);
    file.existed = true;
    return {true, {}};
}

} // namespace orv::data
