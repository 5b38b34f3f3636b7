#include "omm_kvn_reader.h"

#include "trimmed.h"

namespace orv {

OmmObjects readOmmKvn(std::string_view bytes) {
    OmmObjects result;
    OmmObject current;
    bool started = false;
    const auto finish = [&] {
        if (started && !current.fields.empty()) {
            if (result.objects.size() == maxElementFileObjects)
                result.tooMany = true;
            else
                result.objects.push_back(std::move(current));
        }
        current = OmmObject{};
    };
    std::size_t pos = 0;
    while (pos < bytes.size() && !result.tooMany) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string line = trimmed(bytes.substr(pos, end - pos), Blanks::Whitespace);
        pos = end + 1;
        const std::size_t equals = line.find('=');
        if (line.starts_with("COMMENT") || equals == std::string::npos) continue;
        std::string key = trimmed(line.substr(0, equals), Blanks::Whitespace);
        std::string value = trimmed(line.substr(equals + 1), Blanks::Whitespace);
        // "51.6416 [deg]": the unit is not part of the value.
        if (value.ends_with(']')) {
            const std::size_t unit = value.rfind('[');
            if (unit != std::string::npos) value = trimmedRight(value.substr(0, unit), Blanks::Whitespace);
        }
        // A new message, or a second name without one between (messages simply joined).
        if (key == "CCSDS_OMM_VERS" || (key == "OBJECT_NAME" && current.value("OBJECT_NAME"))) finish();
        started = true;
        current.add(std::move(key), std::move(value));
    }
    if (!result.tooMany) finish();
    return result;
}

} // namespace orv
