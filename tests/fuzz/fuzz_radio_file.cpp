// Any bytes as Orvantis.dat: the maintenance pass must leave a file that a second pass
// does not change, with an index that points at headers; reading a slot must not crash;
// and radio data saved for a satellite must read back as saved (after one round, which
// settles the number form and the texts).
#include "data/radio_info.h"
#include "data/text_file.h"

#include <cstdint>
#include <string>

using namespace orv::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = splitTextLines(bytes);
    SectionIndex index;
    verifInfosat(lines, index);
    for (const auto& entry : index)
        if (entry.line >= lines.size() || headerName(lines[entry.line]) != entry.name) __builtin_trap();
    std::vector<std::string> again = lines;
    SectionIndex againIndex;
    if (verifInfosat(again, againIndex) || again != lines || againIndex != index) __builtin_trap();

    // The first indexed satellite (or a fixed one) is read, saved and read back.
    const std::string name = index.empty() || index.front().name.empty() ? "SAT" : index.front().name;
    const std::string number = index.empty() ? "12345" : index.front().number;
    const SatRadioInfo read = readRadioInfo(lines, name);
    const char separator = size % 2 ? ',' : '.';
    SectionIndex savedIndex;
    const auto saved = replaceRadioSection(lines, name, number, read, separator, savedIndex);
    const SatRadioInfo settled = readRadioInfo(saved, name);
    const auto savedAgain = replaceRadioSection(saved, name, number, settled, separator, savedIndex);
    if (readRadioInfo(savedAgain, name) != settled) __builtin_trap();
    return 0;
}
