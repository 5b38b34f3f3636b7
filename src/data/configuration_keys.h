#pragma once
// The keys of Orvantis.ini, each listed once with its read, its write and its range, in
// the order the file is written. The reader looks a line's key up in this list; the
// writer walks it. The rows are made by section in configuration_keys_*.cpp.

#include "configuration.h"
#include "int_range.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::data::keys {

struct LanguageName {
    Language language;
    const char* keyword;
};
inline constexpr LanguageName languageKeywords[] = {
    {Language::English, "ENGLISH"}, {Language::Spanish, "SPANISH"}, {Language::French, "FRENCH"},
    {Language::Deutsch, "DEUTSCH"}, {Language::Italian, "ITALIAN"},
};

// What reading a value may need beyond the record.
struct KeyReader {
    Configuration& config;
    const ReadEnvironment& environment;
    ReadReport& report;

    bool canOpen(const std::string& path) const;
    // A decimal number with the system's separator.
    std::string decimal(const std::string& value) const;
    // A path that cannot be opened is reported and dropped.
    std::string testedPath(const std::string& value);
};

// What writing a value may need beyond the record.
struct KeyWriter {
    const Configuration& config;
    int daylightStateNow; // the daylight-saving state at the moment of writing
    // The passwords written in the clear, by store key: those of an older file no store took.
    const std::map<std::string, std::string>& clearPasswords;

    // The password of that store key as the file keeps it: empty unless it stays in the clear.
    std::string passwordInFile(const std::string& storeKey) const;
};

// One key. A numbered key stands for KEY1..KEYn, its number given to read and write; a
// banner ("[MAP]") is a line of its own, written and never read.
struct KeyRow {
    std::string key;
    std::size_t numbered = 0; // n for KEY1..KEYn; 0 for the key itself
    // Takes a line's value into the record; empty for a key that is only written.
    std::function<void(KeyReader&, std::size_t number, const std::string& value)> read;
    // The values written, one line each; none leaves the key out of the file.
    std::function<std::vector<std::string>(const KeyWriter&, std::size_t number)> write;
    // An integer key's range: a value outside it is clamped, and a window's box offers it.
    std::optional<IntRange> range;

    bool isBanner() const { return !key.empty() && key[0] == '['; }
};

// Every key of the file in the order of writing, banner first.
const std::vector<KeyRow>& configurationKeys();
// The range of an integer key; nullopt for a key without one.
std::optional<IntRange> keyRange(std::string_view key);

} // namespace orv::data::keys
