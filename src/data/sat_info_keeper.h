#pragma once
// What the element-file reader tells the data layer while it walks a file: the
// renaming of each satellite (rekeying the rename table to catalogue numbers) and the
// headers of Orvantis.dat and Orvantis.nfo, kept in step with the names and numbers.

#include "engine/element_file.h"
#include "rename_table.h"
#include "sat_info_files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::data {

class SatInfoKeeper : public ElementFileObserver {
public:
    SatInfoKeeper(RenameTable& renames, SatInfoFile& radioFile, SatInfoFile& notesFile,
                  std::filesystem::path programDirectory);

    // Loads both files as the walk begins (each tidied, and rewritten when that changed it).
    void loadFiles();

    std::string renameFor(const std::string& nameAsRead, const std::string& catalogNumber) override;
    void satelliteListed(const std::string& nameAsRead, const std::string& catalogNumber,
                         const std::string& displayName) override;
    // Headers named by a rename key take its new name; a changed file is written again.
    void walkFinished() override;

    // English texts of the writes that failed since the last loadFiles().
    const std::vector<std::string>& messages() const { return messages_; }

    // Files of which the last loadFiles() merged several sections of one satellite.
    struct Merge {
        std::string fileName; // "Orvantis.dat" or "Orvantis.nfo"
        std::vector<std::string> satellites;
    };
    const std::vector<Merge>& merges() const { return merges_; }

private:
    struct Tracked {
        SatInfoFile& file;
        const char* name;
        const char* temporary;
        bool readOnly;
        const char* failure;
        bool changed = false;
    };
    void keepHeaders(Tracked& tracked, const std::string& nameAsRead, const std::string& catalogNumber,
                     const std::string& displayName);
    void finish(Tracked& tracked);

    RenameTable& renames_;
    Tracked radio_;
    Tracked notes_;
    std::filesystem::path directory_;
    std::vector<std::string> messages_;
    std::vector<Merge> merges_;
};

} // namespace orv::data
