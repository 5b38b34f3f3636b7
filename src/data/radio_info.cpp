#include "radio_info.h"

#include "decimal_text.h"
#include "text_file.h"

#include <algorithm>

namespace orv::data {

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Free texts never hold a line end or the field separator, which would break the line.
std::string fieldText(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n' || c == fieldSeparator) c = ' ';
    return text;
}

void readModeLine(const std::string& line, RadioMode& mode) {
    mode = RadioMode{};
    mode.name = line.substr(7, 1);
    const std::string rest = line.substr(9);
    const auto firstSlash = rest.find('/');
    if (firstSlash == std::string::npos) return;
    long double value = 0;
    if (readDecimal(rest.substr(0, firstSlash), value)) mode.downlinkMHz = value;
    const auto secondSlash = rest.find('/', firstSlash + 1);
    if (secondSlash == std::string::npos) return;
    if (readDecimal(rest.substr(firstSlash + 1, secondSlash - firstSlash - 1), value)) mode.uplinkMHz = value;
    const std::string texts = rest.substr(secondSlash + 1);
    const auto firstDel = texts.find(fieldSeparator);
    mode.comment = texts.substr(0, firstDel);
    if (firstDel == std::string::npos) return;
    const auto secondDel = texts.find(fieldSeparator, firstDel + 1);
    mode.downOps =
        texts.substr(firstDel + 1, secondDel == std::string::npos ? secondDel : secondDel - firstDel - 1);
    if (secondDel != std::string::npos) mode.upOps = texts.substr(secondDel + 1);
}

} // namespace

SatRadioInfo readRadioInfo(const std::vector<std::string>& lines, const std::string& satelliteName) {
    SatRadioInfo info;
    auto line = std::find_if(lines.begin(), lines.end(), [&satelliteName](const std::string& l) {
        return isHeader(l) && headerName(l) == satelliteName;
    });
    if (line == lines.end()) return info;
    std::size_t n = 0;
    for (++line; line != lines.end() && !isHeader(*line); ++line) {
        const std::string& text = *line;
        if (startsWith(text, "F_MODE_")) {
            // A mode name of other than one character: the row is left out.
            if (text.find('=') == 8) readModeLine(text, info.modes[n]);
            n = std::min<std::size_t>(n + 1, info.modes.size() - 1);
        } else if (startsWith(text, "LAST_MODE=")) {
            if (text.size() == 11) info.lastMode = text.substr(10, 1);
        } else if (startsWith(text, "ALAT=")) {
            long double value = 0;
            if (readDecimal(text.substr(5, 100), value)) {
                info.attitudeLatDeg = value;
                info.hasAttitude = true;
            }
        } else if (startsWith(text, "ALON=")) {
            long double value = 0;
            if (readDecimal(text.substr(5, 100), value)) info.attitudeLonDeg = value;
        } else if (startsWith(text, "MODE=")) {
            info.modeSchedule = text.substr(5, 100);
        }
    }
    return info;
}

std::vector<std::string> radioSectionLines(const std::string& name, const std::string& catalogNumber,
                                           const SatRadioInfo& info, char decimalSeparator) {
    std::vector<std::string> lines{makeHeader(name, catalogNumber)};
    for (const auto& mode : info.modes) {
        if (mode.name.empty()) continue;
        lines.push_back("F_MODE_" + fieldText(mode.name) + "=" +
                        formatDecimal(mode.downlinkMHz, decimalSeparator) + "/" +
                        formatDecimal(mode.uplinkMHz, decimalSeparator) + "/" + fieldText(mode.comment) +
                        fieldSeparator + fieldText(mode.downOps) + fieldSeparator + fieldText(mode.upOps));
    }
    lines.push_back("LAST_MODE=" + fieldText(info.lastMode));
    if (info.hasAttitude) {
        lines.push_back("ALAT=" + formatDecimal(info.attitudeLatDeg, decimalSeparator));
        lines.push_back("ALON=" + formatDecimal(info.attitudeLonDeg, decimalSeparator));
    }
    if (!info.modeSchedule.empty()) lines.push_back("MODE=" + fieldText(info.modeSchedule));
    return lines;
}

std::vector<std::string> replaceRadioSection(std::vector<std::string> lines, const std::string& name,
                                             const std::string& catalogNumber, const SatRadioInfo& info,
                                             char decimalSeparator, SectionIndex& index) {
    removeSections(lines, [&name](const std::string& header) { return canonicalHeaderName(header) == name; });
    const auto section = radioSectionLines(name, catalogNumber, info, decimalSeparator);
    lines.insert(lines.end(), section.begin(), section.end());
    verifInfosat(lines, index);
    return lines;
}

SaveOutcome SaveInfoSat(SatInfoFile& file, const std::filesystem::path& programDirectory,
                        const std::string& name, const std::string& catalogNumber, const SatRadioInfo& info,
                        char decimalSeparator) {
    const auto path = programDirectory / radioFileName;
    std::vector<std::string> lines;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        auto read = readTextLines(path);
        if (!read) return {false, messages::cantCreateDat};
        lines = std::move(*read);
    }
    SectionIndex index;
    lines = replaceRadioSection(std::move(lines), name, catalogNumber, info, decimalSeparator, index);
    if (!replaceFileAtomically(path, programDirectory / radioTempName, lines, ReplaceOptions{true}))
        return {false, messages::cantCreateDat};
    file.lines = std::move(lines);
    file.index = std::move(index);
    file.existed = true;
    return {true, {}};
}

} // namespace orv::data
