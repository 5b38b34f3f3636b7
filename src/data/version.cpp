#include "version.h"

#include "text_file.h"

namespace orv::data {

namespace {

bool digit(char c, int& value) {
    if (c < '0' || c > '9') return false;
    value = c - '0';
    return true;
}

} // namespace

int ConvVersion(const std::string& versionText) {
    int value = 0, d = 0;
    std::string rest = versionText;
    for (int weight : {100, 10, 1}) {
        if (weight != 100) {
            const auto dot = rest.find('.');
            if (dot == std::string::npos) return value;
            rest.erase(0, dot + 1);
        }
        if (rest.empty() || rest[0] == '.') continue;
        if (!digit(rest[0], d)) return value;
        value += d * weight;
    }
    return value;
}

std::string publishedVersion(const std::string& versionList, const std::string& key) {
    // A server that answers with an HTML page has no version list.
    if (versionList.substr(0, 3).find('<') != std::string::npos) return {};
    const std::string wanted = key + "=";
    for (const auto& line : splitTextLines(versionList)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        if (line.compare(0, equals + 1, wanted) == 0) return line.substr(equals + 1);
    }
    return {};
}

std::string GetVersion(const std::filesystem::path& versionListFile, const std::string& key) {
    const auto bytes = readFileBytes(versionListFile);
    std::error_code error;
    std::filesystem::remove(versionListFile, error);
    return bytes ? publishedVersion(*bytes, key) : std::string();
}

bool newerReleaseAvailable(const std::string& ownVersion, const std::string& publishedVersion) {
    return !publishedVersion.empty() && ConvVersion(ownVersion) < ConvVersion(publishedVersion);
}

} // namespace orv::data
