/*
 * Moves a satellite's radio data between the extra-information window's texts and a SatRadioInfo.
 * extraInfoFields fills the mode grid, the attitude fields and the schedule pairs. checkExtraInfo
 * reads them back in a fixed order, stops at the first failure with its position, and on success
 * returns previous with modes, attitude and schedule rebuilt. The schedule is stored as
 * "phase:mode/" pairs, which schedulePairs splits again.
 */
#include "extra_info_checks.h"

#include "decimal_text.h"
#include "engine/numeric.h"

namespace orv::data {

namespace {

std::string frequencyText(long double mhz, char decimalSeparator) {
    // A frequency of 0 shows as an empty cell, and an empty cell reads back as 0 in
    // checkExtraInfo, so the round trip keeps it.
    return mhz == 0 ? std::string() : formatDecimal(mhz, decimalSeparator);
}

// A typed number with either separator, made to use the system one.
bool readTypedNumber(const std::string& text, char decimalSeparator, std::string& normalised,
                     long double& value) {
    // normalised is written even when the text fails, and a beep from VeriDec counts as failure
    // even if the text would parse.
    const FieldEdit edit = VeriDec(text, decimalSeparator);
    normalised = edit.text;
    return !edit.beep && parseDecimal(edit.text, decimalSeparator, value);
}

// The check is taken by value, so the fields it carries are those edited up to the failure.
ExtraInfoCheck fail(ExtraInfoCheck check, ExtraInfoError error, int row, int column) {
    check.error = error;
    check.row = row;
    check.column = column;
    return check;
}

} // namespace

// For example, "10:A/40:B/" gives ("10","A") and ("40","B"), with the remaining six pairs empty.
// Without a final "/", the last mode runs to the end of the text. Text after the last "/" that has
// no ":" is ignored.
std::array<std::pair<std::string, std::string>, schedulePairCount> schedulePairs(const std::string& text) {
    std::array<std::pair<std::string, std::string>, schedulePairCount> pairs;
    std::size_t position = 0;
    for (auto& pair : pairs) {
        const auto colon = text.find(':', position);
        if (colon == std::string::npos) break;
        const auto slash = text.find('/', colon + 1);
        pair.first = text.substr(position, colon - position);
        pair.second = text.substr(colon + 1, slash == std::string::npos ? slash : slash - colon - 1);
        if (slash == std::string::npos) break;
        position = slash + 1;
    }
    return pairs;
}

ExtraInfoFields extraInfoFields(const SatRadioInfo& info, char decimalSeparator) {
    ExtraInfoFields fields;
    for (int row = 0; row < modeRowCount; ++row) {
        const RadioMode& mode = info.modes[static_cast<std::size_t>(row)];
        fields.grid[static_cast<std::size_t>(row)] = {mode.name,
                                                      mode.comment,
                                                      frequencyText(mode.downlinkMHz, decimalSeparator),
                                                      mode.downOps,
                                                      frequencyText(mode.uplinkMHz, decimalSeparator),
                                                      mode.upOps};
    }
    // Without attitude data, both attitude fields stay empty.
    if (info.hasAttitude) {
        fields.alat = formatDecimal(info.attitudeLatDeg, decimalSeparator);
        fields.alon = formatDecimal(info.attitudeLonDeg, decimalSeparator);
    }
    const auto pairs = schedulePairs(info.modeSchedule);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        fields.schedulePhase[k] = pairs[k].first;
        fields.scheduleMode[k] = pairs[k].second;
    }
    return fields;
}

