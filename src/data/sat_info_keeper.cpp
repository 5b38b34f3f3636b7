/*
 * Keeps Orvantis.dat and Orvantis.nfo in step with the satellites an element-file walk reports.
 * loadFiles must run first: it fills both SatInfoFile objects and resets the messages and merge
 * lists. During the walk, renameFor answers from the shared rename table, and satelliteListed
 * rewrites matching headers in memory and marks the file changed. walkFinished then applies rename
 * keys to headers still named by them and writes each changed file. One Tracked record per file
 * pairs it with its names, read-only flag and failure text.
 */
#include "sat_info_keeper.h"

#include "engine/catalog_number.h"

#include "text_file.h"

namespace orv::data {

SatInfoKeeper::SatInfoKeeper(RenameTable& renames, SatInfoFile& radioFile, SatInfoFile& notesFile,
                             std::filesystem::path programDirectory)
    : renames_(renames), radio_{radioFile, radioFileName, radioTempName, true, messages::cantCreateDat},
      notes_{notesFile, notesFileName, notesTempName, false, messages::notesNotWritten},
      directory_(std::move(programDirectory)) {}

void SatInfoKeeper::loadFiles() {
    messages_.clear();
    merges_.clear();
    for (Tracked* tracked : {&radio_, &notes_}) {
        tracked->changed = false;
        SatInfoLoad load = loadSatInfoFile(tracked->file, directory_ / tracked->name,
                                           directory_ / tracked->temporary, tracked->readOnly);
        if (!load.written) messages_.emplace_back(tracked->failure);
        if (!load.merged.empty()) merges_.push_back({tracked->name, std::move(load.merged)});
    }
}

std::string SatInfoKeeper::renameFor(const std::string& nameAsRead, const std::string& catalogNumber) {
    return renames_.match(nameAsRead, catalogNumber);
}

void SatInfoKeeper::satelliteListed(const std::string& nameAsRead, const std::string& catalogNumber,
                                    const std::string& displayName) {
    keepHeaders(radio_, nameAsRead, catalogNumber, displayName);
    keepHeaders(notes_, nameAsRead, catalogNumber, displayName);
}

void SatInfoKeeper::keepHeaders(Tracked& tracked, const std::string& nameAsRead,
                                const std::string& catalogNumber, const std::string& displayName) {
    auto& lines = tracked.file.lines;
    for (auto& entry : tracked.file.index) {
        // A section belongs to this satellite when its header name is the name as read or the
        // display name, or its number is the same catalogue number.
        const bool mine = entry.name == nameAsRead || entry.name == displayName ||
                          (!catalogNumber.empty() && sameCatalogNumber(entry.number, catalogNumber));
        // A section already headed by the display name with some number is left alone, so repeated
        // walks do not mark the file changed; one with the display name but no number still gets
        // the number.
        if (!mine || (!entry.number.empty() && entry.name == displayName)) continue;
        // An index entry past the end of lines is skipped rather than written.
        if (entry.line >= lines.size()) continue;
        // Example: display name "Oscar 7" with number "12345" writes "[Oscar 7][12345]", replacing
        // the whole header line.
        lines[entry.line] = makeHeader(displayName, catalogNumber);
        entry.name = displayName;
        entry.number = catalogNumber;
        tracked.changed = true;
    }
}

void SatInfoKeeper::walkFinished() {
    for (Tracked* tracked : {&radio_, &notes_}) {
        auto& lines = tracked->file.lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!isHeader(lines[i])) continue;
            const std::string name = headerName(lines[i]);
            for (const auto& entry : renames_.entries) {
                // Only the first entry whose key equals the header name exactly is applied;
                // entries without a new name are passed over.
                if (entry.oldKey.empty() || entry.newName.empty() || entry.oldKey != name) continue;
                std::string renamed =
                    "[" + entry.newName + "]" + lines[i].substr(std::min(lines[i].size(), name.size() + 2));
                if (renamed != lines[i]) {
                    lines[i] = std::move(renamed);
                    tracked->changed = true;
                }
                break;
            }
        }
        finish(*tracked);
    }
}

void SatInfoKeeper::finish(Tracked& tracked) {
    if (!tracked.changed) return;
    tracked.changed = false;
    // The pass runs again before writing, since renaming can give two sections the same name; its
    // removed names are not collected here.
    maintainSections(tracked.file.lines, tracked.file.index);
    if (!replaceFileAtomically(directory_ / tracked.name, directory_ / tracked.temporary, tracked.file.lines,
                               ReplaceOptions{tracked.readOnly}))
        messages_.emplace_back(tracked.failure);
    else
        tracked.file.existed = true;
}

} // namespace orv::data
