#pragma once
// The makers of the configuration key rows, and the runs of keys each section file
// adds, named in the order of the file (configurationKeys() calls them in turn). For the
// files configuration_keys*.cpp only.

#include "configuration_keys.h"
#include "decimal_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace orv::data::keys {

// Integer settings: clamped into their range, or the fallback when not a number.
inline int clampedInt(const std::string& value, int low, int high, int fallback) {
    int v = 0;
    if (!readInt(value, v)) return fallback;
    return std::clamp(v, low, high);
}

using Values = std::vector<std::string>;

inline Values values(std::string value) {
    return {std::move(value)};
}
inline Values values(const char* value) {
    return {value};
}
inline Values values(std::optional<std::string> value) {
    return value ? Values{*value} : Values{};
}
inline Values values(Values list) {
    return list;
}

// A value written only when the record holds something for it.
inline std::optional<std::string> when(bool written, std::string value) {
    return written ? std::optional<std::string>(std::move(value)) : std::nullopt;
}

// A member of the record, reached through nested members: field(c, &Configuration::kct, &KctSettings::step).
template <class Record, class... Path> auto& field(Record& record, Path... path) {
    return (record.*....*path);
}

// read(KeyReader&, value), or nullptr for a key that is only written; write(record) or
// write(KeyWriter) gives a text, a text or nothing (optional), or several texts.
template <class Read, class Write> KeyRow key(std::string name, Read read, Write write) {
    KeyRow row;
    row.key = std::move(name);
    if constexpr (!std::is_null_pointer_v<Read>)
        row.read = [read](KeyReader& r, std::size_t, const std::string& v) { read(r, v); };
    row.write = [write](const KeyWriter& w, std::size_t) {
        if constexpr (std::is_invocable_v<Write, const Configuration&>)
            return values(write(w.config));
        else
            return values(write(w));
    };
    return row;
}

// A key of each group, GROUP1..GROUP10 style: read(KeyReader&, group number, value),
// write(group) gives its value.
template <class Read, class Write> KeyRow groupKey(std::string prefix, Read read, Write write) {
    KeyRow row;
    row.key = std::move(prefix);
    row.numbered = groupCount;
    row.read = read;
    row.write = [write](const KeyWriter& w, std::size_t n) { return values(write(w.config.groups[n - 1])); };
    return row;
}

inline KeyRow banner(std::string text) {
    KeyRow row;
    row.key = std::move(text);
    return row;
}

// A key kept in the record as a yes/no: set when the value is `yes`; written as `yes` or
// `no`, or only when set when there is no `no`.
template <class... Path>
KeyRow flagKey(const std::string& name, const char* yes, const char* no, Path... path) {
    return key(
        name, [=](KeyReader& r, const std::string& v) { field(r.config, path...) = v == yes; },
        [=](const Configuration& c) -> std::optional<std::string> {
            if (field(c, path...)) return yes;
            if (no) return no;
            return std::nullopt;
        });
}

// An integer kept in [low, high]; fallback when the value is not a number, or without
// one the setting as it was.
template <class... Path>
KeyRow clampedKey(const std::string& name, int low, int high, std::optional<int> fallback, Path... path) {
    KeyRow row = key(
        name,
        [=](KeyReader& r, const std::string& v) {
            auto& target = field(r.config, path...);
            target = clampedInt(v, low, high, fallback.value_or(static_cast<int>(target)));
        },
        [=](const Configuration& c) { return std::to_string(field(c, path...)); });
    row.range = IntRange{low, high};
    return row;
}

// An integer; a value that is not one leaves the setting as it was. With a floor, a
// value under it does too.
template <class... Path> KeyRow intKey(const char* name, std::optional<int> floor, Path... path) {
    return key(
        name,
        [=](KeyReader& r, const std::string& v) {
            int n = 0;
            if (readInt(v, n) && (!floor || n >= *floor)) field(r.config, path...) = n;
        },
        [=](const Configuration& c) { return std::to_string(field(c, path...)); });
}

// A text read and written as it stands.
template <class... Path> KeyRow textKey(const char* name, Path... path) {
    return key(
        name, [=](KeyReader& r, const std::string& v) { field(r.config, path...) = v; },
        [=](const Configuration& c) { return field(c, path...); });
}

// The runs of keys of each section.
// configuration_keys_windows.cpp
void addWindowStateKeys(std::vector<KeyRow>& rows);
void addQuitConfirmationKey(std::vector<KeyRow>& rows);
void addClockAndAlarmKeys(std::vector<KeyRow>& rows);
void addWindowLayoutKeys(std::vector<KeyRow>& rows);
void addAlertMapAndPrintKeys(std::vector<KeyRow>& rows);
void addFavouriteAndPlaceListKeys(std::vector<KeyRow>& rows);
void addMoonKeys(std::vector<KeyRow>& rows);
// configuration_keys_station.cpp
void addStationKeys(std::vector<KeyRow>& rows);
void addRenameAndGroupKeys(std::vector<KeyRow>& rows);
void addOrbitModelKey(std::vector<KeyRow>& rows);
// configuration_keys_rotators.cpp
void addTrackingKeys(std::vector<KeyRow>& rows);
void addRotatorKeys(std::vector<KeyRow>& rows);
// configuration_keys_network.cpp
void addRadioKeys(std::vector<KeyRow>& rows);
void addServerKeys(std::vector<KeyRow>& rows);
// configuration_keys_web.cpp
void addElementAgeKeys(std::vector<KeyRow>& rows);
void addWebPageKeys(std::vector<KeyRow>& rows);

} // namespace orv::data::keys
