/*
 * Turns the rotator interface table into key rows: ANT first, then one section per descriptor,
 * built according to its link kind from the descriptor's section banner, key names, step range and
 * default step. Parallel, serial, KCT and rotctld sections each end with a PARKING row, but only
 * the section of the interface that parking names writes a value. Reading goes to the PARKING row
 * of the table's first entry, and only when that entry is a parallel card, since every other maker
 * passes false.
 */
#include "configuration_key_rows.h"

#include "field_rules.h"
#include "rotator/rotator_interfaces.h"

// The keys of the rotator interfaces, from their descriptors.

namespace orv::data::keys {

namespace {

// "PARKING=" goes with the interface it names, in that interface's section; its first
// place reads it.
KeyRow parkingKey(RotatorInterface rotator, bool reads) {
    // With parking None, no section writes the key.
    auto write = [rotator](const Configuration& c) {
        return when(c.parking == rotator, rotatorKeyword(rotator));
    };
    // The other rows get nullptr, which leaves KeyRow::read empty, so they are only written.
    if (reads)
        return key(
            "PARKING",
            [](KeyReader& r, const std::string& v) { r.config.parking = rotator::interfaceOfKeyword(v); },
            write);
    return key("PARKING", nullptr, write);
}

// The test and parking position, in the ranges every interface shares.
template <class Record>
void addTestPositionKeys(std::vector<KeyRow>& rows, const rotator::InterfaceKeyNames& keys,
                         Record Configuration::*record) {
    using rotator::testAzimuthRange, rotator::testElevationRange;
    // A test position that is not a number falls back to 0; otherwise it is clamped into the
    // ranges all interfaces share.
    rows.push_back(
        clampedKey(keys.testAz, testAzimuthRange.low, testAzimuthRange.high, 0, record, &Record::testAz));
    rows.push_back(
        clampedKey(keys.testEl, testElevationRange.low, testElevationRange.high, 0, record, &Record::testEl));
}

// The step, offsets and test position of an interface, in the ranges of its descriptor.
template <class Record>
void addLawKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& rotator,
                Record Configuration::*record) {
    const rotator::InterfaceKeyNames& keys = rotator.keys;
    const auto offsets = rotator::azimuthOffsetRange;
    // Step range and default come from the descriptor, so each interface clamps differently, and a
    // value that is not a number gives the descriptor's default step.
    rows.push_back(clampedKey(keys.step, rotator.minStepLow, rotator.minStepHigh, rotator.defaultStep, record,
                              &Record::step));
    rows.push_back(clampedKey(keys.azOffset, offsets.low, offsets.high, 0, record, &Record::azOffset));
    // The elevation offset range is symmetric: an elOffsetRange of 5 would allow -5..5.
    rows.push_back(clampedKey(keys.elOffset, -rotator.elOffsetRange, rotator.elOffsetRange, 0, record,
                              &Record::elOffset));
    addTestPositionKeys(rows, keys, record);
}

void addParallelKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& card) {
    using P = ParallelRotatorSettings;
    // The member pointer picks the card's record, and key names are the prefix plus the keyword,
    // so a "POURSAT" card gets "LPT_POURSAT".
    const auto member = card.cardSettings;
    const std::string suffix = card.keyword;
    const auto name = [&suffix](const char* prefix) { return std::string(prefix) + suffix; };
    rows.push_back(banner(card.section));
    rows.push_back(key(
        name("LPT_"),
        [=](KeyReader& r, const std::string& v) {
            // A value outside 0..4, or one that is not a number, becomes 0 (no port) instead of
            // being clamped.
            int n = 0;
            (r.config.*member).lptIndex = readInt(v, n) && n >= 0 && n <= 4 ? n : 0;
        },
        [=](const Configuration& c) { return std::to_string((c.*member).lptIndex); }));
    // The address text is kept only when parseHexAddress accepts it; otherwise it is cleared, and
    // an empty address is not written.
    rows.push_back(key(
        name("ADLPT_"),
        [=](KeyReader& r, const std::string& v) {
            (r.config.*member).lptAddressText = parseHexAddress(v) ? v : std::string();
        },
        [=](const Configuration& c) {
            return when(!(c.*member).lptAddressText.empty(), (c.*member).lptAddressText);
        }));
    const rotator::InterfaceKeyNames& keys = card.keys;
    // stopNorth is set only by the exact text "N", so any other value reads as false.
    rows.push_back(flagKey(keys.stop, "N", "S", member, &P::stopNorth));
    rows.push_back(flagKey(keys.maxEl, "180", "90", member, &P::maxElevation180));
    // With no "no" text, AZ_ is written as 450 only when set; a missing line leaves the default
    // false.
    rows.push_back(flagKey(name("AZ_"), "450", nullptr, member, &P::azimuth450));
    rows.push_back(
        clampedKey(keys.step, card.minStepLow, card.minStepHigh, card.defaultStep, member, &P::step));
    // An empty calibration keeps the card's default.
    for (const auto& [prefix, setting] :
         {std::pair{"CALAZ_", &P::calibrationAz}, std::pair{"CALEL_", &P::calibrationEl},
          std::pair{"ZERO_", &P::zeroAz}})
        rows.push_back(key(
            name(prefix),
            [member, setting = setting](KeyReader& r, const std::string& v) {
                // A value is stored after normalising its decimal separator to the system's.
                if (!v.empty()) r.config.*member.*setting = r.decimal(v);
            },
            [member, setting = setting](const Configuration& c) { return c.*member.*setting; }));
    addTestPositionKeys(rows, keys, member);
    // The address comparison tells whether this descriptor is the table's first entry; only then
    // does this PARKING row read.
    rows.push_back(parkingKey(card.rotator, &card == rotator::interfaceTable().data()));
}

void addSerialKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& serial) {
    using S = SerialRotatorSettings;
    const auto member = serial.serialSettings;
    const rotator::InterfaceKeyNames& keys = serial.keys;
    rows.push_back(banner(serial.section));
    rows.push_back(key(
        keys.port, [=](KeyReader& r, const std::string& v) { (r.config.*member).port = v; },
        [=](const Configuration& c) { return when(!(c.*member).port.empty(), (c.*member).port); }));
    // Key names are C strings. Testing the first character means an empty name adds no row.
    if (*keys.speed)
        rows.push_back(key(
            keys.speed,
            [=](KeyReader& r, const std::string& v) {
                // An empty speed keeps the current one, which is 4800 by default.
                if (!v.empty()) (r.config.*member).speed = v;
            },
            [=](const Configuration& c) { return (c.*member).speed; }));
    if (*keys.stop) rows.push_back(flagKey(keys.stop, "N", "S", member, &S::stopNorth));
    if (*keys.maxEl) rows.push_back(flagKey(keys.maxEl, "180", "90", member, &S::maxElevation180));
    addLawKeys(rows, serial, member);
    rows.push_back(parkingKey(serial.rotator, false));
    // Descriptors with quit set also get the TKB_HOST flag, written after their PARKING row.
    if (serial.quit) rows.push_back(flagKey("TKB_HOST", "Y", "N", &Configuration::trakboxHost));
}

void addKctKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& kct) {
    rows.push_back(banner(kct.section));
    // In this section the law keys and PARKING come before the max-elevation flag and MOVENOW.
    addLawKeys(rows, kct, &Configuration::kct);
    rows.push_back(parkingKey(kct.rotator, false));
    rows.push_back(flagKey(kct.keys.maxEl, "180", "90", &Configuration::kct, &KctSettings::maxElevation180));
    rows.push_back(textKey("MOVENOW", &Configuration::kct, &KctSettings::movenowDirectory));
}

void addRotctldKeys(std::vector<KeyRow>& rows, const rotator::InterfaceDescriptor& hamlib) {
    using R = RotctldSettings;
    rows.push_back(banner(hamlib.section));
    rows.push_back(key(
        "HOST_ROTCTLD",
        [](KeyReader& r, const std::string& v) {
            // A value that isHostName rejects keeps the previous host.
            if (isHostName(v)) r.config.rotctld.host = v;
        },
        [](const Configuration& c) { return c.rotctld.host; }));
    // A port that is not a number falls back to 4533; values outside 1..65535 are clamped.
    rows.push_back(clampedKey(hamlib.keys.port, 1, 65535, 4533, &Configuration::rotctld, &R::port));
    rows.push_back(flagKey(hamlib.keys.stop, "N", "S", &Configuration::rotctld, &R::stopNorth));
    rows.push_back(flagKey(hamlib.keys.maxEl, "180", "90", &Configuration::rotctld, &R::maxElevation180));
    addLawKeys(rows, hamlib, &Configuration::rotctld);
    rows.push_back(parkingKey(hamlib.rotator, false));
}

} // namespace

// TRACK_NOSTOP, TRACK_STOP360
void addTrackingKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    // These flags are written only as YES when set; a missing line means off.
    rows.push_back(flagKey("TRACK_NOSTOP", "YES", nullptr, &C::trackNoStop));
    rows.push_back(flagKey("TRACK_STOP360", "YES", nullptr, &C::trackStop360));
}

// ANT, then each interface's section in the order of the table
void addRotatorKeys(std::vector<KeyRow>& rows) {
    using C = Configuration;
    rows.push_back(key(
        "ANT", [](KeyReader& r, const std::string& v) { r.config.antenna = rotator::interfaceOfKeyword(v); },
        [](const C& c) { return rotatorKeyword(c.antenna); }));

    // Sections follow the table order, so reordering descriptors reorders the file and changes
    // which PARKING row reads.
    for (const rotator::InterfaceDescriptor& rotator : rotator::interfaceTable()) {
        switch (rotator.link) {
        case rotator::LinkKind::Parallel:
            addParallelKeys(rows, rotator);
            break;
        case rotator::LinkKind::Serial:
            addSerialKeys(rows, rotator);
            break;
        case rotator::LinkKind::Program:
            addKctKeys(rows, rotator);
            break;
        case rotator::LinkKind::Network:
            addRotctldKeys(rows, rotator);
            break;
        }
    }
}

} // namespace orv::data::keys
