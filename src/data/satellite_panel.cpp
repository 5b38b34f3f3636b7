/*
 * Turns an element set and a slot's radio data into what the satellite panel shows: the epoch as a
 * date, the summary lines, the mode schedule as the listing reads it, and the items of the mode
 * list. Each function works on its arguments alone.
 */
#include "satellite_panel.h"

#include "decimal_text.h"
#include "doppler.h"
#include "engine/propagator.h"

namespace orv::data {

DateTime epochDate(const ElementSet& elements, DateTime present) {
    // The present instant's civil fields let epochYearFor choose the full year of the epoch.
    const auto year = static_cast<int>(epochYearFor(elements, present.civilFields(true)));
    // Day 1.0 of the element set is 1 January at 0 h.
    return DateTime::fromCivil(year, 1, 1).plusDays(elements.epochDayOfYear - 1);
}

std::vector<std::string> satelliteSummary(const ElementSet& elements, const std::string& epochDateText,
                                          const SatRadioInfo& radio, char decimalSeparator,
                                          const CaptionTranslator& translate) {
    const auto number = [decimalSeparator](long double value) {
        return formatDecimal(value, decimalSeparator);
    };
    const auto caption = [&translate](const char* english) {
        // Without a translator the English caption is used as it stands.
        return translate ? translate(english) : std::string(english);
    };
    std::vector<std::string> lines{
        elements.name,
        caption("NORAD ID : ") + catalogNumberText(elements.catalogNumber),
        caption("Epoch (DD/MM/YY): ") + epochDateText,
        caption("Epoch (NASA): ") + elements.epochText,
        caption("Inclination : ") + number(elements.inclinationDeg),
        caption("R.A.A.N. : ") + number(elements.raanDeg),
        caption("Eccentricity : ") + number(elements.eccentricity),
        caption("Argument of perigee : ") + number(elements.argPerigeeDeg),
        caption("Mean anomaly : ") + number(elements.meanAnomalyDeg),
        caption("Mean motion : ") + number(elements.meanMotionRevPerDay),
        caption("Mean motion drift : ") + number(elements.decayRevPerDay2),
        caption("Reference orbit number : ") + number(elements.orbitNumberAtEpoch),
    };
    // The attitude line and the mode line are added only when present, so the summary has 12, 13
    // or 14 lines.
    if (elements.hasAttitude)
        lines.push_back("ALAT=" + number(elements.attitudeLatDeg) +
                        " / ALON=" + number(elements.attitudeLonDeg));
    if (!radio.modeSchedule.empty()) lines.push_back("MA:Mode=" + radio.modeSchedule);
    return lines;
}

ListingModes listingModesOf(const SatRadioInfo& radio) {
    ListingModes modes;
    const std::string& text = radio.modeSchedule;
    std::size_t position = 0;
    // Example: "10:B/120:J/" gives two steps, thresholds 10 and 120 with letters B and J; text
    // after the last "/" is ignored.
    while (modes.schedule.size() < 8) {
        const auto slash = text.find('/', position);
        if (slash == std::string::npos) break;
        const std::string pair = text.substr(position, slash - position);
        position = slash + 1;
        ListingModes::SchedulePair step;
        const auto colon = pair.find(':');
        int threshold = 0;
        // A negative or unreadable threshold, or a pair without a colon, leaves thresholdPhase as
        // the step was constructed.
        if (colon != std::string::npos && readInt(pair.substr(0, colon), threshold) && threshold >= 0)
            step.thresholdPhase = threshold;
        // Only the single character after the colon is taken.
        if (colon != std::string::npos && colon + 1 < pair.size()) step.letter = pair[colon + 1];
        modes.schedule.push_back(step);
    }
    for (const RadioMode& mode : radio.modes)
        modes.modes.push_back({mode.name, mode.downlinkMHz});
    modes.lastModeName = radio.lastMode;
    return modes;
}

std::vector<ModeListItem> modeListItems(const SatRadioInfo& radio) {
    std::vector<ModeListItem> items;
    for (const RadioMode& mode : radio.modes)
        if (!mode.name.empty()) items.push_back({mode.name, modeListItem(mode)});
    return items;
}

} // namespace orv::data
