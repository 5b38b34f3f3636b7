#include "omm_object.h"

#include "element_fields.h"

namespace orv {

namespace {

ExtractFailure notPropagatable(const std::string& name, const std::string& reason) {
    return {ExtractError::NotPropagatable, name + " cannot be propagated: " + reason};
}

// The TLE column widths of the decimal fields, so that equal digits give equal bits.
constexpr int angleDecimals = 4;
constexpr int eccentricityDecimals = 7;
constexpr int meanMotionDecimals = 8;

} // namespace

const std::string* OmmObject::value(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

std::optional<OmmSet> ommSet(const OmmObject& object) {
    const std::string* number = object.value("NORAD_CAT_ID");
    const std::string* epochText = object.value("EPOCH");
    const char* mandatory[] = {"MEAN_MOTION",    "ECCENTRICITY",      "INCLINATION",
                               "RA_OF_ASC_NODE", "ARG_OF_PERICENTER", "MEAN_ANOMALY"};
    if (!number || !epochText) return std::nullopt;
    for (const char* key : mandatory)
        if (!object.value(key)) return std::nullopt;
    const auto catalogNumber = wholeNumber(*number);
    if (!catalogNumber || *catalogNumber < 0) return std::nullopt;

    OmmSet set;
    const std::string* name = object.value("OBJECT_NAME");
    set.name = name ? *name : std::string();
    set.catalogNumber = static_cast<CatalogNumber>(*catalogNumber);

    ElementSet e;
    e.name = set.name;
    e.catalogNumber = set.catalogNumber;
    if (const std::string* id = object.value("OBJECT_ID")) e.internationalDesignator = *id;
    const std::string* theory = object.value("MEAN_ELEMENT_THEORY");
    if (theory && *theory != "SGP4" && *theory != "SGP/SGP4") {
        set.elements = notPropagatable(set.name, "its elements are for the " + *theory + " theory, not SGP4");
        return set;
    }
    const auto epoch = isoEpoch(*epochText);
    if (!epoch) {
        set.elements = notPropagatable(set.name, "the epoch is not a date and time");
        return set;
    }
    e.epochYear = epoch->year;
    e.epochDayOfYear = epoch->dayOfYear;
    e.epochText = epoch->tleText;

    struct Field {
        const char* key;
        long double& value;
        int decimals; // -1: an exponent field
        bool required;
    };
    long double elementSetNumber = 0;
    const Field fields[] = {
        {"MEAN_MOTION", e.meanMotionRevPerDay, meanMotionDecimals, true},
        {"ECCENTRICITY", e.eccentricity, eccentricityDecimals, true},
        {"INCLINATION", e.inclinationDeg, angleDecimals, true},
        {"RA_OF_ASC_NODE", e.raanDeg, angleDecimals, true},
        {"ARG_OF_PERICENTER", e.argPerigeeDeg, angleDecimals, true},
        {"MEAN_ANOMALY", e.meanAnomalyDeg, angleDecimals, true},
        {"MEAN_MOTION_DOT", e.decayRevPerDay2, meanMotionDecimals, false},
        {"MEAN_MOTION_DDOT", e.secondDecayRevPerDay3, -1, false},
        {"BSTAR", e.bstarPerEarthRadii, -1, false},
        {"REV_AT_EPOCH", e.orbitNumberAtEpoch, 0, false},
        {"ELEMENT_SET_NO", elementSetNumber, 0, false},
    };
    for (const Field& field : fields) {
        const std::string* text = object.value(field.key);
        if (!text || (text->empty() && !field.required)) continue;
        const auto value =
            field.decimals < 0 ? exponentFieldValue(*text) : fixedPointValue(*text, field.decimals);
        if (!value) {
            set.elements =
                notPropagatable(set.name, std::string("the field ") + field.key + " is not a number");
            return set;
        }
        field.value = *value;
    }
    if (elementSetNumber < 0 || elementSetNumber > 999'999'999) elementSetNumber = 0;
    e.elementSetNumber = static_cast<int>(elementSetNumber);
    set.elements = std::move(e);
    return set;
}

} // namespace orv
