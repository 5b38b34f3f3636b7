#include "pass_table_slot.h"

namespace orv::data {

std::variant<FilledSlot, ExtractFailure> fillSlot(PassSearch& search, int slot, const Catalogue& catalogue,
                                                  const std::vector<std::string>& radioLines,
                                                  const std::string& name) {
    auto extracted = extractElementSet(catalogue, name);
    if (const auto* failure = std::get_if<ExtractFailure>(&extracted)) return *failure;
    ElementSet elements = std::get<ElementSet>(std::move(extracted));
    elements.name = name;
    FilledSlot filled;
    filled.radio = readRadioInfo(radioLines, name);
    elements.hasAttitude = filled.radio.hasAttitude;
    elements.attitudeLatDeg = filled.radio.attitudeLatDeg;
    elements.attitudeLonDeg = filled.radio.attitudeLonDeg;
    search.elements.at(static_cast<std::size_t>(slot)) = std::move(elements);
    filled.pass = search.findNextPass(slot);
    return filled;
}

} // namespace orv::data
