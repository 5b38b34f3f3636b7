#include "configuration_key_rows.h"

// The keys of the element downloads and the web page.

namespace orv::data::keys {

// ALARM_TLE, DELAY_TLE, AUTODWN
void addElementAgeKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(key(
        "ALARM_TLE",
        [](KeyReader& r, const std::string& v) {
            if (v == "1")
                r.config.alarmTle = true;
            else if (v == "0")
                r.config.alarmTle = false;
        },
        [](const C& c) { return c.alarmTle ? "1" : "0"; }));
    rows.push_back(clampedKey("DELAY_TLE", 1, 14, std::nullopt, &C::delayTle));
    rows.push_back(flagKey("AUTODWN", "1", "0", &C::autoDownload));
}

// VERSTART .. NOCHECK
void addWebPageKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(flagKey("VERSTART", "1", "0", &C::verStart));
    rows.push_back(key(
        "VERSION_URL", [](KeyReader& r, const std::string& v) { r.config.releaseListUrl = v; },
        [](const C& c) { return when(!c.releaseListUrl.empty(), c.releaseListUrl); }));
    rows.push_back(flagKey("HTML", "1", nullptr, &C::html));
    rows.push_back(flagKey("UPLOAD", "1", nullptr, &C::upload));
    rows.push_back(intKey("PIXEL", std::nullopt, &C::pixel));
    // The web page's host settings: an empty value keeps the default, and is not written.
    for (const auto& [name, member] : {std::pair{"HOST", &C::host}, std::pair{"HOSTDIR", &C::hostDir},
                                       std::pair{"HOSTUSER", &C::hostUser}})
        rows.push_back(key(
            name,
            [member = member](KeyReader& r, const std::string& v) {
                if (!v.empty()) r.config.*member = v;
            },
            [member = member](const C& c) { return when(!(c.*member).empty(), c.*member); }));
    // The host's password lives in the secret store; one kept in the clear by an older
    // release is read and moves to the store at the next save that finds one.
    KeyRow hostPass = key(
        "HOSTPASS",
        [](KeyReader& r, const std::string& v) {
            if (v.empty()) return;
            r.config.hostPass = v;
            r.config.passwordsInClear[hostPassKey] = v;
        },
        [](const C&) { return Values{}; });
    hostPass.write = [](const KeyWriter& w, std::size_t) {
        const std::string kept = w.passwordInFile(hostPassKey);
        return kept.empty() ? Values{} : Values{kept};
    };
    rows.push_back(std::move(hostPass));
    rows.push_back(clampedKey("BROWSER_PERIOD", 10, 60, std::nullopt, &C::browserPeriod));
    rows.push_back(flagKey("NOCHECK", "1", nullptr, &C::noCheck));
}

} // namespace orv::data::keys
