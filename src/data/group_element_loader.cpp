/*
 * Loads a group's element file while a SatInfoKeeper, built on the loader's rename table and its
 * two satellite info files, keeps the satellites' extra data in step with it. load reports the
 * outcome in a Result: whether the file was read or missing, a problem message, the keeper's
 * merges and messages.
 */
#include "data/group_element_loader.h"

#include "data/configuration.h"

#include <system_error>

namespace orv::data {

GroupElementLoader::GroupElementLoader(RenameTable& renames, SatInfoFile& radioFile, SatInfoFile& notesFile,
                                       std::filesystem::path programDirectory)
    : renames_(renames), radioFile_(radioFile), notesFile_(notesFile),
      directory_(std::move(programDirectory)) {}

GroupElementLoader::Result GroupElementLoader::load(SatelliteGroup& group, const std::string& path,
                                                    const ReadOptions& options,
                                                    int configurationFormatVersion) {
    Result result;
    // The path is recorded before any check, so the group remembers it even when the file is
    // missing.
    group.elementFilePath = path;
    std::error_code error;
    // An empty path skips the existence test and goes on to the read. The error_code form of
    // exists does not throw, and an error there counts as a missing file.
    if (!path.empty() && !std::filesystem::exists(path, error)) {
        result.fileMissing = true;
        result.problem = messages::cantOpenSatelliteFile;
        return result;
    }
    SatInfoKeeper keeper(renames_, radioFile_, notesFile_, directory_);
    // The info files are loaded before the element file is read, so their merges are collected
    // before the read starts.
    keeper.loadFiles();
    result.merges = keeper.merges();
    const auto failure = readGroupElementFile(group, options, &keeper, configurationFormatVersion);
    // Messages are taken after the read whether it failed or not. Only a successful read sets
    // read.
    result.messages = keeper.messages();
    if (failure) {
        result.problem = elementFileErrorMessage(*failure);
        return result;
    }
    result.read = true;
    return result;
}

} // namespace orv::data
