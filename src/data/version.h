#pragma once
// Release numbers: the integer form of a version text, and the version list the
// maker publishes ("orvantis=3.8.5" lines), read once it has been downloaded.

#include <filesystem>
#include <string>

namespace orv::data {

inline constexpr const char* versionListFileName = "versions.txt";
inline constexpr const char* programKey = "orvantis";

namespace messages {
inline constexpr const char* newerRelease =
    "A more recent release is available ! Please see menu ? About Orvantis";
inline constexpr const char* latestRelease = "You are using the latest release!";
inline constexpr const char* internetFailure = "Internet failure !";
} // namespace messages

// The first characters of the first three dot-separated parts as hundreds, tens and
// units: "3.8.5" gives 385, "3.10.0" gives 310; a non-digit ends the conversion.
int ConvVersion(const std::string& versionText);

// The version published for key in the text of a version list; empty when the text is
// an HTML page or has no line for the key.
std::string publishedVersion(const std::string& versionList, const std::string& key = programKey);

// The version published for programKey in the downloaded list file; empty when the
// file cannot be read, is an HTML page or has no line for the key. The file is deleted.
std::string GetVersion(const std::filesystem::path& versionListFile, const std::string& key = programKey);

// A published version newer than ours; false when the check failed (empty text).
bool newerReleaseAvailable(const std::string& ownVersion, const std::string& publishedVersion);

} // namespace orv::data