ExtraInfoCheck checkExtraInfo(const ExtraInfoFields& fields, const SatRadioInfo& previous,
                              char decimalSeparator) {
    ExtraInfoCheck check;
    check.fields = fields;
    // Starting from previous keeps every member that these fields do not edit.
    SatRadioInfo info = previous;

    for (int row = 0; row < modeRowCount; ++row) {
        auto& cells = check.fields.grid[static_cast<std::size_t>(row)];
        const std::string& name = cells[ColumnMode];
        if (name.size() > 1) return fail(check, ExtraInfoError::ModeTooLong, row, ColumnMode);
        // "/" ends a pair in the stored schedule, so such a mode could not be read back by
        // schedulePairs.
        if (name == "/") {
            cells[ColumnMode].clear();
            return fail(check, ExtraInfoError::SlashMode, row, ColumnMode);
        }
        // A row with only a comment or ops text and no mode is allowed. A frequency without a mode
        // is not.
        if (name.empty() && (!cells[ColumnDownlink].empty() || !cells[ColumnUplink].empty()))
            return fail(check, ExtraInfoError::ModeMissing, row, ColumnMode);

        RadioMode mode;
        mode.name = name;
        mode.comment = cells[ColumnComment];
        mode.downOps = cells[ColumnDownOps];
        mode.upOps = cells[ColumnUpOps];
        for (const int column : {ColumnDownlink, ColumnUplink}) {
            std::string& cell = cells[static_cast<std::size_t>(column)];
            long double mhz = 0;
            if (!cell.empty()) {
                std::string normalised;
                const bool read = readTypedNumber(cell, decimalSeparator, normalised, mhz);
                // The cell takes its normalised text before the failure test, so even a refused
                // cell comes back rewritten.
                cell = normalised;
                if (!read) return fail(check, ExtraInfoError::BadFrequency, row, column);
            }
            (column == ColumnDownlink ? mode.downlinkMHz : mode.uplinkMHz) = mhz;
        }
        info.modes[static_cast<std::size_t>(row)] = mode;
    }

    // This check runs against the modes just rebuilt, not the previous ones. A pair with a mode
    // but no phase passes here, then fails as BadSchedulePhases below, because readInt refuses "".
    for (int k = 0; k < schedulePairCount; ++k) {
        const std::string& mode = fields.scheduleMode[static_cast<std::size_t>(k)];
        const bool phaseSet = !fields.schedulePhase[static_cast<std::size_t>(k)].empty();
        if (mode.empty()) {
            if (phaseSet) return fail(check, ExtraInfoError::UndefinedScheduleMode, k, scheduleModeColumn);
            continue;
        }
        bool defined = false;
        for (const RadioMode& radioMode : info.modes)
            defined = defined || (!radioMode.name.empty() && radioMode.name == mode);
        if (!defined) return fail(check, ExtraInfoError::UndefinedScheduleMode, k, scheduleModeColumn);
    }

    std::string normalised;
    long double value = 0;
    // Attitude counts only with both fields filled. ALAT alone is set, then cleared again at the
    // ALON branch. ALON alone still stores its longitude while hasAttitude stays false.
    info.hasAttitude = false;
    if (!fields.alat.empty()) {
        // Both ends of each range are inclusive: -90..90 for ALAT and 0..360 for ALON.
        if (!readTypedNumber(fields.alat, decimalSeparator, normalised, value) || value < -90 || value > 90)
            return fail(check, ExtraInfoError::BadAlat, -1, -1);
        info.attitudeLatDeg = value;
        info.hasAttitude = true;
    }
    if (!fields.alon.empty()) {
        if (!readTypedNumber(fields.alon, decimalSeparator, normalised, value) || value < 0 || value > 360)
            return fail(check, ExtraInfoError::BadAlon, -1, -1);
        info.attitudeLonDeg = value;
    } else {
        info.hasAttitude = false;
    }

    std::string schedule;
    int lastPhase = -1;
    // Empty pairs are skipped wherever they are, so gaps close up. For example, ("5","A"),
    // ("",""), ("20","B") store "5:A/20:B/". Phases must be strictly increasing within 0..255, and
    // lastPhase starting at -1 lets phase 0 come first.
    for (int k = 0; k < schedulePairCount; ++k) {
        const std::string& phaseText = fields.schedulePhase[static_cast<std::size_t>(k)];
        const std::string& mode = fields.scheduleMode[static_cast<std::size_t>(k)];
        if (phaseText.empty() && mode.empty()) continue;
        int phase = 0;
        if (!readInt(phaseText, phase) || phase < 0 || phase > 255 || phase <= lastPhase)
            return fail(check, ExtraInfoError::BadSchedulePhases, k, schedulePhaseColumn);
        lastPhase = phase;
        // std::to_string rewrites the phase, so a typed "+5" is stored as "5".
        schedule += std::to_string(phase) + ":" + mode + "/";
    }
    info.modeSchedule = schedule;

    // info is set only here, so a failed check carries a default SatRadioInfo.
    check.info = info;
    return check;
}

FieldEdit attitudeTyped(const std::string& text, int caret, char decimalSeparator, bool allowLoneMinus) {
    // An empty field, or a lone "-" in ALAT, is let through unchanged with the caret where it was.
    // Anything else goes to numberTyped, and the value it reads is discarded.
    if (text.empty() || (allowLoneMinus && text == "-")) return FieldEdit{text, caret, false, false};
    std::optional<long double> value;
    return numberTyped(text, caret, decimalSeparator, value);
}

} // namespace orv::data
