/*
 * Parses and tidies the section headers of the satellite files, and loads a file from disk.
 * splitHeader is the shared parser behind the canonical-name and number accessors.
 * maintainSections uses those accessors to rewrite headers, drop earlier duplicate sections and
 * rebuild the section index. loadSatInfoFile reads the bytes and runs that pass; only when the
 * pass changed something does it write a daily backup of the original bytes and then replace the
 * file.
 */
#include "sat_info_files.h"

#include "text_file.h"

#include "engine/trimmed.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <unordered_set>

namespace orv::data {

namespace {

// Splits a header into its canonical name and the text after the name's closing "]".
void splitHeader(const std::string& line, std::string& name, std::string& after) {
    // The search starts at 1 to skip the opening bracket; with no closing bracket the name runs to
    // the end of the line.
    const auto close = line.find(']', 1);
    std::string raw = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    // Example: "[AO-07 [-]][12345]" closes at index 9, so raw is "AO-07 [-"; it is cut at the
    // inner "[" to "AO-07 " and trimmed to "AO-07".
    const auto inner = raw.find('[');
    name = trimmedRight(raw.substr(0, inner));
    if (close == std::string::npos) {
        after.clear();
        return;
    }
    // A name that ended in a bracketed part closes twice: "[AO-07 [-]]".
    std::size_t rest = close + 1;
    // Continuing the example, rest moves past the second "]" at index 10, so after is "[12345]".
    if (inner != std::string::npos && rest < line.size() && line[rest] == ']') ++rest;
    after = line.substr(rest);
}

// True when the file is a regular file last written on the local calendar day of day.
bool madeOnDay(const std::filesystem::path& path, DateTime day) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return false;
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
    std::tm local{};
    // A failed conversion counts as not made that day, so the caller writes a new backup.
    if (!::localtime_r(&seconds, &local)) return false;
    int year, month, date, hour, minute, second;
    day.civil(year, month, date, hour, minute, second);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return local.tm_year + 1900 == year && local.tm_mon + 1 == month && local.tm_mday == date;
}

} // namespace

bool isHeader(const std::string& line) {
    return !line.empty() && line[0] == '[';
}

std::string headerName(const std::string& line) {
    if (!isHeader(line)) return {};
    const auto close = line.find(']', 1);
    // Unlike canonicalHeaderName, this keeps a bracketed part and trailing blanks: "[AO-07
    // [-]][12345]" gives "AO-07 [-".
    return line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

std::string canonicalHeaderName(const std::string& line) {
    if (!isHeader(line)) return {};
    std::string name, after;
    splitHeader(line, name, after);
    return name;
}

std::string canonicalHeader(const std::string& line) {
    if (!isHeader(line)) return line;
    std::string name, after;
    splitHeader(line, name, after);
    return "[" + name + "]" + after;
}

std::string headerNumber(const std::string& line) {
    if (!isHeader(line)) return {};
    std::string name, after;
    splitHeader(line, name, after);
    // The number is taken only from a bracket directly after the name's close, so "[AO-07]
    // [12345]" yields no number.
    if (after.empty() || after[0] != '[') return {};
    const auto close = after.find(']');
    return after.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

std::string makeHeader(const std::string& name, const std::string& catalogNumber) {
    return "[" + name + "][" + catalogNumber + "]";
}

bool maintainSections(std::vector<std::string>& lines, SectionIndex& index, MaintenanceMode mode,
                      std::vector<std::string>* removedNames) {
    index.clear();
    bool changed = false;
    // The final line is never taken as a header.
    const std::size_t candidates = lines.empty() ? 0 : lines.size() - 1;
    if (mode == MaintenanceMode::CanonicalHeaders) {
        // Headers are rewritten before the duplicate check, so sections are compared by their
        // canonical names.
        for (std::size_t i = 0; i < candidates; ++i) {
            if (!isHeader(lines[i])) continue;
            std::string canonical = canonicalHeader(lines[i]);
            if (canonical != lines[i]) {
                lines[i] = std::move(canonical);
                changed = true;
            }
        }
    }

    // A section survives when no later header has its name or its number; sections of
    // files without numbers are told apart by name alone.
    std::vector<bool> keep(candidates, true);
    std::unordered_set<std::string> laterNames, laterNumbers;
    // Walking backwards checks each header only against those after it, so the last section of a
    // satellite survives. Empty numbers are neither tested nor recorded.
    for (std::size_t i = candidates; i-- > 0;) {
        if (!isHeader(lines[i])) continue;
        std::string name = headerName(lines[i]);
        std::string number = headerNumber(lines[i]);
        // Example: "[A][1]" followed later by "[B][1]" is dropped for the shared number, and "[A]"
        // followed later by "[A][2]" is dropped for the shared name.
        keep[i] = !laterNames.count(name) && (number.empty() || !laterNumbers.count(number));
        laterNames.insert(std::move(name));
        if (!number.empty()) laterNumbers.insert(std::move(number));
    }

    std::vector<std::string> kept;
    kept.reserve(lines.size());
    bool removing = false;
    // removing carries from a header to every line up to the next header, so a dropped section's
    // body goes with it. Lines before the first header are always kept.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isHeader(lines[i])) {
            // A final line starting with "[" fails i < candidates, so it is neither removed nor
            // indexed.
            removing = i < candidates && !keep[i];
            if (removing) {
                changed = true;
                if (removedNames) {
                    std::string name = headerName(lines[i]);
                    if (std::find(removedNames->begin(), removedNames->end(), name) == removedNames->end())
                        removedNames->push_back(std::move(name));
                }
            } else if (i < candidates && index.size() < sectionIndexCapacity)
                index.push_back({headerName(lines[i]), headerNumber(lines[i]), kept.size()});
        }
        if (!removing) kept.push_back(std::move(lines[i]));
    }
    lines = std::move(kept);
    return changed;
}

bool verifInfosat(std::vector<std::string>& lines, SectionIndex& index) {
    return maintainSections(lines, index, MaintenanceMode::CanonicalHeaders);
}

std::filesystem::path backupPath(const std::filesystem::path& path) {
    return std::filesystem::path(path.string() + ".bak");
}

SatInfoLoad loadSatInfoFile(SatInfoFile& file, const std::filesystem::path& path,
                            const std::filesystem::path& temporary, bool readOnly, const Clock& clock) {
    file = SatInfoFile{};
    SatInfoLoad load;
    const auto bytes = readFileBytes(path);
    // When readFileBytes gives nothing, file stays empty with existed false and written stays
    // true, so nothing is reported.
    if (!bytes) return load;
    file.existed = true;
    file.lines = splitTextLines(*bytes);
    // A file the pass left unchanged is neither backed up nor rewritten.
    if (!maintainSections(file.lines, file.index, MaintenanceMode::CanonicalHeaders, &load.merged))
        return load;
    const auto backup = backupPath(path);
    // The backup holds the bytes as read, before tidying. If one was made today it is left alone,
    // and if writing it fails the tidied file is not written either.
    if (!madeOnDay(backup, clock.now()) &&
        !replaceFileBytesAtomically(backup, backup.string() + ".~bk", *bytes)) {
        load.written = false;
        return load;
    }
    load.written = replaceFileAtomically(path, temporary, file.lines, ReplaceOptions{readOnly});
    return load;
}

} // namespace orv::data
