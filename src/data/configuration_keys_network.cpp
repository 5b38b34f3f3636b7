/*
 * Adds the [RADIO] section, which holds the rigctld Doppler tuning settings, and the
 * position-server keys TCPIP_PORT and IP_CHECKED to the key table.
 */
#include "configuration_key_rows.h"

#include "field_rules.h"

// The keys of the radio's daemon and the position server.

namespace orv::data::keys {

// [RADIO]
void addRadioKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(banner("[RADIO]"));
    rows.push_back(flagKey("RIG", "Y", "N", &C::rigctld, &RigctldSettings::enabled));
    rows.push_back(key(
        "HOST_RIGCTLD",
        [](KeyReader& r, const std::string& v) {
            if (isHostName(v)) r.config.rigctld.host = v;
        },
        [](const C& c) { return c.rigctld.host; }));
    // A value that is not a number falls back to 4532, and 70000 clamps to 65535.
    rows.push_back(clampedKey("PORT_RIGCTLD", 1, 65535, 4532, &C::rigctld, &RigctldSettings::port));
    rows.push_back(clampedKey("STEP_RIG", 1, 10000, 10, &C::rigctld, &RigctldSettings::stepHz));
    rows.push_back(flagKey("FOLLOW_RIG", "Y", "N", &C::rigctld, &RigctldSettings::follow));
}

// TCPIP_PORT, IP_CHECKED
void addServerKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    // An empty port is left out of the file, so the next read keeps the default 10987.
    rows.push_back(key(
        "TCPIP_PORT", [](KeyReader& r, const std::string& v) { r.config.tcpPort = v; },
        [](const C& c) { return when(!c.tcpPort.empty(), c.tcpPort); }));
    // Each IP_CHECKED line appends, so the list comes back in file order. Writing gives one line
    // per entry and none for an empty list.
    rows.push_back(key(
        "IP_CHECKED", [](KeyReader& r, const std::string& v) { r.config.ipChecked.push_back(v); },
        [](const C& c) { return c.ipChecked; }));
}

} // namespace orv::data::keys
