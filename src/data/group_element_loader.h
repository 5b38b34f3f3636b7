#pragma once
// Reading a satellite group's element file as the settings panel does: the file must be
// there, the renaming table and the headers of Orvantis.dat and Orvantis.nfo follow the walk,
// and what went wrong comes back as English texts for the window to translate and show.

#include "data/rename_table.h"
#include "data/sat_info_files.h"
#include "data/sat_info_keeper.h"
#include "engine/satellite_group.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::data {

class GroupElementLoader {
public:
    GroupElementLoader(RenameTable& renames, SatInfoFile& radioFile, SatInfoFile& notesFile,
                       std::filesystem::path programDirectory);

    struct Result {
        bool read = false;        // the group's catalogue holds the file's satellites
        bool fileMissing = false; // a path was given and no file is there
        std::string problem;      // why the file could not be read
        // Writes of the satellite data files that failed.
        std::vector<std::string> messages;
        // Satellite data files of which several sections of one satellite were merged.
        std::vector<SatInfoKeeper::Merge> merges;
    };

    // Reads the file at path (as the system names it) into the group; an empty path empties
    // its catalogue. On a failure the catalogue and the selection stay as they were.
    Result load(SatelliteGroup& group, const std::string& path, const ReadOptions& options,
                int configurationFormatVersion);

private:
    RenameTable& renames_;
    SatInfoFile& radioFile_;
    SatInfoFile& notesFile_;
    std::filesystem::path directory_;
};

} // namespace orv::data
