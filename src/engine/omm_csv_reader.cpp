#include "omm_csv_reader.h"

#include "trimmed.h"

namespace orv {

namespace {

// The fields of one record starting at pos; pos moves past its line end. A quoted field
// may hold commas and line ends.
std::vector<std::string> nextRecord(std::string_view bytes, std::size_t& pos) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (pos + 1 < bytes.size() && bytes[pos + 1] == '"')
                fields.back() += bytes[++pos];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ++pos;
            ++pos;
            break;
        } else {
            fields.back() += c;
        }
    }
    for (std::string& field : fields)
        field = trimmed(field, Blanks::Whitespace);
    return fields;
}

bool blank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields[0].empty();
}

} // namespace

OmmObjects readOmmCsv(std::string_view bytes) {
    OmmObjects result;
    std::size_t pos = 0;
    // The header is the first line holding text.
    std::vector<std::string> header{std::string()};
    while (pos < bytes.size() && blank(header))
        header = nextRecord(bytes, pos);
    while (pos < bytes.size()) {
        const std::vector<std::string> fields = nextRecord(bytes, pos);
        if (blank(fields)) continue;
        if (result.objects.size() == maxElementFileObjects) {
            result.tooMany = true;
            break;
        }
        // A short line (a truncated file) lacks its last columns.
        OmmObject object;
        for (std::size_t i = 0; i < fields.size() && i < header.size(); ++i)
            object.add(header[i], fields[i]);
        result.objects.push_back(std::move(object));
    }
    return result;
}

} // namespace orv
